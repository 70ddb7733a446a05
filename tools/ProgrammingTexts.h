#pragma once

// What the units of the BASIC window and its line entry dialog share: texts, places and fonts.

#include "platform/Twips.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace quorinth {

inline const QString CrLf = QStringLiteral("\r\n");
inline const QString InitialProgramText = QStringLiteral("Programming Pane.\r\n");

// The title of the window's own messages: the product's name.
QString StandardTitle();

// Sample program 1 to 13 as the program's resources hold it; any other entry is empty.
QString SampleText(int entry);

// A control's place given in twips, in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

inline QFont ArialFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A caption as the window shows it: a stored "&&" shows as one "&".
inline QString ShownCaption(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace quorinth
