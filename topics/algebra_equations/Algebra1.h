#pragma once

// The older, five-page "ALGEBRA 1" window: the formula transformation and the four terms pages of
// the Algebra 1 window. No contents node or menu opens it; it always shows its page 0, and its
// working leaves the cancelled values unstruck and stands a little higher on the terms pages.

#include "topics/algebra_equations/Algebra1Pages.h"

namespace quorinth {

class Algebra1 : public Algebra1Pages {
    Q_OBJECT

public:
    Algebra1();

    // The pages.
    enum Page {
        FormulaTransformationPage = 0,
        AdditionPage = 1,
        SubtractionPage = 2,
        AdditionSubtractionPage = 3,
        SubtractionAdditionPage = 4,
    };
};

} // namespace quorinth
