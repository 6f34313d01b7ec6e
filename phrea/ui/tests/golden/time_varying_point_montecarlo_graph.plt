Monte Carlo
Type: Concentrations
Number of Terms:  3
Dispersion Coefficient: Asymptotic, Contaminant Source: Point (continuous)
Chemical Name: Time Varying Dispersion Coefficient
Magnitude of Source: 1000
Retardation Coefficient: 1.5
Steady state velocity in X direction: 0.09
Steady state velocity in Y direction: 0.006
First order decay coefficient: 0.001
Maximum Dispersivity: 1.2
Molecular Diffusion: 0.05
Length Units: Meters
Time Units: Days
Concentration Units: mg/m³
Data File Name: Input Data Not Saved

2.2333e-24
4.4665e-24
6.6998e-24
