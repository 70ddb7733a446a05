Dim a(100)
Sub Main()
 x = 1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1 & 2*2*2*2*2*2*2*2 - 3 Mod 2 Mod 2 ^ 2 ^ 2
 y = 1 And 1 And 1 Or 0 Or 0 Xor 1 Xor 1 Eqv 1 Eqv 1 Imp 1 Imp 1
 z = 1 = 1 = 1 <> 1 <> 1 < 1 < 1 > 1 > 1 <= 1 <= 1 >= 1 >= 1
 s = "ab ": For i = 1 To 16: s = s & s: Next
 For i = 0 To 100: a(i) = UCase(s): a(i) = LCase(s): a(i) = Mid(s, 2): a(i) = Trim(s): Next
 For i = 0 To 100: a(i) = Left(s, Len(s) - 1) & Right(s, Len(s) - 1) & CStr(i): Next
 Show x & y & z & Len(a(100))
End Sub
-1^1^1^1^1^1^1^1^1^1
Not (0 Or 0 Or 0 Or 0 Or 0)
