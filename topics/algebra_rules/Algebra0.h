#pragma once

// The "ALGEBRA 0" topic window: first steps in algebra on eight pages, from the perimeter and area
// of a rectangle and a balance of two expressions to the notation rules, the order of operations,
// simple equations and like terms. Its working shows inside the picture: "Show calculations."
// redraws the window with the working added (the rules page).

#include "frame/TopicWindow.h"
#include "topics/algebra_rules/AlgebraRulesPage.h"

#include <cstdint>
#include <initializer_list>

namespace quorinth {

class Algebra0 : public TopicWindow {
    Q_OBJECT

public:
    // The pages, in contents order.
    enum Page {
        SimplestAlgebraPage = 0,
        BalancingEquationPage = 1,
        AlgebraRulesPage = 2,
        OrderOfOperationsPage = 3,
        AddSubtractEquationsPage = 4,
        MultiplyDivideEquationsPage = 5,
        LikeTermsPage = 6,
        ComplexEquationPage = 7,
    };

    // The number of rules the rules page shows, RuleNumber 0 to 11.
    static constexpr std::int16_t RuleCount = AlgebraRuleCount;

    Algebra0();

    // The index of the last rule the rules page shows; only "Next Example" changes it, and it
    // lasts for the whole run.
    std::int16_t ruleNumber() const { return RuleNumber; }

private:
    // Each page sets up only its own values (its row's defaults), so there is nothing here.
    void setDefaults() override {}
    void triggerClicked(int page, int index) override;

    // A page's defaults of N1, N2, … in order; the others stay as they are.
    void setNumbers(std::initializer_list<float> defaults);
    void nextExample();

    // The page drawers (Algebra0Pages.cpp).
    void DrawSimplestAlgebra();
    void DrawBalancingEquation();
    void DrawBalance(float tilt, const QString& leftText, const QString& rightText);
    void DrawBalancePan(std::int16_t x, std::int16_t y, const QString& text);
    void DrawOrderOfOperations();
    void DrawAddSubtractEquations();
    void DrawMultiplyDivideEquations();
    void DrawLikeTerms();
    void DrawComplexEquation();

    // The page values. They outlive the closing of the window; a page's Proc_1 sets only its own.
    float RectWidth = 0;  // page 0: a, in centimetres
    float RectHeight = 0; // page 0: b, in centimetres
    float N1 = 0;         // N1 to N8: pages 1, 4, 5 and 7
    float N2 = 0;
    float N3 = 0;
    float N4 = 0;
    float N5 = 0;
    float N6 = 0;
    float N7 = 0;
    float N8 = 0;
    float VarA = 0; // page 2: a and b; page 3: its random A and B
    float VarB = 0;
    float OrderC = 0; // page 3: its random C, D and E
    float OrderD = 0;
    std::int16_t OrderE = 0;
    std::int16_t RuleNumber = 0;
};

} // namespace quorinth
