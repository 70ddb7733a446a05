/*
 * Checks the per-kind tables and plain helpers behind the value dialog: keypad captions and which
 * keys each kind enables, the typed-character filter, unit captions and factors, entry syntax,
 * number reading and writing, angle limits, previews and zero-correction messages. Each check
 * looks a kind up by name through FindInputKind, so a name must match exactly, trailing full stop
 * included. Only the last test touches shared state, setting ParagraphBreak and resetting it
 * afterwards.
 */
#include "toolkit/InputKinds.h"

#include "platform/core/Numeric.h"
#include "support/ErrorCapture.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

// Used in the expected capacitance and voltage captions.
const QChar Micro(0x00B5);
const QChar Times(0x00D7);

// A multiplier button's caption: "Currency × 10".
QString Multiplier(const QString& label, const char* factor) {
    return label + Times + " " + factor;
}

TEST(InputKinds, KeypadCaptionsRunDigitsLettersPointMinusDelete) {
    // Indexes 0 to 9 are digits and 10 to 15 are A to F, so hex letters follow the digits. Then
    // come the point at 16, the minus at 17 and Delete at 18. The remaining letters G to Z take 19
    // to 38.
    EXPECT_EQ(KeypadCaption(0), "0");
    EXPECT_EQ(KeypadCaption(9), "9");
    EXPECT_EQ(KeypadCaption(10), "A");
    EXPECT_EQ(KeypadCaption(15), "F");
    EXPECT_EQ(KeypadCaption(16), ".");
    EXPECT_EQ(KeypadCaption(17), "-");
    EXPECT_EQ(KeypadCaption(18), "Delete");
    EXPECT_EQ(KeypadCaption(19), "G");
    EXPECT_EQ(KeypadCaption(38), "Z");
}

// Sets one key per listed index, starting from an empty set.
KeypadKeys KeysOf(std::initializer_list<int> keys) {
    KeypadKeys set;
    for (int key : keys) {
        set.set(key);
    }
    return set;
}

TEST(InputKinds, KeypadKeysFollowTheKind) {
    const KeypadKeys digits = KeysOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const KeypadKeys hexLetters = KeysOf({10, 11, 12, 13, 14, 15});
    const KeypadKeys point = KeysOf({KeypadPoint});
    const KeypadKeys minus = KeysOf({KeypadMinus});
    struct Case {
        const char* kind;
        KeypadKeys keys;
    } const cases[] = {
        {"Decimal No.", digits | point | minus},
        {"Integer No.", digits | minus},
        {"Positive Integer No.", digits},
        {"Exponent No.", digits | point | minus | KeysOf({14})},
        {"Binary No.", KeysOf({0, 1})},
        {"Octal.", KeysOf({0, 1, 2, 3, 4, 5, 6, 7}) | point},
        {"Hexadecimal.", digits | hexLetters | point},
        {"HEX.", digits | hexLetters},
        {"Density.", digits | point},
        {"Current.", digits | point | minus},
        {"Alpha Numeric.", KeypadKeys().set().reset(KeypadDelete)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindInputKind(c.kind).keypad, c.keys) << c.kind;
    }
}

TEST(InputKinds, KeyboardFilterAdmitsTheKindsCharacters) {
    struct Case {
        const char* kind;
        char typed;
        std::optional<QChar> arrives;
    } const cases[] = {
        {"Decimal No.", '-', QChar('-')},
        {"Decimal No.", 'a', std::nullopt},
        {"Positive Decimal No.", '-', std::nullopt},
        {"Integer No.", '.', std::nullopt},
        {"Exponent No.", 'e', QChar('E')},
        {"Exponent No.", '+', QChar('+')},
        {"Exponent No.", 'x', std::nullopt},
        {"Binary No.", '2', std::nullopt},
        {"Octal.", '8', std::nullopt},
        {"Octal.", '7', QChar('7')},
        {"Hexadecimal.", 'f', QChar('F')},
        {"Hexadecimal.", 'g', std::nullopt},
        {"HEX.", '.', std::nullopt},
        {"Alpha Numeric.", 'A', std::nullopt},
        {"Alpha Numeric.", '-', QChar('-')},
        {"Density.", '-', QChar('-')},
        {"Current.", '-', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdmitTypedCharacter(FindInputKind(c.kind), QChar(c.typed)), c.arrives)
            << c.kind << " '" << c.typed << "'";
    }
}

