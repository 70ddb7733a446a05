/*
 * Gives scripts their built-in functions through one table of entries, each holding a lower-case
 * name, the fewest and most arguments it takes, and a body. FindBuiltin turns a name into its
 * index in that table, BuiltinTakes checks an argument count against that entry, and CallBuiltin
 * runs its body. Every body gets the shared BuiltinState, whose host supplies random fractions,
 * the clock and input boxes, and which keeps the last random fraction and a watch. Invalid
 * arguments end the call through RaiseScriptError.
 */
#include "platform/script/ScriptBuiltins.h"

#include "platform/core/Numeric.h"
#include "platform/script/ScriptError.h"

#include <QHash>
#include <cmath>
#include <cstring>

namespace quorinth {
namespace {

using Arguments = std::span<const ScriptValue>;
using Body = ScriptValue (*)(Arguments, BuiltinState&);

// fewest and most are inclusive bounds that only BuiltinTakes checks. The bodies read their
// required arguments without checking, and test the size before reading an optional one.
struct Builtin {
    const char16_t* name;
    int fewest;
    int most;
    Body body;
};

double Number(Arguments arguments, std::size_t i) {
    return arguments[i].toDouble();
}

// A count or position argument: a whole number that fits 32 bits.
std::int32_t Whole(Arguments arguments, std::size_t i) {
    return ToLong(arguments[i]);
}

std::int32_t NonNegative(Arguments arguments, std::size_t i) {
    const std::int32_t value = Whole(arguments, i);
    // Used for counts (Left, Right, Mid) and for Round's places, so a negative value raises
    // InvalidProcedureCall.
    if (value < 0) {
        RaiseScriptError(InvalidProcedureCall);
    }
    return value;
}

ScriptValue Text(QString text) {
    return ScriptValue::String(std::move(text));
}

// Keeps the kind of a whole value (Int and Fix of an Integer stay Integer).
ScriptValue Rounded(const ScriptValue& value, double (*round)(double)) {
    // Empty gives Integer 0 and Boolean its whole value as an Integer. Integer and Long come back
    // untouched, since they are already whole, and a Date stays a Date. Anything else is rounded
    // as a Double: Int of -2.7 gives -3, Fix of -2.7 gives -2.
    switch (value.type()) {
    case ScriptType::Empty:
        return ScriptValue::Integer(0);
    case ScriptType::Boolean:
        return ScriptValue::Integer(std::int16_t(value.whole()));
    case ScriptType::Integer:
    case ScriptType::Long:
        return value;
    case ScriptType::Date:
        return ScriptValue::Date(round(value.number()));
    default:
        return ScriptValue::Double(round(value.toDouble()));
    }
}

double DaysOf(const QDateTime& time) {
    static const QDate origin(1899, 12, 30);
    // Whole days from the origin plus the elapsed share of the day, so 18:00 adds 0.75. Date later
    // floors this value, and Time keeps only the fraction.
    return double(origin.daysTo(time.date())) + time.time().msecsSinceStartOfDay() / 86400000.0;
}

// Windows-1252 characters 128 to 159, which differ from Latin-1.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Rnd of a negative number: the same fraction every time for that number, as the language's
// generator seeds itself from the number's single-precision bits.
float RepeatableFraction(double number) {
    // Narrowing to a single first means every double that rounds to the same single gives the same
    // fraction.
    const float single = float(number);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    std::uint32_t seed = (bits + (bits >> 24)) & 0xFFFFFFu;
    // The seed is kept to 24 bits, so dividing by 2^24 gives a fraction from 0 up to, but not
    // including, 1.
    seed = (seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return float(seed) / float(0x1000000);
}

ScriptValue Rnd(Arguments arguments, BuiltinState& state) {
    // No argument counts as 1. A negative number replaces the fraction with its repeatable one,
    // and a positive one draws a new fraction from the host. Zero repeats the last fraction,
    // drawing one only when none has been drawn yet.
    const double n = arguments.empty() ? 1 : Number(arguments, 0);
    if (n < 0) {
        state.lastRandom = RepeatableFraction(n);
    } else if (n > 0 || !state.lastRandom) {
        state.lastRandom = state.host->random();
    }
    return ScriptValue::Double(*state.lastRandom);
}

ScriptValue Mathematical(double result) {
    return ScriptValue::Double(result);
}

ScriptValue Mid(Arguments arguments, BuiltinState&) {
    const QString text = arguments[0].toText();
    const std::int32_t start = Whole(arguments, 1);
    if (start < 1) {
        RaiseScriptError(InvalidProcedureCall);
    }
    // Without a length the whole text size is passed, which takes the rest of the text:
    // Mid("script", 2, 3) gives "cri", Mid("script", 3) gives "ript".
    const qsizetype length = arguments.size() > 2 ? NonNegative(arguments, 2) : text.size();
    return Text(text.mid(start - 1, length));
}

ScriptValue InStr(Arguments arguments, BuiltinState&) {
    std::size_t first = 0;
    qsizetype start = 1;
    // Three arguments put the start position first and shift the texts by one. InStr(3, "banana",
    // "an") searches from index 2 and gives 4.
    if (arguments.size() == 3) {
        start = Whole(arguments, 0);
        if (start < 1) {
            RaiseScriptError(InvalidProcedureCall);
        }
        first = 1;
    }
    const QString text = arguments[first].toText();
    const QString sought = arguments[first + 1].toText();
    // A start past the end gives 0. Otherwise indexOf's -1 for "not found" plus 1 also gives 0.
    if (start > text.size()) {
        return ScriptValue::Long(0);
    }
    return ScriptValue::Long(std::int32_t(text.indexOf(sought, start - 1) + 1));
}

ScriptValue Chr(Arguments arguments, BuiltinState&) {
    const std::int32_t code = Whole(arguments, 0);
    if (code < 0 || code > 255) {
        RaiseScriptError(InvalidProcedureCall);
    }
    // Codes 128 to 159 come from the table. Every other code from 0 to 255 is the character with
    // that same code.
    const char16_t character =
        code >= 128 && code < 160 ? Windows1252High[code - 128] : char16_t(code);
    return Text(QString(QChar(character)));
}

ScriptValue Asc(Arguments arguments, BuiltinState&) {
    const QString text = arguments[0].toText();
    if (text.isEmpty()) {
        RaiseScriptError(InvalidProcedureCall);
    }
    const char16_t character = text[0].unicode();
    // A character from the table maps back to 128 plus its place in it. Other characters below 256
    // give their own code, and any other character gives the code of '?'.
    for (int i = 0; i < 32; ++i) {
        if (Windows1252High[i] == character) {
            return ScriptValue::Integer(std::int16_t(128 + i));
        }
    }
    return ScriptValue::WholeNumber(character < 256 ? character : u'?');
}

ScriptValue Round(Arguments arguments, BuiltinState&) {
    const std::int32_t places = arguments.size() > 1 ? NonNegative(arguments, 1) : 0;
    // Zero places keep the argument's kind through Rounded, so Round(2.5) gives Integer-like 2 for
    // whole kinds and 2 as a Double otherwise.
    if (places == 0) {
        return Rounded(arguments[0], RoundHalfEven);
    }
    // The scale is capped at 10^22, the largest power of ten a double holds exactly. Round(1.25,
    // 1): 12.5 rounds to the even 12, giving 1.2.
    const double scale = std::pow(10.0, std::min(places, 22));
    return ScriptValue::Double(RoundHalfEven(Number(arguments, 0) * scale) / scale);
}

ScriptValue UBound(Arguments arguments, BuiltinState&) {
    const ScriptArray* array = arguments[0].array();
    if (!array) {
        RaiseScriptError(TypeMismatch);
    }
    // Dimensions count from 1, and the default is the first; a dimension outside 1 to the number
    // of bounds raises SubscriptOutOfRange.
    const std::int32_t dimension = arguments.size() > 1 ? Whole(arguments, 1) : 1;
    if (dimension < 1 || dimension > std::int32_t(array->upperBounds().size())) {
        RaiseScriptError(SubscriptOutOfRange);
    }
    return ScriptValue::Long(array->upperBounds()[dimension - 1]);
}

ScriptValue InputBox(Arguments arguments, BuiltinState& state) {
    const QString title = arguments.size() > 1 ? arguments[1].toText() : QString();
    const QString initial = arguments.size() > 2 ? arguments[2].toText() : QString();
    QElapsedTimer waiting;
    waiting.start();
    const std::optional<QString> answer =
        state.host->inputBox(arguments[0].toText(), title, initial);
    // The milliseconds the box was open are passed to the watch's exclude. A box closed without an
    // answer calls ScriptWatch::interrupt.
    state.watch.exclude(waiting.elapsed());
    if (!answer) {
        ScriptWatch::interrupt();
    }
    return Text(*answer);
}

const Builtin Builtins[] = {
    {u"abs", 1, 1,
     [](Arguments a, BuiltinState&) {
         // The identity passed to Rounded keeps whole kinds as they are and turns Empty and
         // Boolean into Integer.
         return a[0].toDouble() < 0 ? Negate(a[0]) : Rounded(a[0], [](double v) { return v; });
     }},
    {u"atn", 1, 1,
     [](Arguments a, BuiltinState&) { return Mathematical(std::atan(Number(a, 0))); }},
    {u"cos", 1, 1, [](Arguments a, BuiltinState&) { return Mathematical(std::cos(Number(a, 0))); }},
    {u"sin", 1, 1, [](Arguments a, BuiltinState&) { return Mathematical(std::sin(Number(a, 0))); }},
    {u"tan", 1, 1, [](Arguments a, BuiltinState&) { return Mathematical(std::tan(Number(a, 0))); }},
    {u"exp", 1, 1, [](Arguments a, BuiltinState&) { return Mathematical(std::exp(Number(a, 0))); }},
    {u"log", 1, 1,
     [](Arguments a, BuiltinState&) {
         // Zero and negative numbers raise InvalidProcedureCall before std::log is reached.
         if (Number(a, 0) <= 0) {
             RaiseScriptError(InvalidProcedureCall);
         }
         return Mathematical(std::log(Number(a, 0)));
     }},
    {u"sqr", 1, 1,
     [](Arguments a, BuiltinState&) {
         if (Number(a, 0) < 0) {
             RaiseScriptError(InvalidProcedureCall);
         }
         return Mathematical(std::sqrt(Number(a, 0)));
     }},
    {u"int", 1, 1, [](Arguments a, BuiltinState&) { return Rounded(a[0], std::floor); }},
    {u"fix", 1, 1, [](Arguments a, BuiltinState&) { return Rounded(a[0], std::trunc); }},
    {u"sgn", 1, 1,
     [](Arguments a, BuiltinState&) {
         const double v = Number(a, 0);
         // NaN fails both comparisons and so gives 0.
         return ScriptValue::Integer(std::int16_t(v > 0 ? 1 : (v < 0 ? -1 : 0)));
     }},
    {u"rnd", 0, 1, Rnd},
    {u"round", 1, 2, Round},
    {u"cint", 1, 1,
     [](Arguments a, BuiltinState&) {
         // Rounding comes before the range check: 2.5 gives 2, while 32767.5 rounds to 32768 and
         // raises Overflow.
         const double v = RoundHalfEven(Number(a, 0));
         if (v < -32768 || v > 32767) {
             RaiseScriptError(Overflow);
         }
         return ScriptValue::Integer(std::int16_t(v));
     }},
    {u"clng", 1, 1, [](Arguments a, BuiltinState&) { return ScriptValue::Long(Whole(a, 0)); }},
    {u"cdbl", 1, 1, [](Arguments a, BuiltinState&) { return ScriptValue::Double(Number(a, 0)); }},
    {u"cstr", 1, 1, [](Arguments a, BuiltinState&) { return Text(a[0].toText()); }},
    {u"lcase", 1, 1, [](Arguments a, BuiltinState&) { return Text(a[0].toText().toLower()); }},
    {u"ucase", 1, 1, [](Arguments a, BuiltinState&) { return Text(a[0].toText().toUpper()); }},
    {u"left", 2, 2,
     [](Arguments a, BuiltinState&) { return Text(a[0].toText().left(NonNegative(a, 1))); }},
    {u"right", 2, 2,
     [](Arguments a, BuiltinState&) { return Text(a[0].toText().right(NonNegative(a, 1))); }},
    {u"mid", 2, 3, Mid},
    {u"len", 1, 1,
     [](Arguments a, BuiltinState&) {
         // The count is of UTF-16 code units, so a character outside the basic plane counts 2.
         return ScriptValue::Long(std::int32_t(a[0].toText().size()));
     }},
    {u"trim", 1, 1, [](Arguments a, BuiltinState&) { return Text(a[0].toText().trimmed()); }},
    {u"instr", 2, 3, InStr},
    {u"chr", 1, 1, Chr},
    {u"asc", 1, 1, Asc},
    {u"ubound", 1, 2, UBound},
    {u"date", 0, 0,
     [](Arguments, BuiltinState& s) {
         // Flooring drops the time of day and keeps the whole days.
         return ScriptValue::Date(std::floor(DaysOf(s.host->clock())));
     }},
    {u"now", 0, 0,
     [](Arguments, BuiltinState& s) { return ScriptValue::Date(DaysOf(s.host->clock())); }},
    {u"time", 0, 0,
     [](Arguments, BuiltinState& s) {
         const double days = DaysOf(s.host->clock());
         // Only the fraction is kept: 18:00 gives 0.75.
         return ScriptValue::Date(days - std::floor(days));
     }},
    {u"timer", 0, 0,
     [](Arguments, BuiltinState& s) {
         // Seconds since midnight, keeping milliseconds as the fraction: 00:01:30.250 gives 90.25.
         return ScriptValue::Double(s.host->clock().time().msecsSinceStartOfDay() / 1000.0);
     }},
    {u"inputbox", 1, 3, InputBox},
};

} // namespace

int FindBuiltin(const QString& name) {
    // Built once, on the first call. Lookup is exact and case-sensitive against the lower-case
    // names, and an unknown name gives -1.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> names;
        for (int i = 0; i < int(std::size(Builtins)); ++i) {
            names.insert(QString::fromUtf16(Builtins[i].name), i);
        }
        return names;
    }();
    return index.value(name, -1);
}

bool BuiltinTakes(int builtin, int argumentCount) {
    // The index must come from FindBuiltin, not be -1, since the table is read without a bounds
    // check.
    return argumentCount >= Builtins[builtin].fewest && argumentCount <= Builtins[builtin].most;
}

ScriptValue CallBuiltin(int builtin, std::span<const ScriptValue> arguments, BuiltinState& state) {
    // The argument count is not checked here, so BuiltinTakes must have accepted it first.
    return Builtins[builtin].body(arguments, state);
}

} // namespace quorinth
