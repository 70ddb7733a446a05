#pragma once

// The "LINEAR EQUATIONS" topic window: four one-step equations solved for x with the user's n1
// and Result, and three equations of random whole numbers 1 to 9, new at every drawing, each
// worked step by step to the answer for x.

#include "frame/TopicWindow.h"

#include <array>
#include <cstdint>

namespace quorinth {

class LinearEquations : public TopicWindow {
    Q_OBJECT

public:
    LinearEquations();

    // The pages, in contents order.
    enum Page {
        ProductPage = 0,          // n1x = Result
        SumPage = 1,              // x + n1 = Result
        DifferencePage = 2,       // x - n1 = Result
        QuotientPage = 3,         // x ÷ n1 = Result
        MovingTermsPage = 4,      // n1x + n2 = n3x - n4
        ClearingFractionPage = 5, // n1x - x ÷ n2 = n3
        CommonMultiplePage = 6,   // x ÷ n1 = n2 ÷ n3
    };

    // A random page redraws its pass at most this many times until its numbers suit it.
    static constexpr int MaxPasses = 1000;

private:
    using RandomValues = std::array<std::int32_t, 4>;

    void setDefaults() override;
    // "New Values" redraws the page with new numbers; "Equation Editor" shows the editor.
    void triggerClicked(int page, int index) override;

    // The header line of the simple pages; hands back the texts of n1 and the Result.
    void DrawEquationHeader(QString& n1Text, QString& resultText);
    // Prints the heading of the random pages and draws four whole numbers 1 to 9.
    RandomValues DrawRandomValues();
    // Clears the picture, draws the dividers and DrawRandomValues, pass after pass until the
    // numbers suit the page or MaxPasses have been drawn; then mend makes the last numbers suit.
    template <typename Suits, typename Mend>
    RandomValues drawSuitingValues(std::int16_t top, std::int16_t bottom, std::int32_t colour,
                                   Suits suits, Mend mend);

    // The page drawers (LinearEquationsPages.cpp); x + n1 and x - n1 share one layout.
    struct OneStep;
    void drawOneStep(const OneStep& equation);
    void DrawEquation1();
    void DrawEquation2();
    void DrawEquation3();
    void DrawEquation4();
    void DrawEquation5();
    void DrawEquation6();
    void DrawEquation7();

    // The simple pages' values; every Proc_1 puts them back to 5 and 2.
    std::int16_t EquationN1 = 0;
    std::int16_t EquationResult = 0;
};

} // namespace quorinth
