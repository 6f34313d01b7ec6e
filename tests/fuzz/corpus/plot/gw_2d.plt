Ground Water
Model: Two Dimensional
Aquifer: Semi-Infinite Aquifer
Contaminant:Instantaneous Source
Length Units: Meters
Time Units: years
Concentration Units: mg/l
Number of X Terms:  3
Number of Y Terms:  2
Number of Time Terms:  4
Initial Concentration: 100 mg/l
Source Mass: 25 kg
Y Center of Source: 0
Data File Name: Input Data Not Saved


Time:, 1, 2, 3, 4
 10, -5, 111, 112, 113, 114
 10, 5, 121, 122, 123, 124
 20, -5, 211, 212, 213, 214
 20, 5, 221, 222, 223, 224
 30, -5, 311, 312, 313, 314 30, 5, 321, 322, 323, 324
