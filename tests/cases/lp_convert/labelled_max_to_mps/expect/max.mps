* Problem:
* Class:      LP
* Rows:       1
* Columns:    2
* Non-zeros:  2
* Format:     Free MPS
*
NAME
OBJSENSE
    MAX
ROWS
 N R0000000
 L R1
COLUMNS
 X1 R0000000 -1 R1 1
 X2 R0000000 -2 R1 1
RHS
 RHS1 R1 3
ENDATA
