\ Minimizar con filas >=, = y <=, una cota superior y una marca de entera
Minimize
 costo: 2 x2 + 3 x1 + x3
Subject To
 demanda: x1 + x2 + x3 >= 10
 balance: x1 - x2 = 2
 tope: x3 <= 3
Bounds
 x2 <= 5
General
 x3
End
