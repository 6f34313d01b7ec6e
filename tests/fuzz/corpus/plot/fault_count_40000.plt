Ground Water
Model: One Dimensional
Aquifer: Infinite Aquifer
Contaminant:Continuous Source
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  40000
Number of Time Terms:  2
Data File Name: C:\data\big.one


Time:, 1, 2
 0, 1, 2
