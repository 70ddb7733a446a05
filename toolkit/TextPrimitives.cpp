/*
 * Prints and measures text on the current picture in the toolkit's fonts. Each printing primitive
 * maps a page position onto the picture by adding DrawOffsetX to x and multiplying y by
 * DrawStretchY. It sets the font at the requested size plus EnlargeLevel plus one point, prints
 * with the pen in the requested colour and puts the pen back to black. The 16-bit primitives take
 * the bold flag by reference and overwrite it with the printed width; the int wrappers hide this
 * by returning the width. Conversions to 16 bits go through ToInt16, so an out-of-range position
 * throws, and measuring sets the surface's font as a side effect.
 */
#include "toolkit/TextPrimitives.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <algorithm>
#include <vector>

namespace quorinth {

namespace {

const QString ComicTypeface = QStringLiteral("Comic Sans MS");
const QString ArialTypeface = QStringLiteral("Arial");

enum class Align { Left, Centre, Right };
enum class Bars { None, Under, Over, UnderAndOver };

// A stripped text measured and mapped onto the picture, ready to print.
struct PlacedText {
    QString text;
    std::int16_t anchorX = 0; // x + DrawOffsetX
    std::int16_t top = 0;     // y × DrawStretchY
    std::int16_t width = 0;
    double left = 0; // the text's left edge, picture units
};

void SetFont(PictureBox& surface, const QString& typeface, double points, bool bold) {
    surface.setFontName(typeface);
    surface.setFontSize(points);
    surface.setFontBold(bold);
    surface.setFontItalic(false);
}

double PointSize(std::int16_t size) {
    // For example, size 8 prints in 9 points at EnlargeLevel 0 and in 11 points at level 2.
    return size + EnlargeLevel + 1.0;
}

std::int16_t PictureX(std::int16_t x) {
    return ToInt16(x + DrawOffsetX);
}

std::int16_t PictureY(std::int16_t y) {
    return ToInt16(y * DrawStretchY);
}

std::int16_t MeasuredWidth(const PictureBox& surface, const QString& text) {
    return ToInt16(surface.textWidth(text));
}

// Maps and measures in the surface's present font; throws on a 16-bit overflow.
PlacedText Place(const PictureBox& surface, std::int16_t x, std::int16_t y, const QString& text,
                 Align align) {
    PlacedText placed;
    placed.text = StripBlanks(text);
    placed.anchorX = PictureX(x);
    placed.top = PictureY(y);
    placed.width = MeasuredWidth(surface, placed.text);
    switch (align) {
    case Align::Left:
        placed.left = placed.anchorX;
        break;
    case Align::Centre:
        // Centred: an anchor of 100 and a width of 41 give a left edge of 79.5.
        placed.left = placed.anchorX - placed.width / 2.0;
        break;
    case Align::Right:
        placed.left = placed.anchorX - placed.width;
        break;
    }
    return placed;
}

// Prints with the top-left corner at (left, top), picture units, and steps to the next line. An
// empty text only steps, so that nothing empty lands in the drawing.
void PrintAt(PictureBox& surface, double left, double top, const QString& text) {
    if (text.isEmpty()) {
        surface.setCurrentX(0);
        surface.setCurrentY(top + surface.textHeight());
        return;
    }
    surface.setCurrentX(left);
    surface.setCurrentY(top);
    surface.printText(text);
}

void DrawBars(PictureBox& surface, const PlacedText& placed, Bars bars, std::int32_t colour) {
    const QColor barColour = ColourFromNumber(colour);
    // The bars stop 2 units short of the measured width. The underbar is one unit tall, directly
    // below the text height, and the overbar is one unit tall, directly above top.
    const double right = placed.left + placed.width - 2;
    if (bars == Bars::Under || bars == Bars::UnderAndOver) {
        const double below = placed.top + surface.textHeight();
        surface.filledBox(placed.left, below, right, below + 1, barColour);
    }
    if (bars == Bars::Over || bars == Bars::UnderAndOver) {
        surface.filledBox(placed.left, placed.top - 1, right, placed.top, barColour);
    }
}

// Prints a placed text in the colour with its decoration and leaves the current y at the next line
// and the pen black. The caller sets the current x.
void PrintPlaced(PictureBox& surface, const PlacedText& placed, std::int32_t colour,
                 bool underlined, Bars bars) {
    SetPenColour(colour);
    // Taken before the underline is switched on and applied after the bars, so the next line is
    // one text height below top whatever PrintAt left.
    const double nextLine = placed.top + surface.textHeight();
    surface.setFontUnderline(underlined);
    PrintAt(surface, placed.left, placed.top, placed.text);
    surface.setFontUnderline(false);
    // Bars are drawn only under or over printed text, never for an empty text.
    if (!placed.text.isEmpty() && bars != Bars::None) {
        DrawBars(surface, placed, bars, colour);
    }
    surface.setCurrentY(nextLine);
    SetPenColour(Black);
}

Bars BarsOfText(std::int16_t decoration) {
    switch (decoration) {
    // OneBar draws a bar under the text, and TwoBars adds a bar above as well. Any other
    // decoration, Underlined included, draws no bar.
    case OneBar:
        return Bars::Under;
    case TwoBars:
        return Bars::UnderAndOver;
    default:
        return Bars::None;
    }
}

void PrintLeftAligned(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                      std::int16_t size, std::int16_t& bold, std::int16_t decoration, Bars bars) {
    PictureBox& surface = CurrentSurface();
    SetTextFont(size, bold != 0);
    const PlacedText placed = Place(surface, x, y, text, Align::Left);
    // Computed from the unmapped x, so the current x is left at x plus the width.
    const std::int16_t endX = ToInt16(x + placed.width);
    PrintPlaced(surface, placed, colour, decoration == Underlined, bars);
    surface.setCurrentX(endX);
    // The in/out flag now carries the width back to the caller.
    bold = placed.width;
}

void PrintRightAligned(const QString& typeface, std::int16_t x, std::int16_t y, const QString& text,
                       std::int32_t colour, std::int16_t size, std::int16_t& bold) {
    PictureBox& surface = CurrentSurface();
    SetFont(surface, typeface, PointSize(size), bold != 0);
    const PlacedText placed = Place(surface, x, y, text, Align::Right);
    PrintPlaced(surface, placed, colour, false, Bars::None);
    // Right-aligned text leaves the current x at its right end, the anchor.
    surface.setCurrentX(placed.anchorX);
    bold = placed.width;
}

// A text split at its one lowered or raised part.
struct SubSupText {
    QString head;
    QString part;
    QString tail;
    float shift = 0; // the part's offset from the line's top, in units of the requested size
};

SubSupText SplitSubSup(const QString& text) {
    const QString lowered = QStringLiteral("sub(");
    const QString raised = QStringLiteral("sup(");
    qsizetype marker = text.indexOf(lowered);
    // A lowered part goes a quarter of the size down and a raised part the same distance up. sub(
    // is looked for first, so a text holding both markers splits at sub(.
    float shift = 0.25f * DrawStretchY;
    if (marker < 0) {
        marker = text.indexOf(raised);
        shift = -shift;
    }
    if (marker < 0) {
        return {text, {}, {}, 0};
    }
    // sub( and sup( are both four characters long, so one length serves both markers.
    const qsizetype partStart = marker + lowered.size();
    // The first ) after the marker closes it, so only the first marked part is split out. For
    // example, "Hsub(2)O" gives head "H", part "2" and tail "O".
    const qsizetype closing = text.indexOf(u')', marker);
    if (closing < 0) {
        throw StatementFailed("a sub( or sup( marker has no closing bracket");
    }
    return {text.left(marker), text.mid(partStart, closing - partStart), text.mid(closing + 1),
            shift};
}

// The total width of the three pieces in the surface's present (normal) font.
std::int16_t SubSupWidth(const PictureBox& surface, const SubSupText& pieces) {
    // All three pieces are measured at the normal size, although PrintSubSup prints the part one
    // point smaller.
    return ToInt16(surface.textWidth(pieces.part) + surface.textWidth(pieces.head) +
                   surface.textWidth(pieces.tail));
}

} // namespace

void SetTextFont(std::int16_t size, bool bold) {
    SetFont(CurrentSurface(), ComicTypeface, PointSize(size), bold);
}

void PrintText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
               std::int16_t size, std::int16_t& bold, std::int16_t decoration) {
    PrintLeftAligned(x, y, text, colour, size, bold, decoration, BarsOfText(decoration));
}

