Groundwater Results
Model: One Dimensional
Number of X Terms:  2
