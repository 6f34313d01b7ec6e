Ground Water
Model: Line Source
Dispersion Coefficient: Linear Dispersion
Contaminant:Instantaneous Injection
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  2
Number of Time Terms:  2
Injection Rate: 5 ft3/day
Data File Name: C:\tv\line.var


Time:, 100, 200
 10, .5, .25
 20, .125, 6.25E-02
