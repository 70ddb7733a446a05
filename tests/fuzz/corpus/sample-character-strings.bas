START
Phrase = "Mathematics is fun"
FirstWord = LEFT(Phrase, 11)
MiddleWord = MID(Phrase, 13, 2)
LastWord = Right(Phrase, 3)
PRINT UCASE(LastWord & " " & MiddleWord & " " & FirstWord)
PRINT LCASE(FirstWord & " " & MiddleWord & " " & LastWord)
PRINT "Today is " & DATE
FINISH
REM Left takes characters from the start of a text, Mid from a given position and Right from its end.
REM The pieces are joined again with & in two orders, in capitals with UCase and in small letters with LCase.
REM Date gives the date of today.
