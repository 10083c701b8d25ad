\ El ejemplo del formato etiquetado, en formato LP
Minimize
 costo: 2 x1 + 3 x2
Subject To
 r1: x1 + x2 >= 4
 r2: x1 + 2 x2 >= 6
End