std::int16_t PrintTextWidth(int x, int y, const QString& text, std::int32_t colour, int size,
                            bool bold, int decoration) {
    // True or False goes in as the bold flag and comes back as the printed width.
    std::int16_t width = bold ? True : False;
    PrintText(ToInt16(x), ToInt16(y), text, colour, ToInt16(size), width, ToInt16(decoration));
    return width;
}

std::int16_t PrintRightWidth(int x, int y, const QString& text, std::int32_t colour, int size,
                             bool bold) {
    std::int16_t width = bold ? True : False;
    PrintRight(ToInt16(x), ToInt16(y), text, colour, ToInt16(size), width);
    return width;
}

std::int16_t RightOfLast(int gap) {
    // Reads the current x that a print left behind, so it must follow the print it continues.
    return ToInt16(CurrentSurface().currentX() + gap);
}

std::int16_t MeasureText(const QString& text, int size, bool bold) {
    // Leaves the current surface's font set to this size and weight.
    SetTextFont(ToInt16(size), bold);
    return MeasuredWidth(CurrentSurface(), StripBlanks(text));
}

std::int16_t WidestText(const QStringList& texts, int size, bool bold) {
    std::int16_t widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, MeasureText(text, size, bold));
    }
    return widest;
}

QRectF PlaceOfText(int x, int y, const QString& text, int size, bool bold) {
    const double width = MeasureText(text, size, bold);
    // The height is divided by DrawStretchY to give it back in page units; the width is not.
    return {double(x), double(y), width, CurrentSurface().textHeight() / DrawStretchY};
}

