#pragma once

// Bounds the memory a script can take: one string holds at most 16 Mi characters, and the strings
// and arrays of one engine together at most 256 MiB. Arrays count exactly, as they are made and
// dropped; strings are counted in a census of everything the engine holds, taken whenever a
// sixteenth of the bound has been made in new text since the last one. Every string the engine
// makes, by joining or as a function's result, reports itself as made.

#include <QtGlobal>
#include <functional>

namespace quorinth {

// The longest string; a longer one raises Out of string space.
constexpr qsizetype MaxScriptStringLength = 16 * 1024 * 1024;
// What the strings and arrays of one engine may hold together; more raise Out of memory.
constexpr qint64 MaxScriptMemory = 256LL * 1024 * 1024;

class ScriptMemory {
public:
    // The engine whose call runs on this thread, if any: what is made meanwhile counts for it.
    static ScriptMemory* current();

    // Makes the memory current for one call of its engine.
    class Use {
    public:
        explicit Use(ScriptMemory& memory);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        ScriptMemory* previous_;
    };

    // How many bytes the strings and arrays may hold together (MaxScriptMemory unless set).
    void setLimit(qint64 bytes) { limit_ = bytes; }
    // Counts the bytes of the distinct strings the engine holds, for the census.
    void setCensus(std::function<qint64()> census) { census_ = std::move(census); }

    // An array of that many bytes is made; raises Out of memory past the bound.
    void addArray(qint64 bytes);
    void removeArray(qint64 bytes) { arrayBytes_ -= bytes; }
    // A string of that many characters is about to be made, or has been made and is held
    // already. Either takes the census when it is due, which raises Out of memory when the
    // strings (with the new one) and the arrays pass the bound.
    void makingText(qsizetype characters) { made(qint64(characters) * 2, true); }
    void madeHeldText(qsizetype characters) { made(qint64(characters) * 2, false); }

private:
    void made(qint64 bytes, bool unheld) {
        madeSinceCensus_ += bytes;
        if (madeSinceCensus_ > limit_ / 16) {
            takeCensus(unheld ? bytes : 0);
        }
    }
    void takeCensus(qint64 unheldBytes);

    qint64 limit_ = MaxScriptMemory;
    std::function<qint64()> census_;
    qint64 arrayBytes_ = 0;
    qint64 madeSinceCensus_ = 0;
};

// The two texts joined; raises Out of string space when the result would be too long.
QString JoinedText(const QString& left, const QString& right);

} // namespace quorinth
