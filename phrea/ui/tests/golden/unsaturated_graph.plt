Ground Water
Model: Unsaturated One Dimensional
Aquifer: Infinite
Contaminant:Dirichlet
Length Units: Meters
Time Units: Hours
Concentration Units: mg/l
Number of X Terms:  5 
Number of Time Terms:  5 
Initial Concentration: 10
Groundwater Steady-State Percolation Rate: 0.5
Dispersion Coefficient: 3
Contaminant Halflife: 20
Bulk Density: 1.6
Contaminant Distribution Coefficient: 0.25
Aquifer Porosity: 0.4
Saturation: 0.35
Data File Name: Input Data Not Saved


Time:, 0, 2, 4, 6, 8
0, 1, 1, 1, 1, 1
2.5, 0, 0.48477, 0.7982, 0.90528, 0.94596
5, 0, 0.05602, 0.38483, 0.65573, 0.80468
7.5, 0, 0.001096, 0.08802, 0.32134, 0.55099
10, 0, 3.218e-6, 0.008435, 0.09469, 0.27445