#pragma once

// Prints the current topic window on one page of the default printer, without a print dialog:
// the caption, a notice, the topic picture, the four notes paragraphs, and the worked calculation
// and the chart where the page offers them.

#include "platform/Printer.h"

#include <QString>
#include <cstdint>

namespace quorinth {

// The maker's line printed beside the caption.
inline const QString PrintNotice = QStringLiteral("© dalvoke 2026, dalvoke.example");
inline const QString PrintFailedMessage =
    QStringLiteral("There was a problem printing to your printer.");

// Prints CurrentForm as drawn (the toolbar redraws it at the base size first), with NotesText,
// the Calcbox when ToolbarCalc is set and the last chart filled when ToolbarGraph is set. Any
// failure prints nothing and shows PrintFailedMessage. The clipboard is left alone.
void PrintTopic();

// Prints one paragraph in 9 point from y on, 600 twips from the left: the first line indented by
// 20 blanks, a line every 200 twips, each line broken at the last blank among its first width - 1
// characters (a word with no such blank is broken after width - 1 characters). Moves y on to the
// next paragraph, one empty line lower. Throws StatementFailed for a width below 2 and
// NumberOverflow when y leaves the 16-bit range.
void PrintWrapped(PrintPage& page, const QString& text, std::int32_t width, std::int16_t& y);

} // namespace quorinth
