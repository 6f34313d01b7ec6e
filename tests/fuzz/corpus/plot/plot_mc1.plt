Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Semi-Infinite, Contaminant:  Dirichlet
Chemical Name: One Dimensional Model
Initial Concentration (Co): 10 mg/l
Ground Water Darcy Velocity: 0.6
Aquifer Porosity: 0.3
Contaminant Halflife: 30
Longitudinal Dispersion Coefficient: 2.5
Retardation Coefficient: Monte Carlo |1.25:3
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Data File Name: /data/run.one

0.5
0.001234
2.5e-7
