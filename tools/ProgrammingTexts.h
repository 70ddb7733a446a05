#pragma once

// Texts the BASIC window's units share.

#include <QString>

namespace quorinth {

inline const QString CrLf = QStringLiteral("\r\n");
inline const QString InitialProgramText = QStringLiteral("Programming Pane.\r\n");

// The title of the window's own messages: the product's name.
QString StandardTitle();

// Sample program 1 to 13 as the program's resources hold it; any other entry is empty.
QString SampleText(int entry);

} // namespace quorinth
