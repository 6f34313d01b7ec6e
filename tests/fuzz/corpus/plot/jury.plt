Jury Unsaturated Model
Model: Jury Unsaturated Ground Water Model
Aquifer: Nil
Chemical: Benzene
Length Units: cm 
Time Units: years
Concentration Units: mg/cm³
Number of Z Terms:  3
Number of Time Terms:  2
Initial Concentration: 2 mg/cm³
Soil Porosity: .4
Data File Name: Input Data Not Saved


Time: ,1,2
 0,2,1.5
 10,.5,.75
 20,0,.125
