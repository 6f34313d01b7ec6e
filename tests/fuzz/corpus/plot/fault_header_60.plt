Ground Water
Model: One Dimensional
Aquifer: Infinite Aquifer
Contaminant:Continuous Source
Length Units: feet
Time Units: days
Concentration Units: mg/l
Number of X Terms:  2
Number of Time Terms:  2
Parameter 1: 1
Parameter 2: 2
Parameter 3: 3
Parameter 4: 4
Parameter 5: 5
Parameter 6: 6
Parameter 7: 7
Parameter 8: 8
Parameter 9: 9
Parameter 10: 10
Parameter 11: 11
Parameter 12: 12
Parameter 13: 13
Parameter 14: 14
Parameter 15: 15
Parameter 16: 16
Parameter 17: 17
Parameter 18: 18
Parameter 19: 19
Parameter 20: 20
Parameter 21: 21
Parameter 22: 22
Parameter 23: 23
Parameter 24: 24
Parameter 25: 25
Parameter 26: 26
Parameter 27: 27
Parameter 28: 28
Parameter 29: 29
Parameter 30: 30
Parameter 31: 31
Parameter 32: 32
Parameter 33: 33
Parameter 34: 34
Parameter 35: 35
Parameter 36: 36
Parameter 37: 37
Parameter 38: 38
Parameter 39: 39
Parameter 40: 40
Parameter 41: 41
Parameter 42: 42
Parameter 43: 43
Parameter 44: 44
Parameter 45: 45
Parameter 46: 46
Parameter 47: 47
Parameter 48: 48
Parameter 49: 49
Parameter 50: 50
Parameter 51: 51
Parameter 52: 52
Parameter 53: 53
Parameter 54: 54
Parameter 55: 55
Parameter 56: 56
Parameter 57: 57
Parameter 58: 58
Parameter 59: 59
Data File Name: C:\data\long.one


Time:, 1, 2
 0, 1, 2
 5, 3, 4
