Monte Carlo
Type: Concentrations
Number of Terms:  1
Box Model Concentrations
Chemical Name: Toluene
Box Height: 10 m
Data File Name: C:\air\box.box

 .25
