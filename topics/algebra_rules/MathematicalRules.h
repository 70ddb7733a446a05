#pragma once

// The "MATHEMATICAL RULES" topic window: the sign rules of multiplication and division, the
// identity laws of addition and multiplication, the additive and multiplicative inverses, and
// inequalities on a number line. Each page withholds its results ("?", x or n) until "Show
// calculations." draws it once with them filled in; the next drawing of any kind leaves them out.

#include "frame/TopicWindow.h"

namespace quorinth {

class MathematicalRules : public TopicWindow {
    Q_OBJECT

public:
    MathematicalRules();

    // The pages, in contents order.
    enum Page {
        SignRulesPage = 0,
        AdditionIdentityPage = 1,
        MultiplicationIdentityPage = 2,
        InverseAdditionPage = 3,
        InverseMultiplicationPage = 4,
        InequalitiesPage = 5,
    };

    // The magnitude the inequalities page allows its values, so that the number line shows them.
    static constexpr double InequalityLimit = 100;

private:
    // The values are set when the window is loaded, not at every set-up.
    void setDefaults() override {}
    void prepareOnLoad() override;

    // The page drawers.
    void DrawSignRules();
    void DrawAdditionIdentity();
    void DrawMultiplicationIdentity();
    void DrawInverseAddition();
    void DrawInverseMultiplication();
    void DrawInequalities();

    // The number line of the inequalities page with the markers of both values.
    void drawNumberLine() const;

    // Shared between pages: a and b on pages 0 and 5, x on pages 1 and 3, n on pages 2 and 4.
    float NumberA = 0;
    float NumberB = 0;
    float NumberX = 0;
    float NumberN = 0;
};

} // namespace quorinth
