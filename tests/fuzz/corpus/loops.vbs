Sub Main()
 J = 0
 DO  UNTIL  J = 24
 SHOW "The value of  " & CSTR(J) & " Squared = " & CSTR(J  ^ 2)
 J = J + 2
 LOOP
 For i = 10 To 1 Step -3: Show i: Next
 While k < 3: k = k + 1: Wend
End Sub
