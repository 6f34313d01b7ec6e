Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Semi-Infinite, Contaminant:  Dirichlet
Chemical Name: One Dimensional Model
Chemical: TCE
Contaminant Conc. at Inflow Boundary: 10 mg/l
Ground Water Darcy Velocity: 0.3
Aquifer Porosity: 0.3
Decay Rate: 0.02
Yield Factor: 1
Longitudinal Dispersion Coefficient: 2.5
Retardation Coefficient: 1
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Data File Name: Input Data Not Saved

1.9504
4.0395
5.4724
