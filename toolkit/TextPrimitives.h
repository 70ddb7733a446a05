#pragma once

// Text on CurrentPicture, placed at a logical point and measured so that the caller can set the
// next piece beside it.
//
// A logical point (x, y) is the top-left corner of the text line; it maps to the picture point
// X = x + DrawOffsetX, Y = y × DrawStretchY (rounded, a half to the even neighbour). Texts are
// stripped of leading and trailing blanks before they are measured and printed. The font is
// "Comic Sans MS" (PrintRightArial: "Arial") at size + EnlargeLevel + 1 points, bold when the
// bold flag is non-zero, never italic. Widths are the picture's measure in logical units, rounded.
//
// The bold argument of the routines that hand a width back is in-out: on entry non-zero asks for
// bold; on return it holds the width printed. Callers that print several pieces set it again
// before each call, or read the width from it.
//
// Every routine sets the pen to the colour number before printing and back to black at its end,
// leaves the underline off and leaves the picture's current y at the next text line (one line of
// the last font below the top of the text). The current x each routine leaves is part of its
// contract; callers place the next piece from it.
//
// Errors: a position or width that does not fit 16 bits throws NumberOverflow, a PrintSubSup
// marker without ")" throws StatementFailed, a refused colour the surface's error. All are thrown
// before anything is printed; the caller skips the statement.

#include "platform/core/Blanks.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace quorinth {

// Decoration codes; any other value (callers also pass -1) prints the text plain.
enum Decoration : std::int16_t {
    NoDecoration = 0,
    Underlined = 1,
    // PrintText and PrintCentred: a filled bar one unit high and width − 2 long just under the
    // text, in the text's colour. PrintTextOverbar: the same bar just over the text.
    OneBar = 2,
    // PrintText and PrintCentred: the bar under the text and a second one just over it.
    TwoBars = 3,
};

// Left edge at x. Hands back the width in bold; the current x becomes x + width (logical, without
// DrawOffsetX).
void PrintText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
               std::int16_t size, std::int16_t& bold, std::int16_t decoration);

// PrintText with the bold flag taken by value: returns the width printed. The call windows use;
// it takes whole numbers as the pages compute them, and one that does not fit 16 bits throws
// NumberOverflow before anything is printed.
std::int16_t PrintTextWidth(int x, int y, const QString& text, std::int32_t colour, int size,
                            bool bold, int decoration = NoDecoration);

// The logical x a given gap right of where the last text, fraction or root sign left the current
// x: where a page sets the next piece of a line. One that does not fit 16 bits throws
// NumberOverflow.
std::int16_t RightOfLast(int gap);

// The width PrintText would hand back for the text, without printing it; leaves the font of
// SetTextFont(size, bold) set.
std::int16_t MeasureText(const QString& text, int size, bool bold);

// The width of the widest of the texts as MeasureText gives it, 0 for none; leaves the font of
// SetTextFont(size, bold) set.
std::int16_t WidestText(const QStringList& texts, int size, bool bold);

// The place a text printed with its top-left corner at (x, y) takes on the current picture, in
// logical units: as wide as the text and as tall as a line of its font.
QRectF PlaceOfText(int x, int y, const QString& text, int size, bool bold);

// The box the letters of a part of a text cover, in logical units: the text printed from (x, y)
// as PrintText prints it, the part standing after `before` in it (empty where the part starts it).
// Where a mark drawn on those letters (a stroke that cancels them) is placed from. An empty box
// for a part without ink; leaves the font of SetTextFont(size, bold) set.
QRectF InkOfPart(int x, int y, const QString& before, const QString& part, int size, bool bold);

// The width of one blank in the font of SetTextFont(size, bold), rounded as text widths are;
// leaves that font set. The routines strip the blanks a text ends in, so a piece that is to stand
// a blank after the last one leaves this much room itself.
std::int16_t BlankWidth(int size, bool bold);

// The x one blank after the end of a text printed from x: where a sign drawn beside the text (a
// root sign, a bracket) starts, so that it reads apart from the text's last letter ("× √N", never
// "×√N"). Leaves the text's font set. One that does not fit 16 bits throws NumberOverflow.
std::int16_t BlankAfterText(int x, const QString& text, int size, bool bold);

// One item of a list printed item by item: the item and its comma, left edge at x, and the x
// where the next item starts, a blank's width after the comma, so that the items read apart
// ("2, 197,") and never as one number. A position that does not fit 16 bits throws
// NumberOverflow.
std::int16_t PrintListItem(int x, int y, const QString& item, std::int32_t colour, int size,
                           bool bold);

// PrintText whose bar (decoration 2) stands over the text; decoration 3 is plain.
void PrintTextOverbar(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                      std::int16_t size, std::int16_t& bold, std::int16_t decoration);

// Centred on x; the bars start at the text's left edge. Hands nothing back; the current x becomes
// the picture x of the centre (x + DrawOffsetX).
void PrintCentred(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                  std::int16_t size, std::int16_t bold, std::int16_t decoration);

// Right edge at x, no decoration. Hands back the width in bold; the current x becomes the picture
// x of the right edge (x + DrawOffsetX).
void PrintRight(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                std::int16_t size, std::int16_t& bold);
void PrintRightArial(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                     std::int16_t size, std::int16_t& bold);

// PrintRight with the bold flag taken by value: returns the width printed. Whole numbers that do
// not fit 16 bits throw NumberOverflow before anything is printed.
std::int16_t PrintRightWidth(int x, int y, const QString& text, std::int32_t colour, int size,
                             bool bold);

// Left edge at x, with one part lowered or raised by a quarter of the size (times DrawStretchY)
// and printed one point smaller: the part between the first "sub(" and the ")" after it, or, when
// the text has no "sub(", between the first "sup(" and the ")" after it (markers in exact case).
// Further markers are printed as they stand. "H sub(2)O" prints "H ", a lowered "2" and "O".
// Hands back in bold the total width, all three pieces measured in the normal size; the current x
// becomes the picture x X + that width.
void PrintSubSup(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                 std::int16_t size, std::int16_t& bold);

// Written-arithmetic columns: the k-th character from the right is printed by PrintText at
// (x − k × size, y), size being both the point-size request and the column pitch. A blank keeps
// its column and prints nothing. Every character takes the caller's bold flag. Hands back in bold
// the sum over the characters of (width + 2); the current position is where the last PrintText
// left it (unchanged for an empty text).
void PrintDigitsRightToLeft(std::int16_t x, std::int16_t y, const QString& text,
                            std::int16_t colour, std::int16_t size, std::int16_t& bold);

// Sets the text routines' font on CurrentPicture: "Comic Sans MS", size + EnlargeLevel + 1 points,
// bold as asked, not italic. The fraction and figure routines measure in it.
void SetTextFont(std::int16_t size, bool bold);

// The width PrintSubSup would hand back for the text, without printing it; leaves the font of
// SetTextFont(size, bold) set.
std::int16_t MeasureSubSup(const QString& text, std::int16_t size, bool bold);

} // namespace quorinth
