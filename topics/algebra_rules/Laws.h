#pragma once

// The "LAWS" topic window: the associative, commutative and distributive laws of arithmetic on
// three numbers a, b and c, one page each, with the failures of the first two for subtraction and
// division. Every result reads "?" until "Show calculations." fills the results in for one drawing.

#include "frame/TopicWindow.h"

namespace quorinth {

class Laws : public TopicWindow {
    Q_OBJECT

public:
    Laws();

private:
    // a, b and c are set when the window is loaded, not at every set-up.
    void setDefaults() override {}
    void prepareOnLoad() override;

    // The page drawers.
    void DrawAssociativeLaws();
    void DrawNonAssociativeLaws();
    void DrawCommutativeLaws();
    void DrawNonCommutativeLaws();
    void DrawDistributiveLaws();

    // The variable lines at the top right, in the page's colour.
    void drawVariables(std::int32_t colour) const;

    float VarA = 0;
    float VarB = 0;
    float VarC = 0;
};

} // namespace quorinth
