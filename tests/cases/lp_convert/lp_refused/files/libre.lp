Minimize
 costo: x + y
Subject To
 c1: x - y >= 1
Bounds
 y free
End
