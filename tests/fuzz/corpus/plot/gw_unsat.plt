Ground Water
Model: Unsaturated One Dimensional
Aquifer: Unsaturated Zone
Contaminant:Constant Source
Length Units: meter
Time Units: days
Concentration Units: mg/l
Number of X Terms:  2
Number of Time Terms:  3
Initial Concentration: 1 mg/l
Net Recharge: .2 m/yr
Data File Name: C:\unsat\col.u1d


Time:, 1, 2, 3
 0, 1, 1, 1
 2.5, 0, .4, .7
