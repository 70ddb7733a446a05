// The drawers of the Triangle Ratios window: Pythagoras with the squares on the sides, the sine,
// cosine and tangent ratios with the labelled right triangle, the sides found from one side and
// the angle, and the tangents to a circle.
//
// Every working line holds as shown: its results are worked in double from the decimals of the
// numbers it shows, a function of an angle from the angle as shown. A ratio over a zero side reads
// "undefined"; a side that cannot be worked out (a root of a negative number) fails its statement
// and leaves its value as it was, and the rest of the page is still drawn.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/angles_triangles/TriangleRatios.h"

#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace quorinth {

namespace {

constexpr std::int16_t WithEquals = True;

// Calcbox is this many pixels high at the base size: the Pythagoras working has six lines.
constexpr int PythagorasWorkingHeight = 200;
constexpr std::int32_t WorkingColour = 9;

// The colours of the ratio pages' triangle, angle and formulae.
constexpr std::int32_t SineColour = 5;
constexpr std::int32_t CosineColour = 6;
constexpr std::int32_t TangentColour = 3;

// The right-angle corner of the Pythagoras figure, where the angle's vertex stands.
constexpr std::int16_t CornerX = 220;
constexpr std::int16_t CornerY = 200;
// The three sides of the Pythagoras figure span this many units together, where they fit their
// room: left of the formulae, above the sentence under the figure and clear of the value texts
// above it, by FigureClearance.
constexpr float PythagorasSpan = 300;
constexpr double FormulaeX = 550;
constexpr double SentenceY = 340;
constexpr double FigureClearance = 5;
// The value texts stand at x 30 from y 25, 20 apart.
constexpr int ValueTextsX = 30;
constexpr int ValueTextsY = 25;
// The sides' names: "adjacent" under its side, the others this far from theirs.
constexpr int AdjacentNameY = 205;
constexpr double SideNameGap = 5;

const QString Angle = "angle " + AngleSign;
const QString TablesNote = "From trigonometric tables or using calculator.";

// The decimal places 90 less an angle is worked to: more than a typed value has, fewer than a
// double's error reaches.
constexpr int ComplementPlaces = 12;
// An angle of up to 90 degrees has at this many places the fifteen figures a double holds right.
constexpr int MostAnglePlaces = 13;

// The square of a side, worked in double precision from the decimal it stands for.
double SquareOf(float side) {
    const double decimal = DecimalValue(side);
    return decimal * decimal;
}

// The side whose square is given; the root of a negative number fails the statement.
float SideFromSquare(double square) {
    if (square < 0) {
        throw StatementFailed("Invalid procedure call or argument");
    }
    return ToSingle(std::sqrt(square));
}

// A number text's half unit in its last place: 0.005 for "92680.49", 0.5 for "123456790". The
// exponent form writes fifteen figures, its trailing zeros dropped: "1E+30" is to 5E+15.
double HalfLastPlace(const QString& text) {
    constexpr int ExponentFormDecimals = 14;
    const qsizetype exponentAt = text.indexOf(u'E');
    const int decimals = exponentAt >= 0 ? ExponentFormDecimals : DecimalsShown(text);
    const int exponent = exponentAt < 0 ? 0 : text.mid(exponentAt + 1).toInt();
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Whether a value, to the last place of a text, reads as that text.
bool Reads(double value, const QString& text) {
    return std::fabs(value - ShownNumber(text)) <= HalfLastPlace(text);
}

// Whether the root of a square, to the last place of a text, reads as that text.
bool RootReads(double square, const QString& text) {
    return square >= 0 && Reads(std::sqrt(square), text);
}

// Whether a root's decimals end as a rounding error's do, its last figure after three zeros or
// four nines ("65535.00007"): a reader takes those for noise, so such a text is not shown.
bool EndsLikeARoundingError(const QString& text) {
    static const QRegularExpression Ending(QStringLiteral(R"(\.\d*(000[1-9]|9999\d?)$)"));
    return Ending.match(text).hasMatch();
}

// The texts of a root with ever more decimals: as the pages write a worked value, then with one
// decimal more at a time up to the fifteen figures a double holds right.
QStringList RootTexts(double root) {
    constexpr int MostFigures = 15;
    QStringList texts{FormatValueDouble(root)};
    if (root <= 0 || !std::isfinite(root) || texts.first().contains(u'E')) {
        return texts;
    }
    const int most = MostFigures - 1 - int(std::floor(std::log10(root)));
    for (int decimals = DecimalsShown(texts.first()) + 1; decimals <= most; ++decimals) {
        const QString text = DecimalText(root, 0, decimals);
        if (text != texts.last() && !EndsLikeARoundingError(text)) {
            texts << text;
        }
    }
    return texts;
}

// The working of the Pythagoras page: the sides as typed and their squares, worked exactly, and
// the hypotenuse with the fewest figures (from the page's two decimals up to the fifteen a double
// holds) that make its check lines hold to the places they show. The check lines square it back:
// a² = c² - b², b² = c² - a², a = √(c² - b²) and b = √(c² - a²).
struct PythagorasWorking {
    enum CheckLine { OppositeSquared, AdjacentSquared, OppositeRoot, AdjacentRoot, CheckLines };

    PythagorasWorking(float oppositeSide, float adjacentSide);

    QString opposite;
    QString adjacent;
    QString oppositeSquared;
    QString adjacentSquared;
    QString hypotenuseSquared;
    QString hypotenuse;
    // The hypotenuse squared back is the sum of the squares itself: its lines say "=", not "≈".
    bool exact = false;
    // Which check lines hold worked from the hypotenuse as shown. Where the sides are so far apart
    // that even fifteen figures leave the smaller side in the figures of the larger one's square,
    // a line does not: it is worked from c² itself.
    std::array<bool, CheckLines> holds{};
};

PythagorasWorking::PythagorasWorking(float oppositeSide, float adjacentSide)
    : opposite(FormatTyped(oppositeSide)), adjacent(FormatTyped(adjacentSide)) {
    const ExactDecimal a = ExactDecimal::Of(oppositeSide);
    const ExactDecimal b = ExactDecimal::Of(adjacentSide);
    const ExactDecimal aa = a * a;
    const ExactDecimal bb = b * b;
    const ExactDecimal cc = aa + bb;
    oppositeSquared = FormatValueDouble(aa.value());
    adjacentSquared = FormatValueDouble(bb.value());
    hypotenuseSquared = FormatValueDouble(cc.value());
    // The root in long double from the sides' decimals: right in more figures than are shown.
    const long double first = DecimalValue(oppositeSide);
    const long double second = DecimalValue(adjacentSide);
    const double root = double(std::sqrt(first * first + second * second));

    int mostHolding = -1;
    for (const QString& text : RootTexts(root)) {
        const ExactDecimal c = ExactDecimal::OfDecimal(ShownNumber(text));
        const ExactDecimal squaredBack = c * c;
        const std::array<bool, CheckLines> holding = {
            Reads((squaredBack - bb).value(), oppositeSquared),
            Reads((squaredBack - aa).value(), adjacentSquared),
            RootReads((squaredBack - bb).value(), opposite),
            RootReads((squaredBack - aa).value(), adjacent)};
        const int holdingLines = int(std::count(holding.begin(), holding.end(), true));
        if (holdingLines > mostHolding) {
            mostHolding = holdingLines;
            hypotenuse = text;
            holds = holding;
            exact = (squaredBack - cc).isZero();
        }
        if (holdingLines == CheckLines) {
            break;
        }
    }
}

// The hypotenuse as the Pythagoras working ends with it: the root with the figures its check lines
// need and then, where the page shows it otherwise, rounded to the length the page shows: "2.76372
// ≈ 2.76cm", "500cm = 5m", "5cm".
QString HypotenuseAsShown(const QString& root, double hypotenuse) {
    const StatedMeasure shown = StatedLength(hypotenuse);
    return root == shown.figure ? shown.working : root + " \u2248 " + shown.working;
}

// The place the Pythagoras page's value texts cover, from the first's top-left corner to the
// last's bottom and the longest's end.
QRectF ValueTextsPlace(const QStringList& texts) {
    constexpr int RowStep = 20;
    const int widest = WidestText(texts, 8, true);
    const double height = CurrentSurface().textHeight();
    return QRectF(ValueTextsX, ValueTextsY, widest, RowStep * (texts.size() - 1) + height);
}

// The square on the hypotenuse of the Pythagoras figure at a scale: the corner, the top vertex
// and the two corners beyond the hypotenuse.
QPolygonF HypotenuseSquare(double scale, double adjacent, double opposite) {
    const double a = scale * adjacent;
    const double o = scale * opposite;
    return QPolygonF({QPointF(CornerX, CornerY), QPointF(CornerX + a, CornerY - o),
                      QPointF(CornerX + a - o, CornerY - o - a),
                      QPointF(CornerX - o, CornerY - a)});
}

// The scale of the Pythagoras figure with the given sides: the scale asked for where the figure
// fits its room at it, else the largest smaller one at which it does. The squares reach out from
// the corner by the opposite side to the left, both sides up and right, and the adjacent side
// down; the name "opposite" stands beyond the adjacent side on the right; the square on the
// hypotenuse keeps clear of the value texts.
double PythagorasScale(double scale, double adjacent, double opposite, QRectF valueTexts) {
    const PictureBox& surface = CurrentSurface();
    const QPointF corner(CornerX, CornerY);
    const double rightOfRoom = surface.scaleWidth() - FormulaeX + FigureClearance;
    const double belowRoom = surface.scaleHeight() / DrawStretchY - SentenceY + FigureClearance;
    scale = ScaleInsidePicture(
        scale, corner, QMarginsF(opposite, opposite + adjacent, adjacent + opposite, adjacent),
        QMarginsF(0, 0, rightOfRoom, belowRoom));
    const double oppositeName = SideNameGap + MeasureText("opposite", 8, false);
    scale = ScaleInsidePicture(scale, corner, QMarginsF(0, 0, adjacent, 0),
                               QMarginsF(0, 0, rightOfRoom + oppositeName, 0));
    // Drawn smaller, the square shrinks towards the corner inside itself: the largest scale
    // clear of the texts lies between one that meets them and none.
    const QPolygonF texts(
        valueTexts.adjusted(-FigureClearance, -FigureClearance, FigureClearance, FigureClearance));
    if (!HypotenuseSquare(scale, adjacent, opposite).intersects(texts)) {
        return scale;
    }
    constexpr int Halvings = 40;
    double clear = 0;
    double meets = scale;
    for (int step = 0; step < Halvings; ++step) {
        const double middle = (clear + meets) / 2;
        (HypotenuseSquare(middle, adjacent, opposite).intersects(texts) ? meets : clear) = middle;
    }
    return clear;
}

// The sine, cosine and tangent of an angle in degrees, by the true factor: an angle past 45
// degrees is taken from its complement, so that Sin (90) is 1, Cos (90) is 0 and Tan (89) keeps
// its figures. The complement is the decimal 90 less the angle stands for (90 - 89.9999 is
// 0.0001, where the doubles' own difference is off in its eleventh figure).
double ComplementOf(double degrees) {
    return RoundedDecimal(90 - degrees, ComplementPlaces);
}

double Sine(double degrees) {
    return degrees > 45 ? std::cos(TrueRadians(ComplementOf(degrees)))
                        : std::sin(TrueRadians(degrees));
}

double Cosine(double degrees) {
    return degrees > 45 ? std::sin(TrueRadians(ComplementOf(degrees)))
                        : std::cos(TrueRadians(degrees));
}

double Tangent(double degrees) {
    return Sine(degrees) / Cosine(degrees);
}

// The angles in degrees the inverses give, by the true factor.
double InverseSine(double ratio) {
    return std::asin(ratio) / TrueRadians(1);
}

double InverseCosine(double ratio) {
    return std::acos(ratio) / TrueRadians(1);
}

double InverseTangent(double ratio) {
    return std::atan(ratio) / TrueRadians(1);
}

// A function's value at an angle where a decimal writes it whole: 0, 0.5 or 1, at the angles
// its inverse gives for them (Sin (30) = 0.5, Tan (45) = 1, Cos (90) = 0). At any other angle
// the value has endless decimals: none.
std::optional<double> ExactFunctionValue(double (*inverse)(double), double degrees) {
    // Far below the last place of any angle typed, far above a double's error in the inverse.
    constexpr double SameAngle = 1e-9;
    for (const double value : {0.0, 0.5, 1.0}) {
        if (std::fabs(inverse(value) - degrees) < SameAngle) {
            return value;
        }
    }
    return std::nullopt;
}

// " = " before a side worked from a function's value, or " ≈ " where the side is shown as a
// whole number that it is not, which would read as exact: Cos (1) × 1.001cm ≈ 1cm. A side shown
// with decimals is known to be rounded to them. The exact side is known where the function's
// value is.
QString SideSign(const std::optional<ExactDecimal>& exactSide, const StatedMeasure& shown) {
    static const QRegularExpression Whole(QStringLiteral(R"(^\d+$)"));
    const bool whole = Whole.match(shown.figure).hasMatch();
    const bool held =
        exactSide && (*exactSide - ExactDecimal::OfDecimal(ShownNumber(shown.figure))).isZero();
    return whole && !held ? QStringLiteral(" \u2248 ") : QStringLiteral(" = ");
}

// An angle in degrees as the pages show it, rounded from the double's decimal: " 45°", "36.87°",
// "4.77E-06°" (three figures under a tenth of a degree).
QString AngleText(double degrees) {
    return FormatAngleDouble(degrees);
}

// The angle a ratio page works out from its sides, as AngleText writes it; but one the double
// holds as 90 while the sides do not stand upright (an adjacent side of 1E-07 beside 700000000)
// to two places, "90.00°", as an angle rounded to 90 is shown: a whole 90 would tell the student
// that the triangle's third angle is 0.
QString RatioAngleText(double degrees, bool upright) {
    return degrees == 90 && !upright ? DecimalText(degrees, 2, 2) + DegreeSign : AngleText(degrees);
}

// A function's value as a table gives it: to seven significant figures, rounded from the decimal
// it stands for, in the working's listing form (" .8660254", " 1").
QString TableValue(double value) {
    constexpr int Figures = 7;
    if (value == 0 || !std::isfinite(value)) {
        return ListingText(value);
    }
    const int places = Figures - 1 - int(std::floor(std::log10(std::fabs(value))));
    return ListingText(RoundedDecimal(value, std::max(places, 0)));
}

void PrintSubSupText(int x, int y, const QString& text, std::int32_t colour, int size, bool bold) {
    std::int16_t weight = bold ? True : False;
    PrintSubSup(ToInt16(x), ToInt16(y), text, colour, ToInt16(size), weight);
}

void PrintRoot(int x, int y, int size, const QString& label, std::int32_t colour,
               const QString& radicand, bool bold) {
    std::int16_t weight = bold ? True : False;
    PrintSquareRoot(ToInt16(x), ToInt16(y), ToInt16(size), label, colour, WithEquals, radicand,
                    weight);
}

// "Sin", a raised "-1" and "(" as the label of an inverse ratio.
QString Inverse(const QString& function) {
    return function + "sup(-1)(";
}

// The ratio at (460, 320) when the page shows it, and its inverse at (460, 370) closed by ")".
void DrawRatioFormulas(std::int32_t colour, const QString& function, const QString& numerator,
                       const QString& denominator, bool showsRatio) {
    if (showsRatio) {
        RESUME_NEXT(PrintFractionAt(460, 320, 8, function + " " + AngleSign, colour, true,
                                    numerator, denominator, Bold));
    }
    RESUME_NEXT(PrintFractionAt(460, 370, 8, Angle + " = " + Inverse(function), colour, false,
                                numerator, denominator, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 370, ")", colour, 8, Bold));
}

// The tangent page's circle: its centre X and its drawn radius, whatever the radius typed.
constexpr std::int16_t CentreX = 150;
constexpr std::int16_t CentreY = 150;
constexpr float DrawnRadius = 80;
// The tangents run on this far beyond their contact points.
constexpr std::int16_t TangentRunOn = 40;

// A line of the working.
void PrintWorking(int x, int y, const QString& text) {
    PrintTextWidth(x, y, text, WorkingColour, 8, NotBold);
}

// Where the page shows a typed length in metres or kilometres, the working says what it is in the
// centimetres it works with, on the row at y: "hypotenuse = 1.50m = 150cm". True where it wrote a
// row.
bool PrintChangeOfUnit(int y, const QString& name, float centimetres) {
    const QString row = LengthInCentimetres(name, centimetres);
    if (row.isEmpty()) {
        return false;
    }
    RESUME_NEXT(PrintWorking(10, y, row));
    return true;
}

// What the working's own rows begin with below the changes of unit: a line of text, or a stacked
// fraction, whose numerator stands above its row.
enum class FirstRow { Text, Fraction };

// Prints the rows one under another from the top of the working; hands back how far the
// working's own rows move down to stand below them, the first of them at y before it moves.
int PrintChangesOfUnit(const QStringList& rows, FirstRow first, int y) {
    constexpr int TopRow = 10;
    constexpr int Pitch = 17;
    constexpr int GapToAFraction = 35; // from a row to the middle of a fraction below it
    for (qsizetype index = 0; index < rows.size(); ++index) {
        RESUME_NEXT(PrintWorking(10, TopRow + Pitch * int(index), rows[index]));
    }
    if (rows.isEmpty()) {
        return 0;
    }
    const int lastRow = TopRow + Pitch * int(rows.size() - 1);
    return lastRow + (first == FirstRow::Fraction ? GapToAFraction : Pitch) - y;
}

// A side's name and length, in its colour.
void PrintSide(int y, const QString& name, const QString& length, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(30, y, name + " = " + length, colour, 8, Bold));
}

// The angle ø as a page shows it where its working takes the third angle, 90 less it, from it as
// shown, so that the page, the row that works ø out and the third angle's row show one angle: as
// RatioAngleText writes it (89.95°, whose third angle is 0.05; 36.87°, whose third angle is
// 53.13). But where that reads 90 while ø is under 90, which would leave a third angle of 0, with
// the fewest places at which it no longer does (89.99650 as 89.997°, whose third angle is 0.003).
// Where even the places a double holds of ø read 90, it stays "90.00°".
QString AngleBesideThirdAngle(double angle) {
    constexpr int TwoPlaces = 2;
    const QString text = RatioAngleText(angle, false);
    for (int places = TwoPlaces + 1; ShownNumber(text) == 90 && places <= MostAnglePlaces;
         ++places) {
        const QString more = DecimalText(angle, places, places);
        if (ShownNumber(more) != 90) {
            return more + DegreeSign;
        }
    }
    return text;
}

// "Third angle = 180 - (ø + 90) = " and the third angle worked exactly from ø as shown (its text
// from AngleBesideThirdAngle or AngleText): 180 - (89.95 + 90) = 0.05, 180 - (4.77E-06 + 90) =
// 89.99999523. Where that takes more figures than a double holds, or ø shows 90.00 (even at a
// double's places) while the third angle, worked from the sides, is not 0, the line says "≈" and
// the third angle rounded: it never reads 0 when it is not, written as an angle is (8.19E-15).
QString ThirdAngleText(const QString& angleText, double third) {
    const auto number = [](const QString& text) {
        QString figures = text.trimmed();
        figures.chop(1); // its degree sign
        return figures;
    };
    const QString angle = number(angleText);
    const QString opening = "Third angle = 180 - (" + angle + " + 90)";
    const ExactDecimal exactThird = ExactDecimal(90) - ExactDecimal::OfDecimal(ShownNumber(angle));
    const double thirdAsShown = exactThird.value();
    if (thirdAsShown == 0 && third > 0) {
        return opening + " \u2248 " + number(AngleText(third));
    }
    if (!(ExactDecimal::OfDecimal(thirdAsShown) - exactThird).isZero()) {
        return opening + " \u2248 " + FormatValueDouble(thirdAsShown);
    }
    // With ø's places (0.003 from 89.997), in exponent form below 0.0001 as a worked value is;
    // from a small ø with every place.
    const QString text = FormatValueDouble(thirdAsShown);
    if (!angle.contains(u'E') && !text.contains(u'E')) {
        const int places = DecimalsShown(angle);
        return opening + " = " + DecimalText(thirdAsShown, places, places);
    }
    return opening + " = " +
           (ShownNumber(text) == thirdAsShown ? text
                                              : DecimalText(thirdAsShown, 0, MostAnglePlaces));
}

} // namespace

