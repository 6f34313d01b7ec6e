Ground Water
Model: One Dimensional
Aquifer: Semi-Infinite
Contaminant:Dirichlet
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  2 
Number of Time Terms:  2 
Initial Concentration: 10
Ground Water Darcy Velocity: 0.6
Aquifer Porosity: 0.3
Contaminant Halflife: 30
Longitudinal Dispersion Coefficient: 2.5
Retardation Coefficient: 1.25
Data File Name: Input Data Not Saved


Time:, 10, 20
0, 1, 1
50, 0.25, 0.5