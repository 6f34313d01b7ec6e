Surface Water
Model: Estuaries
Graph Type: 3
Caption in X direction: Distance Y (ft)
Caption in Y direction: Concentration (mg/l)
Legend: Time (days)
Left Footnote: Initial Concentration, Co = 2 mg/l
Middle Footnote: Far-Field
Right Footnote: 
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  1
Number of Y Terms:  4
Number of Time Terms:  3
Initial Concentration: 2 mg/l
Tidal Velocity: 1.5 ft/s
Data File Name: Input Data Not Saved


Time:, 1, 2, 3
 0, 1, 2, 3
 10, 4, 5, 6
 20, 7, 8, 9
 30, 10, 11, 12
