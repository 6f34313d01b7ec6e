Ground Water
Model: Two Dimensional
Aquifer: Infinite
Contaminant:Gaussian
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  3 
Number of Y Terms:  3 
Number of Time Terms:  3 
Y Center of Source: 0
Initial Concentration: 1
Ground Water Darcy Velocity: 0.1
Contaminant Halflife: 1000
Longitudinal Dispersion Coefficient: 1
Lateral Dispersion Coefficient: 0.1
Standard Deviation: 5
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: Input Data Not Saved


Time:, 0, 50, 100
0, -20, 0, 3.3546e-4, 3.3546e-4
0, 0, 0, 1, 1
0, 20, 0, 3.3546e-4, 3.3546e-4
50, -20, 0, 1.5884e-6, 9.599e-4
50, 0, 0, 5.4224e-4, 0.11081
50, 20, 0, 1.5884e-6, 9.599e-4
100, -20, 0, 1.7683e-19, 1.4041e-8
100, 0, 0, 5.5345e-17, 1.2947e-6
100, 20, 0, 1.7683e-19, 1.4041e-8
