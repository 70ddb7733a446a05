START
INPUT First Number, FIRSTNO
INPUT  Choose Equation  , EQUATION
INPUT Amount, AMOUNT 
LET A = 12
LET SUBT = A-B
LET SUM = FIRSTNO + SECONDNO+ THIRDNO
LET X=5
PRINT  "Day =  " & WhichDay
    Taxes = Sales * RATE_OF_TAX
REM Note the LET Statement is optional, but can make the program easier to read.
PRINT SUM
FINISH
