#pragma once

// The "SIMPLIFYING" topic window: removing the brackets of three expressions step by step and
// factorising three more, each with its value for the user's a, b and c. "Show calculations."
// draws the page once with every step written out a second time, the user's values in place of
// the letters; the next drawing of any kind leaves them out.

#include "frame/TopicWindow.h"

namespace quorinth {

class Simplifying : public TopicWindow {
    Q_OBJECT

public:
    Simplifying();

    // The pages, in contents order.
    enum Page {
        Brackets1Page = 0,
        Brackets2Page = 1,
        Brackets3Page = 2,
        Factorising1Page = 3,
        Factorising2Page = 4,
        Factorising3Page = 5,
    };

private:
    // a, b and c are set when the window is loaded, not at every set-up.
    void setDefaults() override {}
    void prepareOnLoad() override;

    // The page drawers.
    void DrawBrackets1();
    void DrawBrackets2();
    void DrawBrackets3();
    void DrawBracketRules();
    void DrawFactorising1();
    void DrawFactorising2();
    void DrawFactorising3();

    float VarA = 0;
    float VarB = 0;
    float VarC = 0;
};

} // namespace quorinth
