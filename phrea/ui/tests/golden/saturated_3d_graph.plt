Ground Water
Model: Three Dimensional
Aquifer: Infinite
Contaminant:Continuous / Point
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  3 
Number of Y Terms:  3 
Number of Z Terms:  3 
Number of Time Terms:  3 
Y Center of Source: 0
Z Center of Source: 0
X Center of Source: 10
Injection Rate: 5
Initial Concentration: 1
Ground Water Darcy Velocity: 0.1
Contaminant Halflife: 1000
Longitudinal Dispersion Coefficient: 1
Lateral Dispersion Coefficient: 0.1
Vertical Dispersion Coefficient: 0.01
Aquifer Porosity: 0.3
Net Recharge: 0
Effective Aquifer Thickness: 10
Retardation Coefficient: 1
Data File Name: Input Data Not Saved


Time is 0 Days
Z Coordinate =>, 0, 5, 10
0, -10, 0, 0, 0
0, 0, 0, 0, 0
0, 10, 0, 0, 0
50, -10, 0, 0, 0
50, 0, 0, 0, 0
50, 10, 0, 0, 0
100, -10, 0, 0, 0
100, 0, 0, 0, 0
100, 10, 0, 0, 0


Time is 50 Days
Z Coordinate =>, 0, 5, 10
0, -10, 1.9152e-5, 2.023e-11, 3.2956e-28
0, 0, 0.03778, 4.2207e-9, 5.3836e-26
0, 10, 1.9152e-5, 2.023e-11, 3.2956e-28
50, -10, 1.7559e-5, 3.245e-11, 6.668e-28
50, 0, 0.004364, 6.0351e-9, 1.0762e-25
50, 10, 1.7559e-5, 3.245e-11, 6.668e-28
100, -10, 1.5377e-16, 4.4773e-22, 1.399e-38
100, 0, 2.5697e-14, 7.2819e-20, 2.1922e-36
100, 10, 1.5377e-16, 4.4773e-22, 1.399e-38


Time is 100 Days
Z Coordinate =>, 0, 5, 10
0, -10, 1.5885e-4, 6.7055e-8, 1.3496e-16
0, 0, 0.04319, 1.2157e-6, 1.8209e-15
0, 10, 1.5885e-4, 6.7055e-8, 1.3496e-16
50, -10, 0.005058, 4.3578e-6, 1.1525e-14
50, 0, 0.11475, 6.8474e-5, 1.5342e-13
50, 10, 0.005058, 4.3578e-6, 1.1525e-14
100, -10, 4.3011e-7, 6.3826e-10, 2.7066e-18
100, 0, 5.9543e-6, 8.5692e-9, 3.4886e-17
100, 10, 4.3011e-7, 6.3826e-10, 2.7066e-18