void TriangleRatios::printGivenSide(int y, const QString& name, float side, std::int32_t colour) {
    PrintSide(y, name, FormatLengthTyped(side), colour);
}

void TriangleRatios::printFoundSide(int y, const QString& name, double side, std::int32_t colour) {
    PrintSide(y, name, StatedLength(side).result, colour);
}

void TriangleRatios::printAngle(const QString& angle, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(30, 70, Angle + " = " + angle, colour, 8, Bold));
}

void TriangleRatios::DrawPythagoras() {
    setWorkingHeight(PythagorasWorkingHeight);
    printGivenSide(25, "opposite", Opposite, OppositeColour);
    printGivenSide(45, "adjacent", Adjacent, AdjacentColour);
    // Worked in double: sides of seven figures and more keep every figure of their squares.
    const double squares = SquareOf(Opposite) + SquareOf(Adjacent);
    const double hypotenuse = std::sqrt(squares);
    Hypotenuse = ToSingle(hypotenuse);
    printFoundSide(65, "hypotenuse", hypotenuse, HypotenuseColour);
    takeAngleFromSides();

    // With every side 0 there is nothing to scale: the scale stays 0 and the figure collapses
    // into its corner. Sides too small to scale (a scale beyond a single) leave it 0 as well.
    // A figure that would leave its room is drawn smaller.
    float k = 0;
    const double sides = std::fabs(Adjacent) + std::fabs(Opposite) + std::fabs(Hypotenuse);
    if (sides > 0) {
        RESUME_NEXT(k = ToSingle(PythagorasScale(
                        PythagorasSpan / sides, std::fabs(Adjacent), std::fabs(Opposite),
                        ValueTextsPlace({"opposite = " + FormatLengthTyped(Opposite),
                                         "adjacent = " + FormatLengthTyped(Adjacent),
                                         "hypotenuse = " + StatedLength(hypotenuse).result}))));
    }
    const float a = k * Adjacent;
    const float o = k * Opposite;
    const float c = k * Hypotenuse;

    // The square on the adjacent side hangs below it, the one on the opposite side stands right
    // of it, and the one on the hypotenuse lies outside the triangle, turned by the angle.
    RESUME_NEXT(DrawLine(SolidLine, CornerX, CornerY, 0, a, a, AdjacentColour, "B"));
    RESUME_NEXT(DrawLine(SolidLine, CornerX + a, CornerY, 0, o, -o, OppositeColour, "B"));
    RESUME_NEXT(DrawLine(SolidLine, CornerX + a, CornerY, 0, 0, -o, OppositeColour, ""));
    QPoint top;
    RESUME_NEXT(top = RoundedCurrentPoint());
    RESUME_NEXT(DrawLine(SolidLine, top.x(), top.y(), -1, CornerX, CornerY, HypotenuseColour, ""));
    QPoint far;
    RESUME_NEXT(DrawPolarLine(SolidLine, ToInt16(top.x()), ToInt16(top.y()), ToInt16(c),
                              TriangleAngle + 90, HypotenuseColour, False));
    RESUME_NEXT(far = RoundedCurrentPoint());
    RESUME_NEXT(DrawPolarLine(SolidLine, CornerX, CornerY, ToInt16(c), TriangleAngle + 90,
                              HypotenuseColour, False));
    SkipFailure([&] {
        const PictureBox& surface = CurrentSurface();
        DrawLine(SolidLine, float(surface.currentX()), float(surface.currentY()), -1, far.x(),
                 far.y(), HypotenuseColour, "");
    });

    // The sides' names halfway up the opposite side: "opposite" right of it, "hypotenuse" inside
    // the triangle, or left of the hypotenuse, inside the square on it, where the triangle is too
    // narrow to hold it beside "opposite". Where the side is too short to hold them beside it,
    // "opposite" stands over "adjacent" and "hypotenuse" over the hypotenuse.
    SetTextFont(8, false);
    const double nameHeight = CurrentSurface().textHeight();
    const double overAdjacent = AdjacentNameY - nameHeight - 1;
    const bool lowSide = CornerY - o / 2.0 > overAdjacent;
    const double nameY = lowSide ? overAdjacent : CornerY - o / 2.0;
    RESUME_NEXT(PrintTextWidth(ToInt16(CornerX + a + SideNameGap), ToInt16(nameY), "opposite",
                               OppositeColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(ToInt16(a / 2 + CornerX), AdjacentNameY, "adjacent", AdjacentColour,
                               8, NotBold));
    const double hypotenuseY = lowSide ? CornerY - o - nameHeight - 1 : nameY;
    const double hypotenuseWidth = MeasureText("hypotenuse", 8, false);
    double hypotenuseX = a / 4 + CornerX;
    if (hypotenuseX + hypotenuseWidth + SideNameGap > CornerX + a) {
        const double lowestRow = hypotenuseY + nameHeight;
        const double hypotenuseAtRow = o > 0 ? CornerX + a * (CornerY - lowestRow) / o : CornerX;
        hypotenuseX = hypotenuseAtRow - SideNameGap - hypotenuseWidth;
    }
    RESUME_NEXT(PrintTextWidth(ToInt16(hypotenuseX), ToInt16(hypotenuseY), "hypotenuse",
                               HypotenuseColour, 8, NotBold));

    RESUME_NEXT(PrintTextWidth(20, 340, "The square on the hypotenuse equals the", 0, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(20, 355, "sum of the squares of the other two sides.", 0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(550, 40, "a" + Squared + " = c" + Squared + " - b" + Squared,
                               OppositeColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(550, 60, "b" + Squared + " = c" + Squared + " - a" + Squared,
                               AdjacentColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(550, 80, "c" + Squared + " = a" + Squared + " + b" + Squared,
                               HypotenuseColour, 10, Bold));
    RESUME_NEXT(
        PrintRoot(550, 230, 10, "a", OppositeColour, "c" + Squared + " - b" + Squared, Bold));
    RESUME_NEXT(
        PrintRoot(550, 270, 10, "b", AdjacentColour, "c" + Squared + " - a" + Squared, Bold));
    RESUME_NEXT(
        PrintRoot(550, 310, 10, "c", HypotenuseColour, "a" + Squared + " + b" + Squared, Bold));
    RESUME_NEXT(PrintTextWidth(150, 380, "a = opposite", OppositeColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(250, 380, "b = adjacent", AdjacentColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(350, 380, "c = hypotenuse", HypotenuseColour, 8, Bold));
    DrawExample(25, {{220, "Example.", true},
                     {240, "a = 1.25cm : b = 2.6cm"},
                     {265, "Equation Editor.", true},
                     {285, "Sqr(a^2 + b^2)"}});

    beginWorking();
    const PythagorasWorking worked(Opposite, Adjacent);
    // The hypotenuse is a root: a line that squares it back from a rounded text is an
    // approximation, and says so, unless the text is the root itself (5 for sides 3 and 4).
    const QString squaredBack = worked.exact ? " = " : " \u2248 ";
    const auto difference = [](const QString& minuend, const QString& subtrahend) {
        return minuend + Squared + " - " + subtrahend + Squared;
    };
    const auto sum = [](const QString& first, const QString& second) {
        return first + Squared + " + " + second + Squared;
    };
    // A check line from the hypotenuse as shown where that holds, else from c² itself.
    const auto checked = [&](PythagorasWorking::CheckLine line, const QString& subtrahend,
                             const QString& side) {
        return worked.holds[line] ? difference(worked.hypotenuse, subtrahend)
                                  : difference("c", side);
    };
    const auto separator = [&](PythagorasWorking::CheckLine line) {
        return worked.holds[line] ? squaredBack : QStringLiteral(" = ");
    };
    using Line = PythagorasWorking::CheckLine;
    // The working squares the sides in centimetres: sides shown in metres are said so first.
    const int down = PrintChangesOfUnit(
        LengthsInCentimetres({{"opposite", Opposite}, {"adjacent", Adjacent}}), FirstRow::Text, 15);
    RESUME_NEXT(PrintWorking(10, 15 + down,
                             "a" + Squared + " = " +
                                 checked(Line::OppositeSquared, worked.adjacent, "b") +
                                 separator(Line::OppositeSquared) + worked.oppositeSquared));
    RESUME_NEXT(PrintWorking(10, 40 + down,
                             "b" + Squared + " = " +
                                 checked(Line::AdjacentSquared, worked.opposite, "a") +
                                 separator(Line::AdjacentSquared) + worked.adjacentSquared));
    RESUME_NEXT(PrintWorking(10, 65 + down,
                             "c" + Squared + " = " + sum(worked.opposite, worked.adjacent) + " = " +
                                 worked.hypotenuseSquared));
    RESUME_NEXT(PrintRoot(10, 90 + down, 8, "a", WorkingColour,
                          checked(Line::OppositeRoot, worked.adjacent, "b"), NotBold));
    RESUME_NEXT(
        PrintWorking(RightOfLast(10), 90 + down, separator(Line::OppositeRoot) + worked.opposite));
    RESUME_NEXT(PrintRoot(10, 115 + down, 8, "b", WorkingColour,
                          checked(Line::AdjacentRoot, worked.opposite, "a"), NotBold));
    RESUME_NEXT(
        PrintWorking(RightOfLast(10), 115 + down, separator(Line::AdjacentRoot) + worked.adjacent));
    RESUME_NEXT(PrintRoot(10, 140 + down, 8, "c", WorkingColour,
                          sum(worked.opposite, worked.adjacent), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 140 + down,
                             " = " + HypotenuseAsShown(worked.hypotenuse, hypotenuse)));
}

void TriangleRatios::drawUprightSide(const QString& side, int hypotenuseY, int sideY) {
    RESUME_NEXT(DrawLine(SolidLine, 150, 200, 0, 0, -100, HypotenuseColour, ""));
    // The names stand right of the line, clear of it.
    const auto namesX = ToInt16(150 + SideNameGap);
    RESUME_NEXT(PrintTextWidth(namesX, hypotenuseY, "hypotenuse", HypotenuseColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(namesX, sideY, side, SideColour(side), 8, NotBold));
}

void TriangleRatios::drawRatioWorking(const RatioDesign& design) {
    const QString& function = design.function;
    const float numerator = numeratorSide(design);
    const float denominator = denominatorSide(design);
    // The ratio divides the sides in centimetres: sides shown in metres are said so first.
    const int down = PrintChangesOfUnit(
        LengthsInCentimetres({{design.numerator, numerator}, {design.denominator, denominator}}),
        FirstRow::Fraction, 25);
    RESUME_NEXT(PrintFractionAt(10, 25 + down, 8, function + " " + AngleSign, WorkingColour, true,
                                FormatTyped(numerator), FormatTyped(denominator), NotBold));
    if (denominator == 0) {
        RESUME_NEXT(PrintWorking(RightOfLast(10), 25 + down, " = " + UndefinedResult));
        RESUME_NEXT(PrintWorking(10, 50 + down, TablesNote));
        return;
    }
    // The inverse of the ratio as shown gives the angle as shown.
    const bool upright = Adjacent == 0;
    const QString angle = RatioAngleText(*ratioAngle(design), upright);
    const QString ratio = FiguresFor(
        DecimalValue(numerator) / DecimalValue(denominator), FormatValueDouble,
        [&](double written) { return RatioAngleText(design.inverse(written), upright) == angle; });
    RESUME_NEXT(PrintWorking(RightOfLast(10), 25 + down, " = " + ratio));
    RESUME_NEXT(PrintWorking(10, 50 + down, TablesNote));
    RESUME_NEXT(PrintSubSupText(10, 75 + down, Angle + " = " + Inverse(function) + ratio + ")",
                                WorkingColour, 8, NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 75 + down, " = " + angle));
}

std::optional<double> TriangleRatios::ratioAngle(const RatioDesign& design) const {
    const double denominator = DecimalValue(denominatorSide(design));
    if (denominator == 0) {
        return Opposite != 0 ? std::optional<double>(90) : std::nullopt;
    }
    return design.inverse(DecimalValue(numeratorSide(design)) / denominator);
}

void TriangleRatios::drawRatioFigure(const RatioDesign& design,
                                     const std::function<void()>& workOutThirdSide) {
    setWorkingHeight(WorkingHeight);
    printGivenSide(30, design.numerator, numeratorSide(design), SideColour(design.numerator));
    printGivenSide(50, design.denominator, denominatorSide(design), SideColour(design.denominator));
    RESUME_NEXT(workOutThirdSide());
    RESUME_NEXT(DrawRightTriangle(design.colour));
    const std::optional<double> angle = ratioAngle(design);
    TriangleAngle = ToSingle(angle.value_or(0));
    if (Adjacent == 0) {
        // The triangle stands up as one vertical side.
        drawUprightSide();
    }
    printAngle(shownRatioAngle(design), design.colour);
    DrawRatioFormulas(design.colour, design.function, design.numerator, design.denominator,
                      design.showsRatio);
}

double TriangleRatios::thirdAngle() const {
    return Opposite == 0 ? 90 : InverseTangent(DecimalValue(Adjacent) / DecimalValue(Opposite));
}

QString TriangleRatios::shownRatioAngle(const RatioDesign& design) const {
    const std::optional<double> angle = ratioAngle(design);
    if (!angle) {
        return UndefinedResult;
    }
    const bool upright = Adjacent == 0;
    return design.worksThirdAngle && !upright ? AngleBesideThirdAngle(*angle)
                                              : RatioAngleText(*angle, upright);
}

std::int32_t TriangleRatios::SideColour(const QString& name) {
    if (name == "opposite") {
        return OppositeColour;
    }
    return name == "adjacent" ? AdjacentColour : HypotenuseColour;
}

float TriangleRatios::numeratorSide(const RatioDesign& design) const {
    return design.numerator == "adjacent" ? Adjacent : Opposite;
}

float TriangleRatios::denominatorSide(const RatioDesign& design) const {
    return design.denominator == "adjacent" ? Adjacent : Hypotenuse;
}

void TriangleRatios::DrawSineRatio() {
    const RatioDesign sine{SineColour, "Sin", InverseSine, "opposite", "hypotenuse", true, false};
    drawRatioFigure(
        sine, [this] { Adjacent = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Opposite)); });
    DrawExample(25, {{220, "Example.", true},
                     {240, "opposite (a) = 5.6cm"},
                     {260, "hypotenuse (c) = 8.95cm"},
                     {285, "Equation Editor.", true},
                     {305, "adjacent (b) = Sqr(c^2 - a^2)"},
                     {325, "Angle = Atn(a / b) " + Times + " 57.3"}});

    beginWorking();
    drawRatioWorking(sine);
}

void TriangleRatios::DrawCosineRatio() {
    const RatioDesign cosine{CosineColour, "Cos", InverseCosine, "adjacent",
                             "hypotenuse", true,  false};
    drawRatioFigure(
        cosine, [this] { Opposite = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Adjacent)); });
    DrawExample(25, {{220, "Example.", true},
                     {240, "adjacent (b) = 27cm"},
                     {260, "hypotenuse (c) = 45cm"},
                     {285, "Equation Editor.", true},
                     {305, "opposite (a) = Sqr(c^2 - b^2)"},
                     {325, "Angle = Atn(a / b) " + Times + " 57.3"}});

    beginWorking();
    drawRatioWorking(cosine);
}

void TriangleRatios::DrawTangentRatio() {
    const RatioDesign tangent{TangentColour, "tan", InverseTangent, "opposite", "adjacent",
                              false,         true};
    drawRatioFigure(
        tangent, [this] { Hypotenuse = SideFromSquare(SquareOf(Opposite) + SquareOf(Adjacent)); });
    DrawExample(25, {{220, "Example.", true},
                     {240, "opposite (a) = 5m"},
                     {260, "adjacent (b) = 7.5m"},
                     {285, "Equation Editor.", true},
                     {305, "Angle = Atn(a / b) " + Times + " 57.3"}});

    beginWorking();
    // The ratio divides the sides in centimetres: sides shown in metres are said so first.
    const QStringList changes =
        LengthsInCentimetres({{"opposite", Opposite}, {"adjacent", Adjacent}});
    if (Adjacent == 0) {
        drawUprightTangentWorking(tangent, PrintChangesOfUnit(changes, FirstRow::Fraction, 25));
        return;
    }
    const int down = PrintChangesOfUnit(changes, FirstRow::Text, 25);
    RESUME_NEXT(PrintWorking(10, 25 + down, TablesNote));
    RESUME_NEXT(PrintFractionAt(10, 50 + down, 8, Angle + " = tansup(-1) (", WorkingColour, false,
                                FormatTyped(Opposite), FormatTyped(Adjacent), NotBold));
    const QString angle = shownRatioAngle(tangent);
    RESUME_NEXT(PrintWorking(RightOfLast(10), 50 + down, ") = " + angle));
    RESUME_NEXT(PrintWorking(10, 75 + down, ThirdAngleText(angle, thirdAngle())));
}

void TriangleRatios::drawUprightTangentWorking(const RatioDesign& tangent, int down) {
    RESUME_NEXT(PrintFractionAt(10, 25 + down, 8, tangent.function + " " + AngleSign, WorkingColour,
                                true, FormatTyped(Opposite), FormatTyped(Adjacent), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 25 + down, " = " + UndefinedResult));
    const std::optional<double> angle = ratioAngle(tangent);
    if (!angle) {
        RESUME_NEXT(PrintWorking(10, 50 + down,
                                 "No sides: there is no triangle, so " + Angle +
                                     " and the third angle are " + UndefinedResult + "."));
        return;
    }
    RESUME_NEXT(PrintWorking(10, 50 + down,
                             "No adjacent side: the sides stand upright, so " + Angle + " = " +
                                 AngleText(*angle).trimmed() + "."));
    RESUME_NEXT(PrintWorking(10, 75 + down, ThirdAngleText(AngleText(*angle), 0)));
}

float TriangleRatios::givenSide(const SideFindingDesign& design) const {
    return design.given == "adjacent" ? Adjacent : Hypotenuse;
}

float& TriangleRatios::foundSide(const SideFindingDesign& design) {
    return design.found == "adjacent" ? Adjacent : Opposite;
}

double TriangleRatios::foundLength(const SideFindingDesign& design) const {
    return DecimalValue(givenSide(design)) * design.value(DecimalValue(EnteredAngle));
}

void TriangleRatios::drawSideFindingFigure(const SideFindingDesign& design,
                                           const std::function<void()>& workOutThirdSide) {
    setWorkingHeight(WorkingHeight);
    TriangleAngle = EnteredAngle;
    printGivenSide(30, design.given, givenSide(design), HypotenuseColour);
    RESUME_NEXT(PrintTextWidth(30, 50, "angle = " + FormatAngleTyped(TriangleAngle), design.colour,
                               8, Bold));
    const double found = foundLength(design);
    RESUME_NEXT(foundSide(design) = ToSingle(found));
    workOutThirdSide();
    printFoundSide(70, design.found, found, SideColour(design.found));
    RESUME_NEXT(DrawRightTriangle(design.colour));
    RESUME_NEXT(PrintTextWidth(420, 340,
                               design.found + " = " + design.function + " " + AngleSign + " " +
                                   Times + " " + design.given,
                               SideColour(design.found), 8, Bold));
}

void TriangleRatios::drawSideFindingWorking(const SideFindingDesign& design) {
    const QString opening = design.function + " (" + FormatTyped(EnteredAngle) + ")";
    // A value that reads 1 or 0 is that only at the angle whose function it is (Cos (0) = 1); at
    // any other it is rounded to it, and says so: Cos (0.0125) ≈ 1.
    const double angle = DecimalValue(EnteredAngle);
    const QString value = TableValue(design.value(angle));
    const double read = ShownNumber(value);
    const std::optional<double> exactValue = ExactFunctionValue(design.inverse, angle);
    const bool approximate = (read == 0 || read == 1) && !exactValue;
    RESUME_NEXT(PrintWorking(10, 25, opening + (approximate ? " \u2248 " : " = ") + value));
    // The side is exact where the function's value is, and 0 beside a given side of 0 whatever
    // the value: Tan (89) × 0cm = 0cm.
    std::optional<ExactDecimal> exactSide;
    if (exactValue || givenSide(design) == 0) {
        exactSide =
            ExactDecimal::Of(givenSide(design)) * ExactDecimal::OfDecimal(exactValue.value_or(0));
    }
    // Between the two rows, what a given side shown in metres is in centimetres.
    PrintChangeOfUnit(42, design.given, givenSide(design));
    const StatedMeasure found = StatedLength(foundLength(design));
    RESUME_NEXT(PrintWorking(10, 60,
                             opening + " " + Times + " " + TypedCentimetres(givenSide(design)) +
                                 SideSign(exactSide, found) + found.working));
}

void TriangleRatios::DrawOppositeBySine() {
    const SideFindingDesign sine{SineColour, "Sin", Sine, InverseSine, "hypotenuse", "opposite"};
    drawSideFindingFigure(sine, [this] {
        RESUME_NEXT(Adjacent = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Opposite)));
    });
    if (Adjacent == 0) {
        // At a right angle the opposite side is the hypotenuse.
        drawUprightSide();
    }
    DrawExample(25, {{220, "Example.", true},
                     {240, "hypotenuse (c) = 50cm"},
                     {260, "angle (x) = 25" + DegreeSign},
                     {285, "Equation Editor.", true},
                     {305, "Opposite (a) = Sin(x / 57.3) " + Times + " c"}});

    beginWorking();
    drawSideFindingWorking(sine);
}

void TriangleRatios::DrawAdjacentByCosine() {
    const SideFindingDesign cosine{CosineColour,  "Cos",        Cosine,
                                   InverseCosine, "hypotenuse", "adjacent"};
    drawSideFindingFigure(cosine, [this] {
        RESUME_NEXT(Opposite = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Adjacent)));
        // The angle is taken back from the sides; without an adjacent side (a hypotenuse of 0,
        // or a right angle) the sides stand upright.
        if (Adjacent != 0) {
            takeAngleFromSides();
        } else {
            TriangleAngle = 90;
            drawUprightSide("adjacent", 150, 205);
        }
    });
    DrawExample(25, {{220, "Example.", true},
                     {240, "hypotenuse (c) = 1.3cm"},
                     {260, "angle (x) = 15" + DegreeSign},
                     {285, "Equation Editor.", true},
                     {305, "adjacent (b) = Cos(x / 57.3) " + Times + " c"}});

    beginWorking();
    drawSideFindingWorking(cosine);
}

