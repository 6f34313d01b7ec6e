Ground Water
Model: Three Dimensional - Chemical TCE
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
Initial Concentration: 10
Ground Water Darcy Velocity: 0.1
Contaminant Decay Coefficent: 0.02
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
0, -10, 8.4597e-5, 8.1107e-11, 1.2769e-27
0, 0, 0.25087, 1.7236e-8, 2.0894e-25
0, 10, 8.4597e-5, 8.1107e-11, 1.2769e-27
50, -10, 7.1704e-5, 1.2822e-10, 2.5783e-27
50, 0, 0.01852, 2.4052e-8, 4.1668e-25
50, 10, 7.1704e-5, 1.2822e-10, 2.5783e-27
100, -10, 5.98e-16, 1.7335e-21, 5.3821e-38
100, 0, 1.0019e-13, 2.8237e-19, 8.438e-36
100, 10, 5.98e-16, 1.7335e-21, 5.3821e-38


Time is 100 Days
Z Coordinate =>, 0, 5, 10
0, -10, 4.2053e-4, 1.2157e-7, 2.1037e-16
0, 0, 0.26634, 2.3865e-6, 2.8591e-15
0, 10, 4.2053e-4, 1.2157e-7, 2.1037e-16
50, -10, 0.009928, 7.4058e-6, 1.7808e-14
50, 0, 0.26302, 1.2089e-4, 2.3838e-13
50, 10, 0.009928, 7.4058e-6, 1.7808e-14
100, -10, 6.8135e-7, 9.9172e-10, 4.0917e-18
100, 0, 9.5378e-6, 1.3403e-8, 5.2861e-17
100, 10, 6.8135e-7, 9.9172e-10, 4.0917e-18


