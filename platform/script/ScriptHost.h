#pragma once

// What the engine asks of the window that owns it: the clock, the random stream, the input box,
// and host objects whose operations scripts call.

#include "platform/script/ScriptValue.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quorinth {

struct ScriptHost {
    // The time Date, Time, Now and Timer read.
    std::function<QDateTime()> clock;
    // The next fraction in [0, 1) of the run's random stream (Rnd).
    std::function<float()> random;
    // Randomize: the stream is seeded again, from the given number or else from the clock.
    std::function<void(std::optional<double> seed)> randomize;
    // InputBox: shows the modal box and gives the typed text, "" on Cancel, and nothing when
    // the user stops the program there.
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& initial)>
        inputBox;
    // Asked about every 50 ms while a script runs: true ends the run with User interrupt.
    std::function<bool()> stopRequested;

    // Plain defaults for tests: the system clock, the language's own fixed sequence of random
    // fractions, a Randomize that changes nothing, an input box that answers "" and no stop.
    static ScriptHost Defaults();
};

// An object a window adds to the engine under a name, with operations scripts call.
class ScriptObject {
public:
    using Operation = std::function<ScriptValue(std::span<const ScriptValue> arguments)>;

    // An operation taking exactly `argumentCount` arguments.
    void addOperation(const QString& name, int argumentCount, Operation operation);

    struct Member {
        QString name; // in small letters
        int argumentCount;
        Operation operation;
    };
    const std::vector<Member>& members() const { return members_; }

private:
    std::vector<Member> members_;
};

} // namespace quorinth
