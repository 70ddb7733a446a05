START
INPUT Amount, AMOUNT 
INPUT Discount, DISCOUNT 
LET PERCENTAGE = (DISCOUNT/AMOUNT) * 100
PRINT "You saved " & PERCENTAGE & " percent"
FINISH
REM Works out what part of an amount a discount is, as a percentage.
REM When asking for a value, the message shown to the user, such as Amount or Discount, is written without quotation marks, unlike the text of a line that shows a result.
