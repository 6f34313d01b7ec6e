Ground Water
Model: Three Dimensional
Aquifer: Infinite
Contaminant:Continuous / Point
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  1 
Number of Y Terms:  2 
Number of Z Terms:  2 
Number of Time Terms:  1 
Y Center of Source: 0
Z Center of Source: 5
X Center of Source: 0
Injection Rate: 0.5
Initial Concentration: 1
Ground Water Darcy Velocity: 0.3
Contaminant Halflife: 50
Longitudinal Dispersion Coefficient: 5
Lateral Dispersion Coefficient: 1
Vertical Dispersion Coefficient: 0.5
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: Input Data Not Saved


Time is 20 Days
Z Coordinate =>, 0, 5
30, -5, 0.125, 0.25
30, 5, 0.5, 1


