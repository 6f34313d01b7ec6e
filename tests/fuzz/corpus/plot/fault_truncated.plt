Ground Water
Model: Two Dimensional
Aquifer: Infinite Aquifer
Contaminant:Continuous Source
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  3
Number of Y Terms:  2
Number of Time Terms:  4
Data File Name: C:\data\cut.two


Time:, 1, 2, 3, 4
 10, -5, 111, 112, 113, 114
 10, 5, 121, 122, 123, 124
 20, -5, 211, 212