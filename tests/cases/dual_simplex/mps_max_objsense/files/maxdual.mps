* maximizar -2 x1 - 3 x2 (el ejemplo del formato etiquetado, con el signo cambiado)
NAME          MAXDUAL
OBJSENSE
    MAXIMIZE
ROWS
 N  Z
 G  R1
 G  R2
COLUMNS
    X1        Z             -2.0   R1             1.0
    X1        R2             1.0
    X2        Z             -3.0   R1             1.0
    X2        R2             2.0
RHS
    RHS       R1             4.0   R2             6.0
ENDATA
