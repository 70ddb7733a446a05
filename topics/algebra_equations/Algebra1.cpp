#include "topics/algebra_equations/Algebra1.h"

#include "toolkit/PageStyle.h"

namespace quorinth {

namespace {

// The window's TopicPage and ToolbarMask entry; nothing writes its page.
constexpr std::int16_t Algebra1Slot = 67;

} // namespace

Algebra1::Algebra1()
    : Algebra1Pages("Algebra1", Algebra1Slot,
                    {Drawing::FormulaTransformation, Drawing::Addition, Drawing::Subtraction,
                     Drawing::AdditionSubtraction, Drawing::SubtractionAddition},
                    {.termsHeight = WorkingHeight, .strikesCancelled = false}) {}

} // namespace quorinth
