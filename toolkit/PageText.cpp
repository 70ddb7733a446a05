#include "toolkit/PageText.h"

#include "platform/core/Errors.h"
#include "toolkit/TextPrimitives.h"

namespace quorinth {

void DrawExample(int x, std::initializer_list<ExampleLine> lines) {
    for (const ExampleLine& line : lines) {
        RESUME_NEXT(PrintTextWidth(x, line.y, line.text, 8, 8, false,
                                   line.heading ? Underlined : NoDecoration));
    }
}

} // namespace quorinth
