\* Problem: Unknown *\

Maximize
 z: + 3 X1 + 5 X2

Subject To
 R1: + X1 <= 4
 R2: + 2 X2 <= 12
 R3: + 2 X2 + 3 X1 <= 18

End
