#pragma once

// Bounds the memory a script can take: one string holds at most 16 Mi characters, and the strings
// and arrays of one engine together at most 256 MiB. Arrays count exactly, as they are made and
// dropped; strings are counted in a census of everything the engine holds, taken whenever 16 MiB
// of new text has been made since the last one.

#include <QtGlobal>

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

    // An array of that many bytes is made; raises Out of memory past the bound.
    void addArray(qint64 bytes);
    void removeArray(qint64 bytes) { arrayBytes_ -= bytes; }
    // A string of that many characters is made.
    void madeText(qsizetype characters) { madeSinceCensus_ += qint64(characters) * 2; }

    bool censusDue() const { return madeSinceCensus_ > CensusInterval; }
    // The census found strings of that many bytes: raises Out of memory when they and the arrays
    // pass the bound.
    void counted(qint64 stringBytes);

private:
    static constexpr qint64 CensusInterval = 16LL * 1024 * 1024;

    qint64 arrayBytes_ = 0;
    qint64 madeSinceCensus_ = 0;
};

// The two texts joined; raises Out of string space when the result would be too long.
QString JoinedText(const QString& left, const QString& right);

} // namespace quorinth
