\* Problem: Unknown *\

Minimize
 z: + 2 PAN + 3 LECHE

Subject To
 PROT: + 2 LECHE + PAN >= 8
 GRASA: + 3 LECHE + PAN >= 6

End
