#pragma once

// Rewrites a program of the BASIC window's small dialect into the script language, line by line,
// before every run: START and FINISH open and close the procedure Main, and INPUT, PRINT and LET
// lines become an input box, a call of Show and an assignment. The work is plain text: each line
// is searched for the five keywords (in capitals, anywhere in it) and cut at fixed positions, so
// the dialect is whatever these cuts make of a line.

#include <QString>

namespace quorinth {

// The whole program, its lines separated by CR LF. A text holding "Main()" is already a script
// and comes back unchanged. Otherwise the text is trimmed of blanks, each line converted, and the
// lines joined as line, CR LF, one blank, next line ..., the last one ending in CR LF too; the
// result has as many lines as the program, so the engine's line numbers are the program's.
QString ConvertToScript(const QString& text);

// "INPUT prompt, NAME" becomes "NAME = InputBox("prompt")", the name keeping the blank after the
// comma. A line without a comma after its first blank is left as it came.
QString ConvertInputLine(const QString& line);
// "PRINT items" becomes "SHOW items", every "+" becoming " + 0 +".
QString ConvertPrintLine(const QString& line);
// "LET NAME = value" becomes "NAME =  value", every "+" of the value becoming " + 0 +".
QString ConvertLetLine(const QString& line);

} // namespace quorinth
