Ground Water
Model: One Dimensional - Chemical TCE
Aquifer: Semi-Infinite
Contaminant:Dirichlet
Length Units: Meters
Time Units: Days
Concentration Units: mg/l
Number of X Terms:  11 
Number of Time Terms:  6 
Initial Concentration: 10
Ground Water Darcy Velocity: 0.3
Aquifer Porosity: 0.3
Contaminant Decay Coefficent: 0.02
Longitudinal Dispersion Coefficient: 2.5
Retardation Coefficient: 1
Data File Name: Input Data Not Saved


Time:, 0, 10, 20, 30, 40, 50
0, 10, 10, 10, 10, 10, 10
10, 0, 5.58, 7.7654, 8.1602, 8.2396, 8.257
20, 0, 0.94739, 4.5366, 6.1708, 6.6517, 6.7806
30, 0, 0.02999, 1.482, 3.7533, 4.9722, 5.4288
40, 0, 1.4805e-4, 0.22115, 1.5618, 3.1204, 4.0395
50, 0, 1.0666e-7, 0.01362, 0.39494, 1.4804, 2.5985
60, 0, 1.0889e-11, 3.2979e-4, 0.05663, 0.4899, 1.3411
70, 0, 1.5516e-16, 3.0642e-6, 0.004432, 0.10739, 0.52319
80, 0, 3.0593e-22, 1.0779e-8, 1.854e-4, 0.01512, 0.14816
90, 0, 8.3009e-29, 1.4239e-11, 4.0942e-6, 0.001342, 0.02968
100, 0, 3.088e-36, 7.0286e-15, 4.7366e-8, 7.4226e-5, 0.004136