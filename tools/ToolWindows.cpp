#include "tools/ToolWindows.h"

#include "tools/EquationEditor.h"

namespace quorinth {

void RegisterToolWindows() {
    static const Form* const windows[] = {
        new EquationEditor,
    };
    (void)windows;
}

} // namespace quorinth
