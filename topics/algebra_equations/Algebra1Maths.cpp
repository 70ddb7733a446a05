/*
 * Builds the contents' eight-page algebra window on Algebra1Pages. It has no slot, lifts its terms
 * working to height 134 and strikes through cancelled values.
 */
#include "topics/algebra_equations/Algebra1Maths.h"

namespace quorinth {

Algebra1Maths::Algebra1Maths()
    : Algebra1Pages("Algebra1Maths", std::nullopt,
                    {Drawing::LikeTerms, Drawing::UnlikeTerms, Drawing::ChangingSigns,
                     Drawing::FormulaTransformation, Drawing::Addition, Drawing::Subtraction,
                     Drawing::AdditionSubtraction, Drawing::SubtractionAddition},
                    {.termsHeight = 134, .strikesCancelled = true}) {}

} // namespace quorinth
