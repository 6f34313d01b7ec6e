Monte Carlo
Type: Cumulative Volatilization Flux
Number of Terms:  3
Volatilization from Water Model
Model: Lake Volatilization
Water Depth: 2 m
Wind Speed: 3 m/s
Data File Name: Input Data Not Saved

 .002
 .004
 .009
