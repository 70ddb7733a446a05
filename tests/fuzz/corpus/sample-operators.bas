START
LET A = 12
LET B = 6
A = A * B
LET SUM = A + B
LET PRODUCT = A * B
LET QUOTIENT = A / B
LET DIFFERENCE = A - B
PRINT A & " " & SUM & " " & PRODUCT & " " & QUOTIENT & " " & DIFFERENCE
FINISH
REM The four operators of arithmetic: + adds, * multiplies, / divides and - subtracts.
REM A = A * B gives A a new value made from its old one, so A is 72 from then on.
REM The results are shown on one line, joined by & with a blank between them.
