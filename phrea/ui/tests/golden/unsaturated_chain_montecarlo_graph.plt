Monte Carlo
Type: Concentrations
Number of Terms:  3
Aquifer: Infinite, Contaminant: Dirichlet
Chemical Name: Unsaturated One Dimensional Model
Chemical: Parent
Contaminant Conc. at Inflow Boundary: 10 mg/l
Steady-State Percolation Rate: 0.5
Dispersion Coefficient: 2
Decay Rate: 0.1
Yield Factor: 0
Bulk Density: 1.6
Contaminant Distribution Coefficient: 0.25
Aquifer Porosity: 0.4
Saturation: 0.35
Length Units: Meters
Time Units: Hours
Concentration Units: mg/l
Data File Name: Input Data Not Saved

6.1127
6.0932
6.16
