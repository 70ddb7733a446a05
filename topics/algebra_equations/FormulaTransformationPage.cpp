// The formula transformation page of the Algebra 1 windows: the area of a rectangle, c = a × b,
// transposed to make c and then b the subject, with the working on Calcbox striking the cancelled
// values through.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Theory.h"
#include "topics/algebra_equations/Algebra1Pages.h"

#include <QStringList>
#include <optional>

namespace quorinth {

namespace {

constexpr bool WithEquals = true;
constexpr bool WithoutEquals = false;

// Calcbox's height at the base size, in pixels.
constexpr int FormulaWorkingHeight = 300;

// The colours of the working and of the strokes through its cancelled values.
constexpr std::int32_t WorkingColour = 9;
constexpr std::int32_t StrokeColour = 12;
// A stroke rises this many units across the value it strikes.
constexpr float StrokeRise = 10;
// The working's text size.
constexpr int WorkingSize = 8;

void Text(int x, int y, const QString& text, std::int32_t colour, int size, bool bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// A piece of a row 'gap' units right of where the last one ended.
void Follow(int gap, int y, const QString& text, std::int32_t colour, int size, bool bold) {
    RESUME_NEXT(PrintTextWidth(RightOfLast(gap), y, text, colour, size, bold));
}

// A comment beside a step.
void Comment(int y, const QString& text) {
    Text(275, y, text, 0, 8, NotBold);
}

// The step numbers "1)." to "count)." at x 50, one every 30 units from y.
void StepNumbers(int y, int count) {
    for (int step = 1; step <= count; ++step) {
        Text(50, y + 30 * (step - 1), FormatWhole(step) + ").", 8, 8, NotBold);
    }
}

// Where a fraction of the working from (x, y) prints its numerator and its denominator.
FractionPlaces WorkingFractionPlaces(int x, int y, const QString& label, const QString& numerator,
                                     const QString& denominator) {
    return PlacesInFraction(ToInt16(x), ToInt16(y), WorkingSize, label, False, numerator,
                            denominator, NotBold);
}

// A stroke that cancels a value of the working printed from `place`, after `before` in its text:
// measured on the value's figures as the face draws them, it rises across their middle from their
// left to their right, whatever their count and the scale.
void StrikeThrough(QPoint place, const QString& before, const QString& value) {
    SkipFailure([&] {
        const QRectF ink = InkOfPart(place.x(), place.y(), before, value, WorkingSize, NotBold);
        if (!ink.isEmpty()) {
            DrawSegment(float(ink.left()), float(ink.center().y() + StrokeRise / 2),
                        float(ink.width()), StrokeRise, StrokeColour);
        }
    });
}

// A number as written, read exactly: its figures as a whole number and its count of decimals.
struct WrittenDecimal {
    __int128 figures = 0;
    int places = 0;
};

// The exact magnitude a plain decimal text spells ("(-0.0334)", "2.675", ".5"); none for a text
// in exponent form or a word.
std::optional<WrittenDecimal> ReadExactly(const QString& text) {
    WrittenDecimal decimal;
    bool afterPoint = false;
    for (const QChar c : text) {
        if (c == u'.') {
            afterPoint = true;
        } else if (c.isDigit()) {
            if (__builtin_mul_overflow(decimal.figures, 10, &decimal.figures)) {
                return std::nullopt;
            }
            decimal.figures += c.digitValue();
            decimal.places += afterPoint ? 1 : 0;
        } else if (c != u'(' && c != u')' && c != u'-') {
            return std::nullopt;
        }
    }
    return decimal;
}

// n × 10^power, false when it does not fit.
bool ScaledBy(__int128 n, int power, __int128& scaled) {
    scaled = n;
    for (int step = 0; step < power; ++step) {
        if (__builtin_mul_overflow(scaled, 10, &scaled)) {
            return false;
        }
    }
    return true;
}

// Whether product ÷ divisor, rounded half away from zero to the places the quotient's text shows,
// gives that text back: the magnitudes, in whole numbers, (2q - 1)·d·10^p ≤ 2·c·10^(d's places +
// q's places) < (2q + 1)·d·10^p, where p is the product's places. A divisor of 0 divides nothing
// and holds; figures too many to work with do not.
bool DividesBackTo(const WrittenDecimal& product, const WrittenDecimal& divisor,
                   const WrittenDecimal& quotient) {
    if (divisor.figures == 0) {
        return true;
    }
    __int128 scaledProduct = 0;
    __int128 scaledDivisor = 0;
    __int128 low = 0;
    __int128 high = 0;
    return ScaledBy(2 * product.figures, divisor.places + quotient.places, scaledProduct) &&
           ScaledBy(divisor.figures, product.places, scaledDivisor) &&
           !__builtin_mul_overflow(2 * quotient.figures - 1, scaledDivisor, &low) &&
           !__builtin_mul_overflow(2 * quotient.figures + 1, scaledDivisor, &high) &&
           low <= scaledProduct && scaledProduct < high;
}

// Whether the product of the two sides as written has at most the fifteen figures a double
// writes back exactly.
bool ProductFitsFifteenFigures(const WrittenDecimal& a, const WrittenDecimal& b) {
    constexpr __int128 FifteenFigures = 1'000'000'000'000'000;
    __int128 product = 0;
    return !__builtin_mul_overflow(a.figures, b.figures, &product) && product < FifteenFigures;
}

// The area a × b as the working writes it: the exact product wherever its figures fit (in the
// page's form where that is exact, 22.50), so that every line that rewrites a × b as c holds; past
// that as the page writes a worked value, else with the fewest decimals that still give each side
// back as typed when the area is divided by the other, up to every decimal of the exact product.
QString AreaText(const QString& sideA, const QString& sideB, double area) {
    const std::optional<WrittenDecimal> a = ReadExactly(sideA);
    const std::optional<WrittenDecimal> b = ReadExactly(sideB);
    const WorkedValue worked = Worked(area);
    if (!a || !b || !worked.value) {
        return worked.exactText(FormatValueDouble);
    }
    if (ProductFitsFifteenFigures(*a, *b)) {
        const QString exact = DecimalText(area, 0, a->places + b->places);
        const QString pageForm = FormatValueDouble(area);
        return ShownNumber(pageForm) == ShownNumber(exact) ? pageForm : exact;
    }
    QStringList candidates = {FormatValueDouble(area)};
    for (int places = 3; places < a->places + b->places; ++places) {
        candidates << DecimalText(area, 0, places);
    }
    for (const QString& candidate : candidates) {
        const std::optional<WrittenDecimal> c = ReadExactly(candidate);
        if (c && DividesBackTo(*c, *b, *a) && DividesBackTo(*c, *a, *b)) {
            return candidate;
        }
    }
    return DecimalText(area, 0, a->places + b->places);
}

// The area as the working ends with it, in its unit: as the working writes it and then, where the
// picture shows it rounded, as the picture shows it: "0.75625cm² ≈ 0.76cm²", "54cm²".
QString AreaAsShown(const QString& worked, const QString& shown) {
    const QString inItsUnit = worked + "cm" + Squared;
    return inItsUnit == shown ? shown : inItsUnit + " " + NearlyEquals + " " + shown;
}

} // namespace

void Algebra1Pages::DrawFormulaTransformation() {
    RESUME_NEXT(CalcForm::instance().setCaption(caption()));
    RESUME_NEXT(Theory::instance().setCaption(caption()));
    setWorkingHeight(FormulaWorkingHeight);
    const double area = DecimalValue(VarA) * DecimalValue(VarB);
    const QString shownArea = Worked(area).exactText(FormatLengthDouble) + Squared;
    const QString areaText = "Area c = " + shownArea;
    const QString sideA = "Side a = " + FormatLengthTyped(VarA);
    const QString sideB = "Side b = " + FormatLengthTyped(VarB);
    // b = c / a gives no b while a is 0: that line names no value of b.
    const QString sideBFromArea = VarA == 0 ? "Side b: " + UndefinedResult + ", as a is 0" : sideB;

    // Example 1: c made the subject.
    Text(270, 25, "Area of rectangle c = length side a" + SpacedTimes + "length side b", 0, 8,
         Bold);
    StepNumbers(32, 5);
    Text(20, 5, "Example 1. Transpose the formula to make c the subject.", 1, 8, Bold);
    RESUME_NEXT(PrintFractionAt(100, 30, 10, "a", 12, WithEquals, "c", "b", Bold));
    for (const auto& entry : {std::tuple{60, 9, "Multiply L.H.S and R.H.S by b."},
                              std::tuple{90, 2, "Cancel variables b on R.H.S."}}) {
        const auto& y = std::get<0>(entry);
        const auto& colour = std::get<1>(entry);
        const auto& comment = std::get<2>(entry);
        Text(100, y, "a" + SpacedTimes + "b = ", colour, 10, Bold);
        RESUME_NEXT(
            PrintFractionAt(RightOfLast(0), y, 10, "", colour, WithoutEquals, "c", "b", Bold));
        Follow(10, y, Times + " b", colour, 10, Bold);
        Comment(y, comment);
    }
    Text(100, 120, "a" + SpacedTimes + "b = c", 5, 10, Bold);
    Comment(120, "Rewrite with the subject on the L.H.S.");
    Text(100, 150, "c = a" + SpacedTimes + "b", 1, 10, Bold);
    Text(275, 150, areaText, 1, 8, NotBold);
    Follow(20, 150, sideA, 8, 8, NotBold);
    Follow(20, 150, sideB, 8, 8, NotBold);
    RESUME_NEXT(DrawDivider(170, 2));

    // Example 2: b made the subject.
    StepNumbers(212, 3);
    Text(20, 175, "Example 2. Now to make b the subject.", 4, 8, Bold);
    Text(100, 210, "a" + SpacedTimes + "b = c", 5, 10, Bold);
    Comment(210, "From line 4. above.");
    RESUME_NEXT(
        PrintFractionAt(92, 240, 10, "", 3, WithoutEquals, "a" + SpacedTimes + "b", "a", Bold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(10), 240, 10, "", 3, WithEquals, "c", "a", Bold));
    Comment(240, "Divide L.H.S and R.H.S by a and cancel.");
    RESUME_NEXT(PrintFractionAt(100, 270, 10, "b", 4, WithEquals, "c", "a", Bold));
    Text(275, 270, sideBFromArea, 4, 8, NotBold);
    Follow(20, 270, areaText, 8, 8, NotBold);
    Follow(20, 270, sideA, 8, 8, NotBold);

    beginWorking();
    // The sides as typed; the area is a result, written with the figures its divisions need.
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = AreaText(A, B, area);
    const QString product = A + SpacedTimes + B;
    const auto working = [](int y, const QString& text) {
        Text(10, y, text, WorkingColour, 8, NotBold);
    };
    const auto fraction = [](int x, int y, const QString& label, bool equals,
                             const QString& numerator, const QString& denominator) {
        return PrintFractionAt(x, y, 8, label, WorkingColour, equals, numerator, denominator,
                               NotBold);
    };

    // A line that divides by a side of 0 says that what it divides does not exist, after the
    // line's last text and before any stroke moves the current point.
    const auto undefinedFor = [](float side, const QString& name, int y) {
        if (side == 0) {
            Follow(10, y, UndefinedResult + ", as " + name + " is 0", StrokeColour, 8, NotBold);
        }
    };

    RESUME_NEXT(fraction(10, 30, "1).  " + A, WithEquals, C, B));
    undefinedFor(VarB, "b", 30);
    working(60, "2).  " + product + " = ");
    RESUME_NEXT(fraction(RightOfLast(0), 60, "", WithoutEquals, C, B));
    Follow(10, 60, Times + " " + B, WorkingColour, 8, NotBold);
    undefinedFor(VarB, "b", 60);
    working(90, "3).  " + product + " = ");
    // Step 3 cancels b: in the fraction's denominator and after it.
    SkipFailure([&] {
        const std::int16_t textEnd = RightOfLast(0);
        const std::int16_t fractionEnd = fraction(textEnd, 90, "", WithoutEquals, C, B);
        const QPoint timesB(fractionEnd + 10, 90);
        Text(timesB.x(), timesB.y(), Times + " " + B, WorkingColour, WorkingSize, NotBold);
        undefinedFor(VarB, "b", 90);
        if (style_.strikesCancelled) {
            StrikeThrough(WorkingFractionPlaces(textEnd, 90, "", C, B).denominator, "", B);
            StrikeThrough(timesB, Times + " ", B);
        }
    });
    working(120, "4).  " + product + " = " + C);
    working(150, "5).  " + C + " = " + product);
    Follow(20, 150, "Area c = " + AreaAsShown(C, shownArea), WorkingColour, 8, NotBold);
    RESUME_NEXT(DrawLine(0, 10, 180, 0, 390, 0, StrokeColour, ""));

    working(190, "1).  " + product + " = " + C);
    // Step 2 cancels a: in the first fraction's numerator and denominator.
    RESUME_NEXT(fraction(10, 220, "2).  ", WithoutEquals, product, A));
    SkipFailure([&] {
        fraction(RightOfLast(10), 220, "", WithEquals, C, A);
        undefinedFor(VarA, "a", 220);
        if (style_.strikesCancelled) {
            const FractionPlaces places = WorkingFractionPlaces(10, 220, "2).  ", product, A);
            StrikeThrough(places.numerator, "", A);
            StrikeThrough(places.denominator, "", A);
        }
    });
    RESUME_NEXT(fraction(10, 250, "3).   " + B, WithEquals, C, A));
    undefinedFor(VarA, "a", 250);
}

} // namespace quorinth
