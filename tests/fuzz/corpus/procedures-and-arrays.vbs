Sub Swap(a, ByVal b)
 t = a: a = b: b = t
End Sub
Sub Main()
 Dim v(3, 2)
 Const Big = 32767
 x = 1: y = 2
 Swap x, y
 v(1, 2) = x & y
 Show UBound(v, 2) & v(1, 2) & (Big + 1)
 Show Mid("Character", 2, 3) & UCase("a") & Round(2.5) & Int(-1.5)
End Sub
