Ground Water
Model: One Dimensional
Aquifer: Semi-Infinite
Contaminant:Dirichlet
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  11 
Number of Time Terms:  6 
Initial Concentration: 1
Ground Water Darcy Velocity: 0.3
Aquifer Porosity: 0.3
Contaminant Halflife: 1E+20
Longitudinal Dispersion Coefficient: 2.5
Retardation Coefficient: 1
Data File Name: Input Data Not Saved


Time:, 0, 10, 20, 30, 40, 50
0, 1, 1, 1, 1, 1, 1
10, 0, 0.6277, 0.91505, 0.97854, 0.99416, 0.99833
20, 0, 0.11158, 0.59441, 0.8593, 0.95428, 0.98534
30, 0, 0.003593, 0.20531, 0.5784, 0.82072, 0.93123
40, 0, 1.7876e-5, 0.03152, 0.25571, 0.5685, 0.79221
50, 0, 1.2929e-8, 0.001971, 0.06698, 0.28745, 0.56161
60, 0, 1.3229e-12, 4.815e-5, 0.009808, 0.09901, 0.30958
70, 0, 1.8876e-17, 4.4987e-7, 7.7792e-4, 0.02227, 0.12618
80, 0, 3.7253e-23, 1.5883e-9, 3.2828e-5, 0.003188, 0.0368
90, 0, 1.0114e-29, 2.1035e-12, 7.2932e-7, 2.863e-4, 0.00752
100, 0, 3.7643e-37, 1.0403e-15, 8.4743e-9, 1.5969e-5, 0.001063