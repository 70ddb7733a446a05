START
CALL SecondSub
CALL FirstSub
CALL ThirdSub(WhichDay)
PRINT  "Day =  " & WhichDay
FINISH

SUB FirstSub
    PRINT "Month = " & "June"
END SUB

SUB SecondSub
    PRINT "Day of the week = " & "Wednesday"
END SUB

SUB ThirdSub(DayNumber)
    DayNumber = 3
END SUB

REM Call runs a subroutine; when it ends, the program goes on after the call.
REM ThirdSub sets its argument, so WhichDay holds 3 after the call.
