REM A really simple start.
START
INPUT First Number, FIRSTNO
INPUT Second Number, SECONDNO
INPUT Third Number, THIRDNO
LET SUM = FIRSTNO + SECONDNO+ THIRDNO
PRINT SUM
FINISH
REM The program asks for three numbers, adds them and shows the sum.
REM The main block of every program lies between its first and last line.
