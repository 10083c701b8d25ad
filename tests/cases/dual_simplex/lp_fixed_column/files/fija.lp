Minimize
 costo: x1 + x2
Subject To
 r1: x1 + x2 >= 1
Bounds
 x2 = 0
End
