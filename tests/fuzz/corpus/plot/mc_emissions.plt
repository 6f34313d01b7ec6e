Monte Carlo
Type: Emissions
Number of Terms:  4
Jury Unsaturated Emissions Model
Chemical Name: Benzene
Soil Porosity: .35
Soil Depth: 100 cm
TITLE: Benzene Emissions from Soil
Emission Unit: kg/yr
Data File Name: C:\air\soil.jry

 1
 2
 3
 4
