/*
 * Keeps the thread's current ScriptMemory, which Use sets for one engine call and restores
 * afterwards so that nested uses unwind correctly. It raises Out of memory when arrays and the
 * string census pass the limit, and Out of string space when one joined text would be too long.
 */
#include "platform/script/ScriptMemory.h"

#include "platform/script/ScriptError.h"

namespace quorinth {
namespace {

thread_local ScriptMemory* currentMemory = nullptr;

} // namespace

ScriptMemory* ScriptMemory::current() {
    return currentMemory;
}

ScriptMemory::Use::Use(ScriptMemory& memory) : previous_(currentMemory) {
    currentMemory = &memory;
}

ScriptMemory::Use::~Use() {
    currentMemory = previous_;
}

void ScriptMemory::addArray(qint64 bytes) {
    // The check runs before the bytes are added, so a failed array is never counted.
    if (arrayBytes_ + bytes > limit_) {
        RaiseScriptError(OutOfMemory);
    }
    arrayBytes_ += bytes;
}

void ScriptMemory::takeCensus(qint64 unheldBytes) {
    // The counter resets before the check, so the next census waits for another sixteenth of the
    // limit even if this one raises.
    madeSinceCensus_ = 0;
    if (census_ && arrayBytes_ + census_() + unheldBytes > limit_) {
        RaiseScriptError(OutOfMemory);
    }
}

QString JoinedText(const QString& left, const QString& right) {
    const qsizetype length = left.size() + right.size();
    // The length is checked before any text is made, and the text is reported as not yet held so
    // the census counts it as well.
    if (length > MaxScriptStringLength) {
        RaiseScriptError(OutOfStringSpace);
    }
    if (ScriptMemory* memory = ScriptMemory::current()) {
        memory->makingText(length);
    }
    return left + right;
}

} // namespace quorinth
