Ground Water
Model: Point Source
Dispersion Coefficient: Asymptotic Dispersion
Contaminant:Continuous Injection
Length Units: Meter
Time Units: days
Concentration Units: mg/l
Number of X Terms:  2
Number of Y Terms:  2
Number of Time Terms:  2
Injection Mass: 10 kg
Ground Water Darcy Velocity: .1 m/day
Data File Name: C:\tv\point.var


Time:, 10, 20
 5, -1, .5, .25
 5, 1, .4, .2
 15, -1, .3, .15
 15, 1, .2, 1E-01
