Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Semi-Infinite, Contaminant:  Dirichlet
Chemical Name: One Dimensional Model
Initial Concentration (Co): 1 mg/l
Ground Water Darcy Velocity: 0.3
Aquifer Porosity: 0.3
Contaminant Halflife: 1E+20
Longitudinal Dispersion Coefficient: 2.5
Retardation Coefficient: 1
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Data File Name: Input Data Not Saved

0.41211
0.79221
0.96812
