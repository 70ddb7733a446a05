#pragma once

// The "ALGEBRA 1" topic window of the contents: like and unlike terms, changing the signs,
// formula transformation and four examples of adding and subtracting terms, each with its working
// for the calculations window.

#include "topics/algebra_equations/Algebra1Pages.h"

namespace quorinth {

class Algebra1Maths : public Algebra1Pages {
    Q_OBJECT

public:
    Algebra1Maths();

    // The pages, in contents order.
    enum Page {
        LikeTermsPage = 0,
        UnlikeTermsPage = 1,
        ChangingSignsPage = 2,
        FormulaTransformationPage = 3,
        AdditionPage = 4,
        SubtractionPage = 5,
        AdditionSubtractionPage = 6,
        SubtractionAdditionPage = 7,
    };
};

} // namespace quorinth
