NAME          FIJO
ROWS
 N  COSTO
 G  R UNO
 L  R DOS
COLUMNS
    X 1       COSTO              1.0   R UNO              1.0
    X 1       R DOS              1.0
    X 2       COSTO              2.0   R UNO              1.0
RHS
              R UNO              3.0   R DOS              5.0
ENDATA
