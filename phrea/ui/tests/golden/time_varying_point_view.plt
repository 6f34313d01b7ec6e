Ground Water
Model: Point Source
Dispersion Coefficient: Asymptotic
Contaminant:Point (continuous)
Length Units: Meters
Time Units: Days
Concentration Units: mg/m³
Number of X Terms:  3 
Number of Y Terms:  3 
Number of Time Terms:  3 
Retardation Coefficient: 1.5
Steady-state velocity in X-direction: 0.09
Steady-state velocity in Y-direction: 0.006
First Order Decay Coefficient: 0.001
Mass Injection Rate at x=0, y=0 (M): 1000 mg/m/day
Maximum Dispersivity: 1.2
Molecular Diffusion: 0.05
Magnitude of Source: 1000
Mean Travel Time: 15
Dispersion Ratio Coefficient: 2
X Range: 10:50:20
Y Range: 0:4:2:2
Time Range: 20:40:10:25
Data File Name: Input Data Not Saved


Time:, 20, 30, 40
 10,  0, 23.0431, 81.4696, 130.863
 10,  2, 12.4315, 56.8575, 101.035
 10,  4, 1.7717, 18.1136, 44.3136
 30,  0, 1.0756e-10, 1.2537e-4, 0.03007
 30,  2, 6.2368e-11, 9.4509e-5, 0.02518
 30,  4, 1.0397e-11, 3.5654e-5, 0.01322
 50,  0, 4.8112e-35, 2.0496e-17, 2.2211e-10
 50,  2, 2.8082e-35, 1.5556e-17, 1.8731e-10
 50,  4, 4.7572e-36, 5.9658e-18, 1.0007e-10
