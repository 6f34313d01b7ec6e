Ground Water
Model: Three Dimensional
Aquifer: Infinite Aquifer
Contaminant:Continuous Source
Length Units: cm
Time Units: days
Concentration Units: ppm
Number of X Terms:  32000
Number of Y Terms:  320
Number of Z Terms:  32000
Number of Time Terms:  0
Vertical Dispersion Coefficient: .01
Data File Name: /home/user/site3.tri


Time is 2.5 days
Z Coordinate =>, 0, 1, 2
 5, 0, 1111, 1121, 1131
 5, 3, 1211, 1221, 1231
 7, 0, 2111, 2121, 2131
 7, 3, 2211, 2221, 2231


Time is 5 days
Z Coordinate =>, 0, 1, 2
 5, 0, 1112, 1122, 1132
 5, 3, 1212, 1222, 1232
 7, 0, 2112, 2122, 2132
 7, 3, 2212, 2222, 2232
