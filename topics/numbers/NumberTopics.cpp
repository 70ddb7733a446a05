#include "topics/numbers/NumberTopics.h"

#include "topics/numbers/Fractions.h"
#include "topics/numbers/NumberTypes.h"
#include "topics/numbers/Roots.h"

namespace quorinth {

void RegisterNumberTopics() {
    // Every form lives for the whole run, like the forms of the toolkit.
    static const bool registered = [] {
        new Fractions;
        new NumberTypes;
        new Roots;
        return true;
    }();
    (void)registered;
}

} // namespace quorinth
