START
INPUT An index value, I
PRINT "Function returned    " & Result(I)
FINISH

FUNCTION Result(INDEX)
    SELECT CASE CINT(INDEX)
        CASE 1
            Result = "One gives a text"
        CASE 2
            Result = "Two gives another text"
        CASE 3
            Result = (15.25 / 2.6) * 12.5
        CASE ELSE
            Result = "Please type 1, 2 or 3"
    END SELECT
END FUNCTION

REM The main block asks for an index and hands it to the function Result.
REM A function returns its value by giving it to its own name, here Result.
REM Select Case chooses the line that matches the index: a text for 1 and 2, a calculation for 3.
REM Functions and subroutines are written after the end of the main block.
