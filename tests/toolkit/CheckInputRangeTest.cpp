/*
 * Tests ClampToRange's choice for each mode, then the effects of CheckInputRange when it runs the
 * way a page's value label change handler runs it. The table test pins which values pass and what
 * each clamped value becomes. The fixture points the shared current value label at a local label,
 * counts the label's caption writes and captures message boxes. Each fixture test opens the value
 * dialog for a kind, then checks the variable, the message, the caption and IgnoreValueChange.
 */
#include "toolkit/CheckInputRange.h"

#include "platform/MessageBox.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputForm.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// An empty optional means the value passes. Mode -1 caps the magnitude at the limit and keeps the
// sign (-150 to -100). Mode 0 raises a smaller magnitude to the limit, so 0 becomes +5. Mode 2
// raises anything within ±2 to +2. Mode 4 raises values below 0 to 0. Mode 7 lets 100 through.
TEST(ClampToRange, EachModeTestsAndClampsAsDocumented) {
    struct Case {
        std::int16_t mode;
        double limit;
        double value;
        std::optional<double> clamped; // nothing: the value passes
    } const cases[] = {
        {-1, 100, 150, 100},
        {-1, 100, -150, -100},
        {-1, 100, 100, std::nullopt},
        {-1, 100, -99, std::nullopt},
        {1, 100, 150, 100},
        {0, 5, 0, 5},
        {0, 5, 3, 5},
        {0, 5, -3, -5},
        {0, 5, 7, std::nullopt},
        {0, 5, -7, std::nullopt},
        {0, 5, 5, std::nullopt},
        {2, 2, -1, 2},
        {2, 2, 0, 2},
        {2, 2, 1, 2},
        {2, 2, 3, std::nullopt},
        {2, 2, -3, std::nullopt},
        {3, 5, 6, std::nullopt},
        {3, 5, 5, 5},
        {3, 5, -7, -5},
        {3, 5, -3, -3},
        {4, 0, -3, 0},
        {4, 0, 0, std::nullopt},
        {4, 0, 3, std::nullopt},
        {7, 5, 100, std::nullopt},
    };
    // The streamed text names the failing row, since one loop covers every case.
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToRange(c.value, c.limit, c.mode), c.clamped)
            << "mode " << c.mode << " limit " << c.limit << " value " << c.value;
    }
}

// The check as a page runs it: inside the value label's change handler, with the value dialog
// open for a kind.
class CheckInputRangeTest : public testing::Test {
protected:
    // Shared state is reset before the label is wired, so nothing from an earlier test reaches it.
    // The caption starts as "typed" so that any write CheckInputRange makes shows up, and the
    // connection counts those writes.
    void SetUp() override {
        ResetSharedState();
        CurrentValueLabel = &label;
        label.setCaption("typed");
        QObject::connect(&label, &ValueLabel::captionChanged, [this] { ++labelWrites; });
    }

    // Events posted by the unload are handled before the shared state is reset, so they cannot run
    // against the next test's state.
    void TearDown() override {
        TheInputForm().unload();
        QCoreApplication::processEvents();
        ResetSharedState();
    }

    // Clearing IgnoreValueChange after opening the dialog lets each test see whether
    // CheckInputRange set it.
    void openDialogFor(const QString& kind) {
        OpenValueDialog(kind, 0);
        IgnoreValueChange = False;
    }

    ValueLabel label{0, nullptr};
    int labelWrites = 0;
    // Records each message shown during the test, with its title and text, read back through
    // messages().
    MessageCapture messages;
};

// 100 sits exactly on the limit in mode -1, so it passes: the test expects no message, no caption
// write and the flag still False.
TEST_F(CheckInputRangeTest, ValueInsideTheRangeChangesNothing) {
    openDialogFor("Decimal No.");
    double value = 100;
    CheckInputRange(value, 100, -1);

    EXPECT_EQ(value, 100);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(label.caption(), "typed");
    EXPECT_EQ(labelWrites, 0);
    EXPECT_EQ(IgnoreValueChange, False);
}

// Each row's text is the clamped value in its kind's format, for example "(-100)" for a negative
// decimal number. The message is the mode's wording followed by that text. Modes -1 and 1 say
// "restricted to", mode 0 says "greater than" and modes 2 and 3 say "greater than or equal to".
TEST_F(CheckInputRangeTest, ClampedValueIsReportedAndWrittenInTheKindsForm) {
    struct Case {
        const char* kind;
        double value;
        double limit;
        std::int16_t mode;
        QString message;
        QString text;
    } const cases[] = {
        {"Decimal No.", 150, 100, -1,
         "Your input value is out of range and has been restricted to ", "100"},
        {"Decimal No.", -150, 100, -1,
         "Your input value is out of range and has been restricted to ", "(-100)"},
        {"Angle.", -100, 90, -1, "Your input value is out of range and has been restricted to ",
         FormatAngle(-90)},
        {"Length.", 0, 5, 0, "Your input value is out of range and must be greater than ",
         FormatLength(5)},
        {"Positive Integer No.", 1, 2.5, 2,
         "Your input value is out of range and must be greater than or equal to ", "2.5"},
        {"Capacitance.", 2e-3, 1e-3, 1,
         "Your input value is out of range and has been restricted to ", FormatCapacitance(1e-3f)},
        {"Binary No.", 0, 101, 3,
         "Your input value is out of range and must be greater than or equal to ", "00000000"},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each row, so the size check counts only that row's message.
        messages.clear();
        openDialogFor(c.kind);
        double value = c.value;
        CheckInputRange(value, c.limit, c.mode);

        EXPECT_EQ(IgnoreValueChange, True) << c.kind;
        ASSERT_EQ(messages.messages().size(), 1u) << c.kind;
        EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
        EXPECT_EQ(messages.messages()[0].text, c.message + c.text) << c.kind;
        EXPECT_EQ(label.caption(), c.text) << c.kind;
    }
}

// Mode 4 with a float variable clamps -3 to 0 and writes "0" to the label without showing a
// message, and it still sets the flag.
TEST_F(CheckInputRangeTest, SilentModeWritesTheLabelWithoutAMessage) {
    openDialogFor("Decimal No.");
    float value = -3;
    CheckInputRange(value, 0, 4);

    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(label.caption(), "0");
    EXPECT_EQ(IgnoreValueChange, True);
}

// The handler reads the variable at the moment the message is requested, so 100 here shows the
// clamped value is stored before the message is shown.
TEST_F(CheckInputRangeTest, ClampedValueIsInTheVariableBeforeTheMessageShows) {
    openDialogFor("Decimal No.");
    double value = 150;
    double valueWhenTold = 0;
    const MessageHandler previous = SetMessageHandler([&](const MessageRequest&) {
        valueWhenTold = value;
        return MessageAnswer::Ok;
    });
    CheckInputRange(value, 100, -1);
    // The earlier handler is restored so that later tests capture messages again.
    SetMessageHandler(previous);

    EXPECT_EQ(valueWhenTold, 100);
}

// The variable keeps its own type. The int16 gets 9.5 rounded to 10, and the string gets "-100"
// without the parentheses that the label's decimal format uses.
TEST_F(CheckInputRangeTest, WholeNumberAndTextVariablesKeepTheirType) {
    openDialogFor("Integer No.");
    std::int16_t whole = 12;
    CheckInputRange(whole, 9.5, -1);
    EXPECT_EQ(whole, 10) << "9.5 rounds half to even";

    QString text = "-150";
    CheckInputRange(text, 100, -1);
    EXPECT_EQ(text, "-100");
}

} // namespace
} // namespace quorinth
