Ground Water
Model: Two Dimensional - Chemical TCE
Aquifer: Infinite
Contaminant:Gaussian
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  3 
Number of Y Terms:  3 
Number of Time Terms:  3 
Y Center of Source: 0
Initial Concentration: 10
Ground Water Darcy Velocity: 0.1
Contaminant Decay Coefficent: 0.02
Longitudinal Dispersion Coefficient: 1
Lateral Dispersion Coefficient: 0.1
Standard Deviation: 5
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: Input Data Not Saved


Time:, 0, 50, 100
0, -20, 0, 0.003355, 0.003355
0, 0, 0, 10, 10
0, 20, 0, 0.003355, 0.003355
50, -20, 0, 6.4636e-6, 0.00181
50, 0, 0, 0.002221, 0.22139
50, 20, 0, 6.4636e-6, 0.00181
100, -20, 0, 6.8605e-19, 2.1954e-8
100, 0, 0, 2.1485e-16, 2.0358e-6
100, 20, 0, 6.8605e-19, 2.1954e-8
