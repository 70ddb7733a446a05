START

J = 0

DO  UNTIL  J = 24

PRINT "The value of  " & CSTR(J) & " Squared = " & CSTR(J  ^ 2) 

J = J + 2

LOOP

FINISH
 
REM The loop repeats until its test is met: here until J reaches 24, J growing by 2 each time.

REM Take care that the test is met at some time: a loop whose test never comes true goes on until an error stops it.

