Farmers Model
 1 
[Begin Model Chemicals]
Benzene
[End Model Chemicals]
False
Benzene,1003.09007724298,2000,.5,.5,1.6,50,0,.15,.4,.089534,293
[Begin Chemical]
Benzene
 78.115 
 .12474 
 1790 
 .2269 
 145.8 
 .089534 
 1.03E-05 
 x2.13 
 .021 
 298.15 
 .00555 
 298.15 
 353 
 562.16 
 7342 
[End Chemical]
