Ground Water
Model: One Dimensional
Aquifer: Infinite Aquifer
Contaminant:Continuous Source
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  3
Number of Time Terms:  4
Initial Concentration: 1.5E-2 mg/l
Ground Water Darcy Velocity: .5 ft/day
Aquifer Porosity: .3
Data File Name: C:\data\site1.one


Time:, 10, 20, 30, 40
 0, 1.1E+01, 12, 13, 14
 50, 21, 22,
 23, 24
 100, 31, 32, 33, 34
