#pragma once

// Puts one thing of the current topic on the clipboard: its picture, its working, its notes or
// the chart window's chart, as CopySource names.

#include <QString>

namespace quorinth {

// The maker's notice that a copied topic picture carries in its top-right corner.
inline const QString CopyNotice = QStringLiteral("©dalvoke.example");

// Empties the clipboard; a CurrentForm that copies a picture of its own (Form::CopyOwnPicture)
// then puts that on it. Otherwise it puts on it by CopySource: 0 CurrentForm's picture as drawn
// (and CurrentPicture becomes that picture), 1 the image of its working surface, 2 its caption, two
// line feeds of ParagraphBreak, one more line feed and the notes window's text, 3 the picture of
// the chart window's chart; any other value nothing. Then CopySource is 0. A failure ends the
// copy (throws) with CopySource unchanged.
void CopyToClipboard();

} // namespace quorinth
