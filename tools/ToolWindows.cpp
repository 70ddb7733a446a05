/*
 * Builds each tool window once, as a function-local static.
 */
#include "tools/ToolWindows.h"

#include "tools/AlgebraEditor.h"
#include "tools/EquationEditor.h"
#include "tools/GraphEditor.h"
#include "tools/Programming.h"
#include "tools/StatsEditor.h"

namespace quorinth {

void RegisterToolWindows() {
    // The static array exists only so that these constructors run on the first call alone.
    static const Form* const windows[] = {
        new EquationEditor, new Programming, new AlgebraEditor, new GraphEditor, new StatsEditor,
    };
    (void)windows;
}

} // namespace quorinth
