* Maximizar con una fila con rango, una cota superior y una fila de igualdad
NAME          RANGOS
OBJSENSE
    MAX
ROWS
 N  BENEF
 L  MAQ
 G  DEMANDA
 E  MEZCLA
COLUMNS
    A         BENEF          2.0   MAQ            1.0
    A         DEMANDA        1.0   MEZCLA         1.0
    B         BENEF          3.0   MAQ            2.0
    B         DEMANDA        1.0   MEZCLA        -1.0
RHS
    RHS       MAQ           14.0   DEMANDA        2.0
    RHS       MEZCLA         1.0
RANGES
    RNG       MAQ            4.0
BOUNDS
 UP BND       B              4.0
ENDATA
