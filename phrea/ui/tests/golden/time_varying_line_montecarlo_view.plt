Monte Carlo
Type: Concentrations
Number of Terms:  3
Dispersion Coefficient: Constant, Contaminant Source: Line (instantaneous)
Chemical Name: Time Varying Dispersion Coefficient
Magnitude of Source: 1000
Retardation Coefficient: 1.5
Steady state velocity in X direction: 0.09
Steady state velocity in Y direction: Not Used
First order decay coefficient: 0.001
Maximum Dispersivity: 1.2
Molecular Diffusion: 0.05
Length Units: Meters
Time Units: Days
Concentration Units: mg/m³
Data File Name: Input Data Not Saved

5.6193e-10
1.1239e-9
1.6858e-9
