Surface Water
Model: Small Lakes
Graph Type: 1
System Model: Completely Mixed Lake Model
Caption in X direction: Distance X (m)
Caption in Y direction: Distance Y (m)
Legend: Concentrations
Left Footnote: Initial Concentration, Co = 5 mg/l
Middle Footnote: 
Right Footnote: Steady State
Length Units: meter
Time Units: day
Concentration Units: mg/l
Number of X Terms:  2
Number of Y Terms:  3
Number of Time Terms:  1
Mo: 5 mg/l
Flow Rate: 10 m3/s
Concentration Unit: mg/l
Data File Name: C:\surf\lake.lak


Time:, 0
 0, 0, 1
 0, 5, 2
 0, 10, 3
 100, 0, 4
 100, 5, 5
 100, 10, 6
