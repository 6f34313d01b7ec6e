Monte Carlo
Type: Generated
Total variants:  1
Number of Monte Carlo Iterations:  5
Variant: Darcy Velocity
Input Data:
Mean:  .5
Variance:  .01
Minimum:  .2
Maximum:  .8
Distribution Type: Normal
Number of Monte Carlo Iterations:  5
Output Data:
Arithmetic Mean:  .52
Geometric Mean:  .5
Median:  .51
Minimum:  .35
Maximum:  .7
Standard Deviation:  .1
Simulation Output:
 .35
 .5
 .51
 .9
 .6
[End File]
