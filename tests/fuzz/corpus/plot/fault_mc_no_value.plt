Monte Carlo
Type: Emissions
Number of Terms:  0
Soil Emissions Model
Chemical Name: Toluene
Soil Porosity: .35
Emission Unit: g/s
Data File Name: Input Data Not Saved

