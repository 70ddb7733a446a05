START
REM Title Array.
DIM MyArray (25)
For j = 1 to 25
    MyArray(j) = 5 * j
    PRINT "Array Position  " & CSTR(j) & "  Times 5 =  " & MyArray(j)
Next
FINISH
REM An array keeps many values under one name; each value is reached by its position in brackets.
REM Dim sets aside the positions 0 to 25 of MyArray before they are used.
REM The For ... Next loop counts j from 1 to 25 and stores five times j at position j.
REM CSTR turns the number j into text, so that it can be joined to the other text with &.