QRectF InkOfPart(int x, int y, const QString& before, const QString& part, int size, bool bold) {
    SetTextFont(ToInt16(size), bold);
    const PictureBox& surface = CurrentSurface();
    const QRectF ink = surface.textInk(part);
    // A part with no ink gives an empty rectangle rather than one placed at x.
    if (ink.isEmpty()) {
        return {};
    }
    // The ink box is offset by the width of the text before the part. top is mapped onto the
    // picture and back so that it matches the printed line.
    const double left = x + surface.textWidth(before) + ink.left();
    const double top = (PictureY(ToInt16(y)) + ink.top()) / DrawStretchY;
    return {left, top, ink.width(), ink.height() / DrawStretchY};
}

std::int16_t BlankWidth(int size, bool bold) {
    SetTextFont(ToInt16(size), bold);
    return MeasuredWidth(CurrentSurface(), QStringLiteral(" "));
}

std::int16_t BlankAfterText(int x, const QString& text, int size, bool bold) {
    return ToInt16(x + MeasureText(text, size, bold) + BlankWidth(size, bold));
}

std::int16_t PrintListItem(int x, int y, const QString& item, std::int32_t colour, int size,
                           bool bold) {
    const std::int16_t width = PrintTextWidth(x, y, item + u',', colour, size, bold);
    // Returns the x where the next item starts: after the comma and one blank.
    return ToInt16(x + width + BlankWidth(size, bold));
}

void PrintTextOverbar(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                      std::int16_t size, std::int16_t& bold, std::int16_t decoration) {
    // Here OneBar draws a bar over the text instead of under it, and TwoBars draws none.
    const Bars bars = decoration == OneBar ? Bars::Over : Bars::None;
    PrintLeftAligned(x, y, text, colour, size, bold, decoration, bars);
}

