START
INPUT An index value, I
PRINT "Function returned    " & Result(I)
FINISH
FUNCTION Result(INDEX)
 SELECT CASE INDEX
 CASE 1
  Result = "one"
 CASE 2
  Result = "two"
 CASE ELSE
  Result = (15.25 / 2.6) * 12.5
 END SELECT
END FUNCTION
