REM Counting.

START

CONST MAXCOUNT  = 12

FOR  J = 1 TO MAXCOUNT

PRINT  "J   =   " & J

NEXT

FINISH
 
REM A single program loop that increments j from 1 to MAXCOUNT times and prints a line indicating the value of j.
