Minimize
 costo: x + y
Subject To
 c1: x + y >= 2
 c2: x ++ y <= 3
End