TEST(InputKinds, AnUnknownKindIsAFaultReportedAndGetsThePlainKind) {
    FaultCapture capture;
    // An unknown name is reported as a fault and behaves as a plain kind, letting '5' through.
    EXPECT_EQ(AdmitTypedCharacter(FindInputKind("no such kind"), QChar('5')), QChar('5'));
    EXPECT_EQ(capture.faults, std::vector<std::string>{"unknown input kind \"no such kind\""});

    // An empty name is a lookup before any kind is asked for, and it reports nothing.
    FindInputKind({});
    EXPECT_EQ(capture.faults.size(), 1u) << "no kind asked for yet is no fault";
}

TEST(InputKinds, UnitButtonsShowTheKindsCaptionsAndFactors) {
    struct Case {
        const char* kind;
        QString captions[3];
        // factors[0] belongs to button 2 and factors[1] to button 3. Button 1's factor is not
        // checked here.
        double factors[2];
    } const cases[] = {
        {"Resistance.", {"Ohms", "kOhms", "Mohms"}, {1e3, 1e6}},
        {"Capacitance.", {Micro + QString("F"), "nF", "pF"}, {1e-3, 1e-6}},
        {"Voltage.", {"Volts", "mVolts", Micro + QString("Volts")}, {1e-3, 1e-6}},
        {"Money.",
         {Multiplier("Currency ", "1"), Multiplier("Currency ", "10"),
          Multiplier("Currency ", "100")},
         {10, 100}},
        {"Length.",
         {Multiplier("Positive Decimal No. ", "1"), Multiplier("Positive Decimal No. ", "10"),
          Multiplier("Positive Decimal No. ", "100")},
         {10, 100}},
        {"Weight.", {"grams", "kgrams", ""}, {1e3, 1}},
        {"Velocity.", {"cm/s", "m/s", ""}, {100, 1}},
        {"Density.", {"", "", ""}, {1, 1}},
        {"Distance.", {"", "", ""}, {1, 1}},
        {"Speed.", {"", "", ""}, {1, 1}},
        {"Angle.", {"", "", ""}, {1, 1}},
    };
    for (const Case& c : cases) {
        const InputKind& kind = FindInputKind(c.kind);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(kind.units[n].caption, c.captions[n]) << c.kind << " button " << n + 1;
        }
        EXPECT_DOUBLE_EQ(kind.units[1].factor, c.factors[0]) << c.kind;
        EXPECT_DOUBLE_EQ(kind.units[2].factor, c.factors[1]) << c.kind;
    }
    // Only a compounding kind multiplies repeated clicks into the entry.
    EXPECT_TRUE(FindInputKind("Joules.").unitsCompound);
    EXPECT_FALSE(FindInputKind("Resistance.").unitsCompound);
}

TEST(InputKinds, EntrySyntaxRejectsWhatIsNoValueOfTheKind) {
    struct Case {
        const char* kind;
        const char* entry;
        bool wellFormed;
    } const cases[] = {
        {"Decimal No.", "12", true},
        {"Decimal No.", " 12", true},
        {"Decimal No.", "-.5", true},
        {"Decimal No.", "5.", true},
        {"Decimal No.", "1.2.3", false},
        {"Decimal No.", "-", false},
        {"Decimal No.", ".", false},
        {"Decimal No.", "12-3", false},
        {"Decimal No.", "1E5", false},
        {"Length.", "-7", false},
        {"Positive Decimal No.", "-.5", false},
        {"Density.", "-1", true}, // a typed minus, no sign key
        {"Current.", "-1", true}, // a sign key, no typed minus
        {"Exponent No.", "1.5E-3", true},
        {"Exponent No.", "2E+5", true},
        {"Exponent No.", "1.5E-", false},
        {"Binary No.", "1011", true},
        {"Binary No.", "1021", false},
        {"Mixed Binary No.", "10.01", true},
        {"Mixed Binary No.", "1.0.1", false},
        {"Octal.", "17.4", true},
        {"Octal.", "18", false},
        {"Hexadecimal.", "1F.8", true},
        {"HEX.", "1F", true},
        {"HEX.", "1.8", false},
        {"Alpha Numeric.", "AB-.", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWellFormedEntry(FindInputKind(c.kind), c.entry), c.wellFormed)
            << c.kind << " \"" << c.entry << "\"";
    }
}

