Ground Water
Model: Two Dimensional - Chemical Benzene
Aquifer: Infinite Aquifer
Contaminant:Continuous Source
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  2
Number of Y Terms:  2
Number of Time Terms:  2
Initial Concentration: 3 mg/l
Contaminant Decay Coefficent: .001 1/day
Data File Name: C:\chain\decay.mc2


Time:, 50, 100
 0, 0, 3, 3
 0, 10, 1, 2
 100, 0, .5, 1.5
 100, 10, .1, .2
