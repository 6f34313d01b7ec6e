Surface Water
Model: Rivers
Graph Type: 8
Caption in X direction: Time (s) at X = 100(m)
Caption in Y direction: Normalized Concentration (C/Co)
Legend: X Coordinate (m) -- Local
Left Footnote: Mass Released, M1 = 2.5 kg
Middle Footnote:
Right Footnote: 
Length Units: meters
Time Units: s
Concentration Units: kg
Number of X Terms:  2
Number of Y Terms:  1
Number of Time Terms:  3
Mass Released M1: 2.5 kg
Mo: 9 kg
Stream Velocity: .3 m/s
Data File Name: C:\rivers\run.riv


Time:, 0, 60, 120
 100, 0, .5, .25
 200, 0, .125, 6.25E-02
