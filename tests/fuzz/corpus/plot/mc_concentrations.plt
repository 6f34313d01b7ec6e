Monte Carlo
Type: Concentrations
Number of Terms:  4
Aquifer: Infinite Aquifer, Contaminant:  Continuous Source
Chemical Name: Two Dimensional Model
Ground Water Darcy Velocity: .5
Contaminant Conc. at Inflow Boundary: 10 mg/l
Concentration Units: mg/l
Data File Name: C:\gw\site.mc2

 1
 2
 3
 4
