START
S = 0
N = 0
T = ""
FOR I = 1 TO 2000
S = S + ((I * 2) MOD 7)
T = T + CHR(65 + (I MOD 26))
IF LEN(T) >= 50 THEN N = N + 1: T = ""
NEXT
PRINT S & " " & N & " " & LEN(T)
FINISH
