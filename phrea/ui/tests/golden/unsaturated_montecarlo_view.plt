Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Infinite, Contaminant: Dirichlet
Chemical Name: Unsaturated One Dimensional Model
Initial Concentration (Co): 10 mg/l
Steady-State Percolation Rate: 0.5
Dispersion Coefficient: 2
Contaminant Halflife: 20
Bulk Density: 1.6
Contaminant Distribution Coefficient: 0.25
Aquifer Porosity: 0.4
Saturation: 0.35
Length Units: Meters
Time Units: Hours
Concentration Units: mg/l
Data File Name: Input Data Not Saved

0.6587
0.65181
0.65573
