Monte Carlo
Type: Generated
Number of Z Terms:  32000
Number of Time Terms:  0
Vertical Dispersion Coefficient: .01
Total variants:  3
Number of Monte Carlo Iterations:  2
Variant: Porosity
Input Data:
Minimum:  .1
Maximum:  .1000000
Distribution Type: Uniform
Output Data:
Arithmetic Mean:  .3
Minimum:  .2
Maximum:  .4
Standard Deviation:  .05
Simulation Output:
 .2
Maximum:  50
Variant: Retardation
Output Data:
Arithmetic Mean:  2
Minimum:  1
Maximum:  3
Standard Deviation:  1
Simulation Output:
 1
 3
Variant: Half Life
Output Data:
Arithmetic Mean:  30
Median:  25
Minimum:  10
 .4
Standard Deviation:  20
Simulation Output:
 10
 60
[End File]