void PrintCentred(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                  std::int16_t size, std::int16_t bold, std::int16_t decoration) {
    PictureBox& surface = CurrentSurface();
    SetTextFont(size, bold != 0);
    const PlacedText placed = Place(surface, x, y, text, Align::Centre);
    PrintPlaced(surface, placed, colour, decoration == Underlined, BarsOfText(decoration));
    // The current x is left at the centre anchor, not at the text's end.
    surface.setCurrentX(placed.anchorX);
}

void PrintRight(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                std::int16_t size, std::int16_t& bold) {
    PrintRightAligned(ComicTypeface, x, y, text, colour, size, bold);
}

void PrintRightArial(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                     std::int16_t size, std::int16_t& bold) {
    PrintRightAligned(ArialTypeface, x, y, text, colour, size, bold);
}

std::int16_t MeasureSubSup(const QString& text, std::int16_t size, bool bold) {
    const SubSupText pieces = SplitSubSup(StripBlanks(text));
    SetTextFont(size, bold);
    return SubSupWidth(CurrentSurface(), pieces);
}

void PrintSubSup(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                 std::int16_t size, std::int16_t& bold) {
    PictureBox& surface = CurrentSurface();
    const SubSupText pieces = SplitSubSup(StripBlanks(text));
    const std::int16_t left = PictureX(x);
    const std::int16_t top = PictureY(y);
    SetTextFont(size, bold != 0);
    const std::int16_t totalWidth = SubSupWidth(surface, pieces);
    const std::int16_t endX = ToInt16(left + totalWidth);
    const double normalSize = surface.fontSize();

    SetPenColour(colour);
    PrintAt(surface, left, top, pieces.head);
    // The part starts where the head ends, and the tail starts after the part's width in the
    // smaller font.
    double penX = left + MeasuredWidth(surface, pieces.head);
    // The part is one point smaller than the normal font and is shifted by size × shift: at size 8
    // and stretch 1, a lowered part sits 2 units down.
    surface.setFontSize(normalSize - 1);
    PrintAt(surface, penX, top + size * pieces.shift, pieces.part);
    penX += surface.textWidth(pieces.part);
    surface.setFontSize(normalSize);
    PrintAt(surface, penX, top, pieces.tail);

    // The current x comes from the width measured in the normal font, not from where the tail
    // ended.
    surface.setCurrentX(endX);
    SetPenColour(Black);
    bold = totalWidth;
}

void PrintDigitsRightToLeft(std::int16_t x, std::int16_t y, const QString& text,
                            std::int16_t colour, std::int16_t size, std::int16_t& bold) {
    struct Column {
        std::int16_t x;
        QString character;
    };
    const bool asBold = bold != 0;
    SetTextFont(size, asBold);
    const PictureBox& surface = CurrentSurface();

    // Every column and the width sum are checked before the first character is printed.
    std::vector<Column> columns;
    std::int16_t widthSum = 0;
    for (qsizetype k = 1; k <= text.size(); ++k) {
        // Columns run leftwards from the last character, one size apart: "123" at x 100 and size 8
        // puts 3 at 92, 2 at 84 and 1 at 76.
        const Column column{ToInt16(x - k * size), text.mid(text.size() - k, 1)};
        // Only checks that the column maps onto the picture without overflowing, so any failure
        // comes before the first print.
        static_cast<void>(PictureX(column.x));
        const std::int16_t width = MeasuredWidth(surface, StripBlanks(column.character));
        // Each character adds its width plus 2 to the returned width.
        widthSum = ToInt16(widthSum + width + 2);
        columns.push_back(column);
    }

    for (const Column& column : columns) {
        std::int16_t weight = asBold ? True : False;
        // Each column gets a fresh flag, since PrintText overwrites it with the width.
        PrintText(column.x, y, column.character, colour, size, weight, NoDecoration);
    }
    bold = widthSum;
}

} // namespace quorinth
