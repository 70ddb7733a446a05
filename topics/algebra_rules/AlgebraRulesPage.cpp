#include "topics/algebra_rules/AlgebraRulesPage.h"

#include "platform/core/Errors.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <iterator>
#include <vector>

namespace quorinth {

namespace {

constexpr std::int32_t LabelColour = 9;
constexpr std::int32_t NotationColour = 5;
constexpr std::int32_t WorkingColour = 12;

const QString Times = QStringLiteral(" \u00D7 ");

// The sizes a row's working is drawn in: the usual size where it fits the row, else the largest
// smaller one at which it does, so that values of many figures stay inside the picture.
constexpr int WorkingSizes[] = {8, 7, 6};

// One rule's row: its number label, then the notation and the working, each piece placed a gap
// right of where the piece before it ended. The working is drawn last, all of it in one size, and
// ends before rightLimit.
class RuleRow {
public:
    RuleRow(int rule, int y, bool withWorking, int rightLimit)
        : y_(y), withWorking_(withWorking), rightLimit_(rightLimit) {
        RESUME_NEXT(PrintTextWidth(rule < 10 ? 20 : 10, y, QString("%1.)").arg(rule), LabelColour,
                                   10, Bold));
    }

    int y() const { return y_; }
    bool withWorking() const { return withWorking_; }

    // A piece of the notation in size 10 bold.
    void notation(const QString& text, int gap = 10) const {
        RESUME_NEXT(PrintTextWidth(RightOfLast(gap), y_, text, NotationColour, 10, Bold));
    }

    // A small piece of the notation (an exponent, a root index), size 8, at its own height.
    // Returns the x it starts at.
    int small(const QString& text, int gap, int y, bool bold = NotBold) const {
        int x = 0;
        RESUME_NEXT(x = RightOfLast(gap); PrintTextWidth(x, y, text, NotationColour, 8, bold));
        return x;
    }

    // A piece of the working, shown only with the working; drawn by drawWorking.
    void working(const QString& text, int gap = 10) {
        if (withWorking_) {
            working_.push_back({text, gap});
        }
    }

    // The working's pieces after the notation, in the largest of WorkingSizes at which they end
    // before the row's limit (the smallest where none does).
    void drawWorking() const {
        if (working_.empty()) {
            return;
        }
        SkipFailure([&] {
            const int start = RightOfLast(0);
            const int* size = std::begin(WorkingSizes);
            while (size + 1 != std::end(WorkingSizes) && start + widthAt(*size) > rightLimit_) {
                ++size;
            }
            for (const Piece& piece : working_) {
                RESUME_NEXT(PrintTextWidth(RightOfLast(piece.gap), y_, piece.text, WorkingColour,
                                           *size, NotBold));
            }
        });
    }

private:
    struct Piece {
        QString text;
        int gap;
    };

    // The width of the working with its gaps, in the size given.
    int widthAt(int size) const {
        int width = 0;
        for (const Piece& piece : working_) {
            width += piece.gap + MeasureText(piece.text, size, NotBold);
        }
        return width;
    }

