Maximize
 z: x + y
Subject To
 c1: x + y <= 4
Bounds
 y >= 1
End
