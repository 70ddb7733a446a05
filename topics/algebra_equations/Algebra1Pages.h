#pragma once

// The pages the two "ALGEBRA 1" windows share: combining like and unlike terms, changing the signs
// when brackets are removed, transposing the formula of a rectangle's area, and the addition and
// subtraction of terms. Each page draws its lesson in letters on the picture and the same working
// with the user's values on Calcbox, for the calculations window. A window built on these pages
// lists the drawings it shows, in page order, and how its working is drawn; the values a, b, c and
// d are 9, 6, 2 and 3 again at every set-up.

#include "frame/TopicWindow.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorinth {

class Algebra1Pages : public TopicWindow {
    Q_OBJECT

public:
    // The drawings a page can show.
    enum class Drawing {
        LikeTerms,
        UnlikeTerms,
        ChangingSigns,
        FormulaTransformation,
        Addition,
        Subtraction,
        AdditionSubtraction,
        SubtractionAddition,
    };

    // How a window draws its working: the height Calcbox is given on the terms pages, and whether
    // the formula transformation strikes its cancelled values through.
    struct WorkingStyle {
        int termsHeight = 134;
        bool strikesCancelled = true;
    };

protected:
    // The window of that name (its slot, when no contents chapter serves it) showing the drawings
    // as its pages 0, 1, ….
    Algebra1Pages(const QString& name, std::optional<std::int16_t> slot,
                  const std::vector<Drawing>& drawings, WorkingStyle style);

private:
    void setDefaults() override;

    // The page table's row of a drawing.
    PageDesign row(Drawing drawing);
    // A value shown as a rounded decimal; any number is taken.
    static PageValue variable(const QString& name, float& value);
    // A side shown as a length and held to at most 9 in magnitude with the range message.
    static PageValue side(const QString& name, float& value);

    // The like terms and signs pages (LikeTermsPages.cpp).
    void DrawCombiningLikeTerms();
    void DrawCombiningUnlikeTerms();
    void DrawChangingSigns();
    void DrawBracketRulesPanel();

    // The formula transformation page (FormulaTransformationPage.cpp).
    void DrawFormulaTransformation();

    // The terms pages (TermsPages.cpp): one layout, driven by each page's example.
    struct TermsExample;
    void DrawAlgebraAddition();
    void DrawAlgebraSubtraction();
    void DrawAlgebraAdditionSubtraction();
    void DrawAlgebraSubtractionAddition();
    void drawTerms(const TermsExample& example);

    WorkingStyle style_;

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float VarA = 0;
    float VarB = 0;
    float VarC = 0;
    float VarD = 0;
};

} // namespace quorinth
