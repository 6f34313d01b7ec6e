Ground Water
Model: Line Source
Dispersion Coefficient: Constant
Contaminant:Line (instantaneous)
Length Units: Meters
Time Units: Days
Concentration Units: mg/m³
Number of X Terms:  3 
Number of Time Terms:  3 
Retardation Coefficient: 1.5
Steady-state velocity in X-direction: 0.09
Steady-state velocity in Y-direction: Not Used
First Order Decay Coefficient: 0.001
Mass Injected at x=0 and at time t=0 (M): 1000 mg/m²
Maximum Dispersivity: 1.2
Molecular Diffusion: 0.05
Magnitude of Source: 1000
Mean Travel Time: Not Used
Dispersion Ratio Coefficient: 2
X Range: 10:50:20
Y Range: 
Time Range: 20:40:10:25
Data File Name: Input Data Not Saved


Time:, 20, 30, 40
10, 26.3133, 31.1041, 30.3713
30, 0.001782, 0.11502, 0.82986
50, 7.4163e-13, 1.4268e-7, 5.6205e-5