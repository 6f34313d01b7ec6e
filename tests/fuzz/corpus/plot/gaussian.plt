Gaussian Air Model
Num of X terms: 2
Num of Y terms: 1
Num of Z terms: 2
Num of Time terms: 2
Maximum Concentration: 3.5E-03
Gaussian Model-Continuous Point Source
Emission Value: 10 g/s
Wind Speed: 5 m/s
Data File Name: C:\air\plume.gem


Time is 60 s
Z Coordinate =>, 0, 10
 100, 0, 1E-03, 2E-03
 200, 0, 3E-03, 3.5E-03

Time is 120 s
Z Coordinate =>, 0, 10
 100, 0, 5E-04, 6E-04
 200, 0, 7E-04, 8E-04
