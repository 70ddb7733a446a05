START
a = 30
b = 4.5
c = -12
d = 2
x = 60
y = 100
INPUT  Choose Equation  , EQUATION
SELECT CASE CINT(EQUATION)
    CASE 1
        Answer = Abs(c) * b
    CASE 2
        Answer = Cos(x / 57.3)
    CASE 3
        Answer = Sin(a / 57.3)
    CASE 4
        Answer = Int(b * d + 0.7)
    CASE 5
        Answer = Log(y)
    CASE 6
        Answer = b ^ d
    CASE 7
        Answer = Tan(a / 57.3)
    CASE 8
        Answer = Sqr(y)
    CASE 9
        Answer = Sqr(a ^ 2 + x ^ 2)
    CASE ELSE
        Answer = "no value: please choose an equation from 1 to 9"
END SELECT
PRINT "Equation " & EQUATION & " gives " & Answer
FINISH
REM Type a number from 1 to 9 to choose one of the nine equations.
REM Cos, Sin and Tan take their angle in radians: an angle in degrees divided by 57.3 is about the same angle in radians.
REM Log is the natural logarithm, Sqr the square root, Int the whole part and ^ raises to a power.
REM Variable names are not case sensitive: a and A are the same variable.
