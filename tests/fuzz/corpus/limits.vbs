Function Deep(n)
 Deep = Deep(n + 1)
End Function
Sub Main()
 s = "x": For i = 1 To 30: s = s & s: Next
 Dim a(100000000)
 Show Deep(1)
End Sub
CreateObject("WScript.Shell")
Execute "x = 1"
1 / 0
((((1))))