void TriangleRatios::DrawOppositeByTangent() {
    const SideFindingDesign tangent{TangentColour,  "Tan",      Tangent,
                                    InverseTangent, "adjacent", "opposite"};
    drawSideFindingFigure(tangent, [] {});
    DrawExample(25, {{220, "Example.", true},
                     {240, "adjacent (b) = 45cm"},
                     {260, "angle (x) = 75" + DegreeSign},
                     {285, "Equation Editor.", true},
                     {305, "Opposite (a) = Tan(x / 57.3) " + Times + " b"}});

    beginWorking();
    drawSideFindingWorking(tangent);
}

void TriangleRatios::DrawTangentProperties() {
    setWorkingHeight(WorkingHeight);
    TriangleAngle = EnteredAngle;
    // The angle at C between CX and each tangent, 90 less the angle typed, with every figure;
    // d is worked from it as shown.
    const QString aText = FormatTypedDouble(ComplementOf(DecimalValue(TriangleAngle)));
    const double a = ShownNumber(aText);
    RESUME_NEXT(DrawCircle(0, CentreX, CentreY, DrawnRadius, 3));
    RESUME_NEXT(PrintTextWidth(420, 20, AngleSign + " = " + FormatTyped(TriangleAngle) + DegreeSign,
                               4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 40, "a = " + aText + DegreeSign, 1, 8, Bold));

    // C lies on the horizontal through X, drawn at D; the true distance d follows the radius.
    // Every angle the page takes keeps the sine of a at 0.25 or more.
    const float drawnDistance = ToSingle(DrawnRadius / Sine(a));
    const double distance = DecimalValue(TangentRadius) / Sine(a);
    // d is exact where Sin(a) is (1 at a = 90): the radius over it; and 0 for a radius of 0,
    // whatever Sin(a) is.
    std::optional<ExactDecimal> exactDistance;
    if (const std::optional<double> sine = ExactFunctionValue(InverseSine, a)) {
        exactDistance = ExactDecimal::Of(TangentRadius) * ExactDecimal::OfDecimal(1 / *sine);
    } else if (TangentRadius == 0) {
        exactDistance = ExactDecimal(0);
    }
    Hypotenuse = ToSingle(distance);
    // The radius and d stand at x 420, or right of the dotted line down from C and the arrowhead
    // of d's dimension where those would run through them or touch them.
    const auto clearOfC = [&](const QString& text) {
        constexpr int TextX = 420;
        constexpr int Clearance = 8;
        const double lineX = CentreX + double(drawnDistance);
        const bool crossed =
            lineX + Clearance > TextX && lineX - Clearance < TextX + MeasureText(text, 8, Bold);
        return crossed ? int(std::ceil(lineX)) + Clearance : TextX;
    };
    const QString radiusText = "Radius = " + FormatLengthTyped(TangentRadius);
    RESUME_NEXT(PrintTextWidth(clearOfC(radiusText), 230, radiusText, 2, 8, Bold));
    const StatedMeasure shownDistance = StatedLength(distance);
    const QString distanceText = "d = " + shownDistance.result;
    RESUME_NEXT(PrintTextWidth(clearOfC(distanceText), 255, distanceText, 12, 8, Bold));

    std::int16_t pointC = 0;
    RESUME_NEXT(DrawLine(SolidLine, CentreX, CentreY, 0, drawnDistance, 0, 8, ""));
    RESUME_NEXT(pointC = ToInt16(CurrentSurface().currentX()));

    // The upper radius to T1 and the tangent's run-on beyond it to P1.
    QPoint contact;
    QPoint upperEnd;
    RESUME_NEXT(DrawPolarLine(SolidLine, CentreX, CentreY, DrawnRadius, TriangleAngle, 2, False));
    RESUME_NEXT(contact = RoundedCurrentPoint());
    RESUME_NEXT(DrawPolarLine(SolidLine, contact.x(), contact.y(), TangentRunOn, TriangleAngle + 90,
                              15, False));
    RESUME_NEXT(upperEnd = RoundedCurrentPoint());

    // The angles at X and C above the line XC; the mark at X starts at 1 degree.
    const float arcRadius = DrawnRadius / 3;
    RESUME_NEXT(DrawAngleMark(CentreX, CentreY, arcRadius, 4, RadiansPerDegree,
                              TriangleAngle * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(155, 140, "+" + AngleSign, 4, 8, NotBold));
    RESUME_NEXT(DrawArc(pointC, CentreY, arcRadius, 1, (180 - a) * RadiansPerDegree,
                        180 * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(pointC - 20, 140, "+ a", 1, 8, NotBold));

    // The lower radius to T2 and the run-on to P2.
    QPoint lowerEnd;
    RESUME_NEXT(DrawPolarLine(SolidLine, CentreX, CentreY, DrawnRadius, -TriangleAngle, 2, False));
    RESUME_NEXT(contact = RoundedCurrentPoint());
    RESUME_NEXT(DrawPolarLine(SolidLine, contact.x(), contact.y(), TangentRunOn,
                              270 - TriangleAngle, 0, False));
    RESUME_NEXT(lowerEnd = RoundedCurrentPoint());

    // The angles below the line XC; an angle of 0 has no arc at X.
    if (TriangleAngle > 0) {
        RESUME_NEXT(DrawArc(CentreX, CentreY, arcRadius, 4, (a + 270) * RadiansPerDegree, 0));
    }
    RESUME_NEXT(PrintTextWidth(157, 148, "-" + AngleSign, 4, 8, NotBold));
    RESUME_NEXT(
        DrawArc(pointC, 152, arcRadius, 1, 180 * RadiansPerDegree, (a + 180) * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(pointC - 20, 148, "- a", 1, 8, NotBold));

    // The dimension of d below the figure.
    RESUME_NEXT(DrawLine(DotLine, CentreX, 153, 0, 0, 100, 8, ""));
    RESUME_NEXT(DrawLine(DotLine, pointC, 153, 0, 0, 100, 8, ""));
    std::int16_t dimensionY = 0;
    RESUME_NEXT(dimensionY = ToInt16(CurrentSurface().currentY()));
    RESUME_NEXT(DrawHorizontalDimension(CentreX, dimensionY, ToInt16(drawnDistance / 2 - 1), 12,
                                        "d", True, True));

    // The tangents from their run-on ends to C, over the run-on lines.
    for (const QPoint& end : {upperEnd, lowerEnd}) {
        RESUME_NEXT(
            DrawLine(SolidLine, end.x(), end.y(), -1, CentreX + drawnDistance, CentreY, 5, ""));
    }
    RESUME_NEXT(PrintTextWidth(130, 140, "X", 9, 10, Bold));
    RESUME_NEXT(PrintTextWidth(pointC + 20, 140, "C", 9, 10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 345, "Two tangent lines are drawn from point C", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 360, "The angles and line lengths either side of", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 375, "line X to C will always be equal.", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 80, "Increasing angle " + AngleSign, 4, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 95, "also increases d.", 4, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 305, Angle + " + angle a = 90" + DegreeSign, 4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 280, "a = 90 - " + AngleSign, 1, 8, Bold));
    RESUME_NEXT(PrintFractionAt(420, 340, 8, "d", 4, true, "Radius.", "Sin(a)", Bold));
    DrawExample(525, {{130, "Example.", true},
                      {150, "Radius (b) = 100cm"},
                      {170, "angle (a) = 45" + DegreeSign},
                      {195, "Equation Editor.", true},
                      {215, "distance (d) = b / Sin(a / 57.3)"}});

    // A radius shown in metres is first said in centimetres, on a row of its own above d.
    beginWorking();
    const int distanceRow = PrintChangeOfUnit(25, "Radius", TangentRadius) ? 60 : 25;
    RESUME_NEXT(PrintFractionAt(10, distanceRow, 8, "d", WorkingColour, true,
                                TypedCentimetres(TangentRadius), "Sin(" + aText + ")", NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), distanceRow,
                             SideSign(exactDistance, shownDistance) + shownDistance.working));
}

} // namespace quorinth
