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
 10,  0, 23.0419, 81.4682, 130.862
 10,  2, 12.4307, 56.8563, 101.035
 10,  4, 1.7715, 18.113, 44.3132
 30,  0, 1.0742e-10, 1.2529e-4, 0.03006
 30,  2, 6.2283e-11, 9.4449e-5, 0.02517
 30,  4, 1.0382e-11, 3.563e-5, 0.01321
 50,  0, 4.7846e-35, 2.0444e-17, 2.2176e-10
 50,  2, 2.7925e-35, 1.5516e-17, 1.8701e-10
 50,  4, 4.73e-36, 5.9504e-18, 9.9915e-11