    int y_;
    bool withWorking_;
    int rightLimit_;
    std::vector<Piece> working_;
};

// Rule 12's working terms from (x, y), joined by blanks, fitted before the picture's right edge:
// smaller on one line, or in the usual size on the lines below.
void PrintWrappedWorking(int x, int y, const QStringList& terms) {
    RESUME_NEXT(PrintFittedPieces(x, y, terms, WorkingColour, 8, NotBold, PictureTextLimit(),
                                  {.size = 8, .step = 12}));
}

// The rows of the rules, from the top.
constexpr int RuleRows[AlgebraRuleCount] = {20, 40, 65, 90, 110, 130, 150, 170, 195, 220, 240, 260};

// The rules work exactly from the decimals a and b stand for, as typed.
void DrawRule(int rule, RuleRow& row, float typedA, float typedB) {
    const QString A = FormatTyped(typedA);
    const QString B = FormatTyped(typedB);
    const ExactDecimal a = ExactDecimal::Of(typedA);
    const ExactDecimal b = ExactDecimal::Of(typedB);
    const auto result = [](const ExactDecimal& value) { return " = " + ResultText(value); };
    switch (rule) {
    case 1:
        row.notation("a = 1" + Times + "a = 1a");
        row.working("= 1" + Times + A);
        row.working("= " + A);
        break;
    case 2:
        row.notation("-a = -1" + Times + "a = -1a");
        row.working("= -1" + Times + A);
        // -a of 0 is 0, not a zero with a sign.
        row.working(typedA == 0 ? QStringLiteral("= 0") : "= -" + A);
        break;
    case 3:
        RESUME_NEXT(PrintFractionAt(RightOfLast(1), row.y(), 10, "", NotationColour, false, "a",
                                    "2", Bold));
        row.notation(QStringLiteral("= a \u00F7 2 = .5") + Times + "a");
        row.working("= .5" + Times + A + " = " + ResultText(ExactDecimal::Quotient(a, 2)));
        break;
    case 4:
        row.notation("ab = a" + Times + "b");
        row.working("= " + A + Times + B + result(a * b));
        break;
    case 5:
        row.notation("a");
        row.small("4", 1, row.y());
        row.notation("= a" + Times + "a" + Times + "a" + Times + "a");
        row.working("= " + A + Times + A + Times + A + Times + A + result(a * a * a * a));
        break;
    case 6:
        row.notation("a" + Squared + " = a" + Times + "a");
        row.working("= " + A + Times + A + result(a * a));
        break;
    case 7:
        row.notation("(2a)" + Squared + " = 2a" + Times + "2a = 2" + Times + "2" + Times + "a" +
                     Times + "a");
        row.working("= 2" + Times + "2" + Times + A + Times + A + result(4 * a * a));
        break;
    case 8:
        row.notation("3ab" + Squared + " = 3" + Times + "ab" + Squared + " = ab" + Squared +
                     " + ab" + Squared + " + ab" + Squared + " = 3" + Times + "a" + Times + "b" +
                     Times + "b");
        row.working("= 3" + Times + A + Times + B + Times + B + result(3 * a * b * b));
        break;
    case 9: {
        row.notation("a");
        row.small(QStringLiteral("\u00BC"), 1, 191);
        row.small("=", 10, 195, Bold);
        const int indexX = row.small("4", 5, 188);
        SkipFailure([&] {
            // The root's index stands in the sign's crook, clear of its rising stroke.
            const QRectF index = InkOfPart(indexX, 188, "", "4", 8, NotBold);
            const std::int16_t rootX = RightOfLast(-10);
            std::int16_t bold = True;
            PrintSquareRoot(ToInt16(rootX + SquareRootShiftClearOf(index, rootX, ToInt16(row.y()),
                                                                   10, "", False, Bold)),
                            ToInt16(row.y()), 10, "", NotationColour, False, "a", bold);
        });
        // A negative number has no real fourth root: said in words.
        row.working(typedA >= 0
                        ? "= " + ResultText(std::pow(DecimalValue(typedA), 0.25))
                        : "= " + UndefinedResult + ": a negative number has no real fourth root.",
                    15);
        break;
    }
    case 10:
        row.notation("2a = 2" + Times + "a = a + a");
        row.working("= 2" + Times + A + " = " + A + " + " + A + result(2 * a));
        break;
    case 11:
        row.notation("3a" + Squared + " = 3" + Times + "a" + Squared + " = 3" + Times + "a" +
                     Times + "a = a" + Squared + " + a" + Squared + " + a" + Squared);
        row.working("= " + A + Squared + " + " + A + Squared + " + " + A + Squared +
                    result(3 * a * a));
        break;
    case 12: {
        row.notation("5ab = 5" + Times + "a" + Times + "b = ab + ab + ab + ab + ab");
        if (row.withWorking()) {
            // Always from the same place, below the notation, whatever its width.
            QStringList terms{"= " + A + Times + B};
            for (int term = 2; term <= 5; ++term) {
                terms << "+ " + A + Times + B;
            }
            PrintWrappedWorking(270, 275, terms << result(5 * a * b).trimmed());
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void DrawAlgebraRules(std::int32_t lastRule, float a, float b, bool withWorking) {
    constexpr std::int32_t DefinitionColour = 6;
    RESUME_NEXT(PrintTextWidth(20, 278, "Numbers are constants or fixed amounts.", DefinitionColour,
                               8, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 290, "Letters or alpha characters represent variables.",
                               DefinitionColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 302, "Substitution is replacing variables with values.",
                               DefinitionColour, 8, NotBold));

    constexpr int VariablesX = 550;
    // A value of many figures draws its line smaller so that it ends inside the picture.
    const auto variable = [](int y, const QString& line, std::int32_t colour) {
        RESUME_NEXT(PrintFittedPieces(VariablesX, y, line.split(' '), colour, 8, Bold,
                                      PictureTextLimit(), {.size = SmallestFittedSize, .step = 8}));
    };
    variable(20, "Variable a = " + FormatTyped(a), 2);
    variable(40, "Variable b = " + FormatTyped(b), 1);

    int pictureRight = 0;
    RESUME_NEXT(pictureRight = PictureTextLimit());
    for (int rule = 1; rule <= AlgebraRuleCount && lastRule >= rule - 1; ++rule) {
        const int y = RuleRows[rule - 1];
        // The working of the rows of the variable lines ends before them.
        const bool besideVariables = y == 20 || y == 40;
        RuleRow row(rule, y, withWorking, besideVariables ? VariablesX - 10 : pictureRight);
        DrawRule(rule, row, a, b);
        row.drawWorking();
    }
}

} // namespace quorinth
