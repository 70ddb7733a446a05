Sub Main()
    Dim Sales, Tax
    Sales = InputBox("Amount of the sale")
    Tax = Taxes(Sales)
    SHOW "Tax = " & Tax
    SHOW "Total = " & (Sales + Tax)
End Sub

Function Taxes(Sales)
    Const RATE_OF_TAX = 0.175
    Taxes = Sales * RATE_OF_TAX
End Function

REM A program written directly in VBScript: the first procedure must be Sub Main(), where the program starts.
REM SHOW writes its value on a new line of the run output below.
