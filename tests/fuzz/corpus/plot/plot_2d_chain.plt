Ground Water
Model: Two Dimensional - Chemical T C E
Aquifer: Infinite
Contaminant:Gaussian
Length Units: Feet
Time Units: Years
Concentration Units: ppb
Number of X Terms:  2 
Number of Y Terms:  3 
Number of Time Terms:  4 
Y Center of Source: 0
Initial Concentration: 5
Ground Water Darcy Velocity: 0.3
Contaminant Decay Coefficent: 0.01
Longitudinal Dispersion Coefficient: 5
Lateral Dispersion Coefficient: 1
Standard Deviation: 5
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: /data/chain.mc2


Time:, 1, 2, 3, 4
10, -5, 1, 0.5, 0.25, 0.125
10, 0, 0.5, 0.25, 0.125, 1
10, 5, 0.25, 0.125, 1, 0.5
30, -5, 0.5, 0.25, 0.125, 1
30, 0, 0.25, 0.125, 1, 0.5
30, 5, 0.125, 1, 0.5, 0.25
