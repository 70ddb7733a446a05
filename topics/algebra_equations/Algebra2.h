#pragma once

// The "ALGEBRA 2" topic window: multiplying terms, dividing terms with cancelling, and the product
// and the quotient of two algebraic fractions. Each page draws its lesson in letters on the
// picture and the same working with the user's values on Calcbox, for the calculations window;
// a, b and c are 2, 4 and 6 again at every set-up.

#include "frame/TopicWindow.h"

namespace quorinth {

class Algebra2 : public TopicWindow {
    Q_OBJECT

public:
    Algebra2();

    // The pages, in contents order.
    enum Page {
        MultiplicationPage = 0,
        DivisionPage = 1,
        MultiplicationDivisionPage = 2,
        FurtherDivisionPage = 3,
    };

private:
    void setDefaults() override;

    // The page drawers.
    void DrawAlgebraMultiplication();
    void DrawAlgebraDivision();
    void DrawAlgebraMultiplicationDivision();
    void DrawFurtherAlgebraDivision();

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float VarA = 0;
    float VarB = 0;
    float VarC = 0;
};

} // namespace quorinth
