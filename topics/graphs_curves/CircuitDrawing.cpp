#include "topics/graphs_curves/CircuitDrawing.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <cmath>
#include <vector>

namespace quorinth {

namespace {

constexpr std::int16_t DottedLine = 2;
constexpr std::int32_t ProjectionColour = 8;
constexpr std::int16_t ArrowSize = 7;
constexpr int LabelSize = 8;

constexpr std::int16_t SymbolTextSize = 7;
constexpr std::int16_t Absolute = -1;
constexpr std::int32_t LeadColour = 0;
// The capacitance from which a capacitor is electrolytic, in the precision each symbol compares.
constexpr double OneMicrofaradWide = 0.000001;
constexpr float OneMicrofaradSingle = 0.000001f;

const QString Filled = QStringLiteral("BF");
const QString Outlined = QStringLiteral("B");

// A component's value text: empty for a value of exactly 0.
template <typename Number> QString ValueText(Number value, QString (*format)(Number)) {
    const QString text = format(value);
    return value == 0 ? QString() : text;
}

void Lead(float x1, float y1, float x2, float y2) {
    DrawLine(SolidLine, x1, y1, Absolute, x2, y2, LeadColour, "");
}

void Box(float x, float y, float width, float height, std::int32_t colour, const QString& mode) {
    DrawLine(SolidLine, x, y, 0, width, height, colour, mode);
}

// An open plate or body: white inside, outlined in the colour.
void OpenBox(float x, float y, float width, float height, std::int32_t colour) {
    Box(x, y, width, height, White, Filled);
    Box(x, y, width, height, colour, Outlined);
}

// A name centred on the x, its width measured as PrintSubSup prints it.
void PrintNameCentred(int centreX, int y, const QString& name, std::int32_t colour) {
    const std::int16_t width = MeasureSubSup(name, SymbolTextSize, false);
    std::int16_t plain = False;
    PrintSubSup(ToInt16(centreX - width / 2.0), ToInt16(y), name, colour, SymbolTextSize, plain);
}

void PrintValueCentred(int centreX, int y, const QString& value, std::int32_t colour) {
    PrintCentred(ToInt16(centreX), ToInt16(y), value, colour, SymbolTextSize, False, NoDecoration);
}

void PrintLabel(int x, int y, const QString& text, std::int32_t colour) {
    PrintTextWidth(x, y, text, colour, SymbolTextSize, false);
}

std::int32_t BodyColour(std::int32_t colour) {
    return colour == 0 || colour == Grey ? LightGrey : colour;
}

// A phasor's label from its place, or the nearest place a line or more below or above it where
// no text drawn before stands.
QPointF ClearOfTexts(QPointF place, const QString& text) {
    SetTextFont(LabelSize, false);
    const double line = CurrentSurface().textHeight() / DrawStretchY;
    constexpr int MostLinesAway = 5;
    return FirstPlaceClearOfTexts(PlacesLinesAway(place, line, MostLinesAway), text, LabelSize,
                                  false);
}

} // namespace

QString PhasorLabel(const QString& part) {
    return part.startsWith(u'(') && part.endsWith(u')') ? part : "(" + part + ")";
}

QPointF PhasorTip(float r, float angle) {
    const double turned = (90.0 - angle) * RadiansPerDegree;
    // The vertical part is divided by the stretch the primitives multiply it by again.
    return {std::sin(turned) * r, std::cos(turned) * r / DrawStretchY};
}

void DrawPhasor(std::int16_t x, std::int16_t y, float scale, float r, float angle,
                const QString& realText, const QString& imaginaryText, std::int16_t colour) {
    const QPointF tip = PhasorTip(r, angle);
    const double across = tip.x() * scale;
    const double up = tip.y() * scale;
    if (!std::isfinite(across) || !std::isfinite(up)) {
        return; // an amplitude or scale too large to hold has no length: the phasor is left out
    }
    const auto h = float(across);
    const auto v = float(up);

    DrawLine(SolidLine, x, y, 0, h, -v, colour, "");
    DrawArrowFan(r < 0 ? angle + 180 : angle, colour, ArrowSize);
    DrawLine(DottedLine, x + h, y, 0, 0, -v, ProjectionColour, "");
    // The real text beside the tip is drawn smaller where a long value would run past the edge;
    // each text moves a line or more down or up where another text stands in its place.
    const QString real = PhasorLabel(realText);
    const QPointF realAt = ClearOfTexts(QPointF(x + h + 2, y), real);
    PrintFittedPieces(ToInt16(realAt.x()), ToInt16(realAt.y()), {real}, colour, LabelSize, false,
                      PictureTextLimit() - int(DrawOffsetX),
                      {.size = SmallestFittedSize, .step = LabelSize});
    DrawLine(DottedLine, x, y - v, 0, h, 0, ProjectionColour, "");
    const QString imaginary = PhasorLabel(imaginaryText);
    const QPointF imaginaryAt = ClearOfTexts(QPointF(x + 2, y - v), imaginary);
    PrintTextWidth(ToInt16(imaginaryAt.x()), ToInt16(imaginaryAt.y()), imaginary, colour, LabelSize,
                   false);
}

void DrawCapacitor(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                   double farads, std::int16_t plusLeft) {
    const std::int32_t plate = colour == 0 ? Grey : colour;
    // The gap between the plates wipes any wire drawn through it.
    Box(x + 22, y - 7, 10, 15, White, Filled);
    const QString value = ValueText(farads, FormatCapacitanceDouble);
    Lead(x, y, x + 19, y);
    Lead(x + 32, y, x + 51, y);
    const float left = x + 19;
    const float right = x + 28;
    const float top = y - 7;
    if (farads < OneMicrofaradWide) {
        Box(left, top, 4, 15, plate, Filled);
        Box(right, top, 4, 15, plate, Filled);
    } else if (plusLeft != 0) {
        OpenBox(left, top, 4, 15, plate);
        Box(right, top, 4, 15, plate, Filled);
        PrintLabel(x + 10, y - 10, "+", LeadColour);
    } else {
        Box(left, top, 4, 15, colour, Filled);
        OpenBox(right, top, 4, 15, colour);
        PrintLabel(x + 37, y - 10, "+", LeadColour);
    }
    PrintNameCentred(x + 27, y - 20, "C" + text, colour);
    PrintValueCentred(x + 27, y + 10, value, colour);
}

void DrawInductor(const std::int16_t& x, const std::int16_t& y, QString& text, std::int32_t colour,
                  double henries) {
    constexpr float ArcStart = RadiansPerDegree; // 1 degree
    constexpr float ArcEnd = 3.2288592f;         // 185 degrees
    const QString value = ValueText(henries, FormatInductanceDouble);
    if (ShownNumber(text) == 0) {
        text.clear();
    }
    Lead(x, y, x + 15, y);
    PictureBox& surface = CurrentSurface();
    // Each hump is drawn about a centre 16 units right of the last, the first 8 units back from
    // the lead's end; an arc leaves the current point at its centre.
    surface.setCurrentX(surface.currentX() - 8);
    for (int hump = 0; hump < 3; ++hump) {
        DrawCircle(-6, 16, 0, 8, colour, ArcStart, ArcEnd);
    }
    surface.setCurrentX(surface.currentX() + 9);
    DrawLine(-2, 0, 0, 0, 12, 0, LeadColour, "");
    PrintNameCentred(x + 40, y - 17, "L" + text, colour);
    PrintValueCentred(x + 40, y, value, colour);
}

void DrawResistor(const std::int16_t& x, const std::int16_t& y, const QString& text,
                  std::int32_t colour, float ohms) {
    const std::int32_t body = BodyColour(colour);
    const QString value = ValueText(ohms, FormatResistance);
    Lead(x, y, x + 14, y);
    Lead(x + 57, y, x + 70, y);
    Box(x + 14, y - 6, 42, 12, body, Filled);
    Box(x + 14, y - 6, 42, 12, Grey, Outlined);
    PrintNameCentred(x + 37, y - 18, "R" + text, colour);
    PrintValueCentred(x + 37, y + 7, value, colour);
}

void DrawVerticalCapacitor(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                           float farads) {
    const QString value = ValueText(farads, FormatCapacitanceTyped);
    if (farads < OneMicrofaradSingle) {
        Lead(x, y, x, y + 23);
        Lead(x, y + 33, x, y + 56);
        Box(x - 10, y + 22, 20, 4, colour, Filled);
        Box(x - 10, y + 30, 20, 4, colour, Filled);
    } else {
        Lead(x, y, x, y + 22);
        Lead(x, y + 33, x, y + 56);
        OpenBox(x - 10, y + 22, 20, 4, colour);
        Box(x - 10, y + 30, 20, 4, colour, Filled);
        PrintLabel(x + 5, y + 12, "+", colour);
    }
    PrintLabel(x + 15, y + 20, "C" + text, colour);
    PrintLabel(x + 15, y + 28, value, colour);
}

void DrawVerticalResistor(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                          float ohms) {
    const QString value = ValueText(ohms, FormatResistanceTyped);
    Lead(x, y, x, y + 12);
    Lead(x, y + 44, x, y + 56);
    Box(x - 8, y + 12, 16, 32, BodyColour(colour), Filled);
    Box(x - 8, y + 12, 16, 32, Grey, Outlined);
    PrintLabel(x + 11, y + 16, "R" + text, colour);
    PrintLabel(x + 11, y + 26, value, colour);
}

} // namespace quorinth
