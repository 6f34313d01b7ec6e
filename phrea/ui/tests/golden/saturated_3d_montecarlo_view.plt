Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Infinite, Contaminant: Continuous / Point
Chemical Name: Three Dimensional Model
Initial Concentration (Co): 1 mg/l
Ground Water Darcy Velocity: 0.11
Contaminant Halflife: 1000
Longitudinal Dispersion Coefficient: 1
Lateral Dispersion Coefficient: 0.1
Vertical Dispersion Coefficient: 0.01
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
X Center of Source: 10
Injection Rate: 5
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: Input Data Not Saved

0.11475
0.14198
0.16967
