\ El problema de examples/ejemplo.dat en formato LP de CPLEX:
\ maximizar z = 3 x1 + 5 x2 con tres plantas de capacidad limitada.
Maximize
 z: 3 x1 + 5 x2
Subject To
 planta1: x1 <= 4
 planta2: 2 x2 <= 12
 planta3: 3 x1 + 2 x2 <= 18
End
