Ground Water
Model: Unsaturated One Dimensional - Chemical Parent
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
Contaminant Decay Coefficent: 0.1
Bulk Density: 1.6
Contaminant Distribution Coefficient: 0.25
Aquifer Porosity: 0.4
Saturation: 0.35
Data File Name: Input Data Not Saved


Time:, 0, 2, 4, 6, 8
0, 10, 10, 10, 10, 10
2.5, 0, 4.7481, 7.7364, 8.7231, 9.0853
5, 0, 0.54468, 3.6674, 6.16, 7.4855
7.5, 0, 0.01063, 0.83194, 2.9739, 5.0152
10, 0, 3.1166e-5, 0.07939, 0.86897, 2.4641