TEST(InputKinds, OnlyAWholeNumberIsReadAsOne) {
    struct Case {
        const char* text;
        std::optional<double> whole;
    } const cases[] = {
        {"12", 12},          {"  12  ", 12},          {"-.5", -0.5},           {"5.", 5},
        {"1.5E-3", 0.0015},  {"12abc", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(InputKinds, EntryNumbersAreWrittenPlainAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        {4.7 * 1e3, "4700"},
        {10 * 1e-6, "0.00001"},
        {5 * 0.1 * 0.1, "0.05"},
        {-0.5, "-0.5"},
        {2.5 * 100, "250"},
        {4.7e-12, "0.0000000000047"},
        {1e20, "100000000000000000000"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryNumberText(c.value), c.text) << c.value;
        EXPECT_DOUBLE_EQ(LeadingNumber(EntryNumberText(c.value)), c.value);
    }
}

TEST(InputKinds, AngleKindsLimitTheValue) {
    const InputKind& angle = FindInputKind("Angle.");
    const InputKind& positiveAngle = FindInputKind("Positive Angle.");
    // Angle clamps both ways at ±360. Positive Angle clamps only above and leaves -500 as it is.
    // Other kinds are left unchanged.
    EXPECT_EQ(LimitToKind(angle, 400), 360);
    EXPECT_EQ(LimitToKind(angle, -500), -360);
    EXPECT_EQ(LimitToKind(angle, -45), -45);
    EXPECT_EQ(LimitToKind(positiveAngle, 400), 360);
    EXPECT_EQ(LimitToKind(positiveAngle, -500), -500);
    EXPECT_EQ(LimitToKind(FindInputKind("Decimal No."), 400), 400);
}

TEST(InputKinds, PreviewWritesTheEntryInTheKindsForm) {
    const QChar degree(0x00B0);
    struct Case {
        const char* kind;
        const char* entry;
        // nullopt means the entry is no value and the preview keeps its last text.
        std::optional<QString> preview; // nothing: the preview stays as it was
    } const cases[] = {
        {"Decimal No.", "2.5", "2.5"},
        {"Positive Integer No.", "2.5", "2.50"},
        {"Decimal No.", "-3", "(-3)"},
        {"Decimal No.", "1.2.3", std::nullopt},
        {"Decimal No.", "-", std::nullopt},
        {"Capacitance.", "10", FormatCapacitance(1e-5f)},
        {"Binary No.", "101", "00000101"},
        {"Binary No.", "111111111111111", "11111111"},
        {"Mixed Binary No.", "0011.1", "11.1"},
        {"Octal.", "17", " 17o"},
        {"Octal.", "1234567.7", " 1234567.7o"},
        {"Hexadecimal.", "1f", "1Fh"},
        {"Alpha Numeric.", "AB", "AB"},
        {"Angle.", "400", " 360" + QString(degree)},
        {"Positive Angle.", "-500", "-500" + QString(degree)},
        {"Money.", "250", FormatMoney(250)},
        {"Temperature F.", "98.6", "98.60" + QString(degree) + "F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewEntry(FindInputKind(c.kind), c.entry), c.preview)
            << c.kind << " \"" << c.entry << "\"";
    }
}

TEST(InputKinds, ZeroCorrectionMessagesPointToTheHelp) {
    // ZeroCorrectionMessage appends ParagraphBreak and the help pointer to the kind's
    // zeroCorrection sentence. That is why ParagraphBreak is set here and reset at the end.
    ParagraphBreak = "\n\n";
    EXPECT_EQ(ZeroCorrectionMessage(FindInputKind("Resistance.")),
              "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.\n\n"
              "See CHANGING VALUES in 'Additional Information' from Window Menu.");
    EXPECT_EQ(FindInputKind("Capacitance.").zeroCorrection,
              "Zero capacitance is an open-circuit and has been adjusted to 1" + QString(Micro) +
                  "F.");
    for (const char* kind : {"Voltage.", "Positive Voltage.", "Inductance.", "Frequency."}) {
        EXPECT_FALSE(FindInputKind(kind).zeroCorrection.isEmpty()) << kind;
    }
    // Current has no correction, so a zero current is kept, as the form test shows.
    EXPECT_TRUE(FindInputKind("Current.").zeroCorrection.isEmpty());
    ResetSharedState();
}

} // namespace
} // namespace quorinth
