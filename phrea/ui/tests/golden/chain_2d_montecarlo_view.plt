Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Infinite, Contaminant: Gaussian
Chemical Name: Two Dimensional Model
Chemical: TCE
Contaminant Conc. at Inflow Boundary: 10 mg/l
Ground Water Darcy Velocity: 0.11
Decay Rate: 0.02
Yield Factor: 1
Longitudinal Dispersion Coefficient: 1
Lateral Dispersion Coefficient: 0.1
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Standard Deviation: 5
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: Input Data Not Saved

0.22139
0.31653
0.43522
