/*
 * Gives each global or procedure name a numbered slot, returning the existing slot for a known
 * name and raising generation whenever a new slot is made.
 */
#include "platform/script/ScriptScope.h"

namespace quorinth {

int ScriptScope::addGlobal(const QString& name) {
    const int found = findGlobal(name);
    if (found >= 0) {
        return found;
    }
    // globals and constant grow together, so one slot number indexes both.
    globals.emplace_back();
    constant.push_back(false);
    globalSlots.insert(name, int(globals.size()) - 1);
    ++generation;
    return int(globals.size()) - 1;
}

int ScriptScope::procedureSlot(const QString& name, const QString& spelling) {
    const auto found = procedureSlots.constFind(name);
    if (found != procedureSlots.cend()) {
        return *found;
    }
    // A new slot starts with a null procedure, so findProcedure returns -1 for it until a
    // definition fills it.
    procedures.emplace_back();
    procedureNames.push_back(spelling);
    procedureSlots.insert(name, int(procedures.size()) - 1);
    ++generation;
    return int(procedures.size()) - 1;
}

int ScriptScope::findProcedure(const QString& name) const {
    const int slot = procedureSlots.value(name, -1);
    return slot >= 0 && procedures[slot] ? slot : -1;
}

} // namespace quorinth
