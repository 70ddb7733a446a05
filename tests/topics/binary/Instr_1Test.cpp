/*
 * Drives the Instr_1 window through its card rows, value entries, action button and menu, then
 * checks the run's shared processor and what the window drew. The fixture window reads and changes
 * the processor returned by TheProcessor(), and each test unloads the window and the shared forms
 * when it ends. Card rows are addressed in logical y, which the picture stretches by 1.28. Texts
 * are checked 30 units right of their stated x.
 */
#include "topics/binary/Instr_1.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/WindowSizing.h"
#include "topics/binary/InstructionCards.h"
#include "topics/binary/SimulatedProcessor.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// Added to each stated x in at(), so a text expected at x 80 is looked for at 110 on the picture.
constexpr double Offset = 30;
// The window's index in ToolbarMask and TopicPage; the menu test expects TopicPage[Slot] to hold
// the page the menu opened.
constexpr int Slot = 102;

class Instr_1Test : public WindowTest {
protected:
    Instr_1Test() {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }
    ~Instr_1Test() override {
        // The input form and the theory form are reached through shared accessors rather than
        // owned by the fixture, so they are unloaded here together with the window.
        for (Form* form : {static_cast<Form*>(&TheInputForm()), static_cast<Form*>(&window),
                           static_cast<Form*>(&Theory::instance())}) {
            form->unload();
        }
    }

    void openPage(Instruction instruction) { OpenTopicPage(window, int(instruction)); }
    // A press on the middle of card row m.
    void pressRow(int row) { window.Picture1_MouseDown(QPointF(100, (212 + 10 * row) * 1.28)); }

    DrawingRecord drawn() const { return DrawingRecord(*window.Picture1()); }
    testing::AssertionResult at(const QString& text, double x, double y) const {
        return drawn().textAt(text, x + Offset, y);
    }
    // The card row the not-xor band marks, or 0.
    int markedRow() const {
        // Takes the first box drawn with the NotXor pen. Row m's band starts at logical y 208 +
        // 10m: a top at 218 gives 218 - 208 = 10 and 10 / 10 = 1. lround comes before the integer
        // division, so tops from 217.5 to just under 227.5 all give row 1. With no such box the
        // result is 0.
        for (const DrawRecord& box : drawn().of(DrawKind::Box)) {
            if (box.drawMode == NotXorPen) {
                return int(std::lround(box.from.y() / 1.28 - 208) / 10);
            }
        }
        return 0;
    }
    QStringList shownCaptions() const {
        QStringList captions;
        for (int index = 0; index < 5; ++index) {
            if (!window.SelectButton(index)->isHidden()) {
                captions << window.SelectButton(index)->text();
            }
        }
        return captions;
    }
    // Whether card row m shows nothing (the memory list on the right aside).
    bool rowBlank(int row) const {
        // rowY(207 + 10m) picks card row m's drawn row, for row 4 y 247, the same y the ADC card's
        // Low and High texts are checked at.
        for (const DrawRecord& item : drawn().row(drawn().rowY(217 + 10 * (row - 1)))) {
            // Items at or right of 450 (480 on the picture) belong to the memory list and do not
            // count.
            if (item.from.x() < 450 + Offset) {
                return false;
            }
        }
        return true;
    }

    // The run's shared processor, which the window's presses, entries and button change, so tests
    // read it directly.
    SimulatedProcessor& processor = TheProcessor();
    Instr_1 window;
};

// With no stored page, the window opens on LDA with row 1 (Absolute) marked, only the two memory
// captions shown and every input label hidden.
TEST_F(Instr_1Test, ShownWithoutAStoredPageDrawsLdaInAbsoluteMode) {
    window.show();

    EXPECT_EQ(window.caption(), "INSTRUCTION SET 1:   LDA Load the Accumulator.");
    EXPECT_EQ(processor.AddressMode, Absolute);
    EXPECT_EQ(markedRow(), 1);
    EXPECT_EQ(shownCaptions(), QStringList({"Select Addr.", "Addr. Contents"}));
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(window.InputLabel(index)->isHidden()) << index;
    }
    EXPECT_EQ(window.Trigger(0)->text(), "LDA");
    EXPECT_TRUE(at("05h", 80, 37));
    EXPECT_TRUE(at("04h", 80, 96));
    EXPECT_TRUE(at("04h", 80, 155));
    EXPECT_TRUE(at("0000h", 310, 44));
    EXPECT_TRUE(at("LDA. Data replaces previous", 230, 167));
    EXPECT_TRUE(at("addr(0504h) = 56h : LDA = C2h : addr(1234h).", 6, 305));
    EXPECT_EQ(window.Picture1()->toolTip(), "Click mouse over instruction Op-Code.");
    EXPECT_EQ(ToolbarMask[Slot], 7);
}

TEST_F(Instr_1Test, APressOnACardRowChoosesTheModeTheInstructionHas) {
    const struct {
        Instruction instruction;
        int from; // the mode before the press
        int row;  // the row pressed
        int mode; // the mode in force after
        QStringList captions;
    } cases[] = {
        {Instruction::STA, 1, 3, 4, {"addr, X", "LDX ??h"}},
        {Instruction::LDX, 1, 8, 1, {"addr"}},
        {Instruction::LDX, 1, 7, 7, {"(zpage), Y", "LDY ??h"}},
        {Instruction::STX, 1, 3, 8, {"zpage, Y", "LDX data", "LDY ??h"}},
        {Instruction::STX, 1, 7, 8, {"zpage, Y", "LDX data", "LDY ??h"}},
        {Instruction::STY, 1, 8, 8, {"zpage, X", "LDY data", "LDX ??h"}},
        {Instruction::LDA, 1, 3, 3, {"data"}},
        {Instruction::LDY, 1, 4, 4, {"addr, X", "LDX ??h"}},
        {Instruction::ADC, 1, 5, 5, {"addr, Y", "LDA data", "LDY ??h"}},
        {Instruction::STA, 1, 2, 2, {"zpage", "LDA data"}},
    };
    for (const auto& entry : cases) {
        // Packs instruction and row into one number, e.g. instruction 4 and row 3 give 43; rows
        // stay below 10, so no two cases share a number.
        SCOPED_TRACE(int(entry.instruction) * 10 + entry.row);
        openPage(entry.instruction);
        ClearRecordedSkips();
        pressRow(entry.row);
        EXPECT_TRUE(RecordedSkips().empty());
        // The mode in force is one the instruction has, which need not be the row's own: STX
        // pressed on row 3 or 7 ends in mode 8, and LDX pressed on row 8 ends in mode 1.
        EXPECT_EQ(processor.AddressMode, entry.mode);
        EXPECT_EQ(markedRow(), entry.mode);
        EXPECT_EQ(shownCaptions(),
                  entry.captions + QStringList({"Select Addr.", "Addr. Contents"}));
        EXPECT_TRUE(drawn().has(AddressHint(entry.mode)));
    }
}

TEST(InstructionCards, TheOperationCodesNameTheModesTheProcessorRuns) {
    // Covers pages 0 to 11 and modes 1 to 8; opcodes is indexed by mode - 1, and a non-empty
    // opcode must appear exactly where HasMode reports the mode.
    for (int page = 0; page < 12; ++page) {
        const auto instruction = static_cast<Instruction>(page);
        for (std::int32_t mode = 1; mode <= 8; ++mode) {
            EXPECT_EQ(!CardOf(instruction).opcodes[mode - 1].isEmpty(), HasMode(instruction, mode))
                << page << " " << mode;
        }
    }
}

TEST_F(Instr_1Test, ACardShowsTheModesItsInstructionHas) {
    openPage(Instruction::LDX);
    // LDX lacks modes 4, 6 and 8, so those rows draw nothing left of the memory list.
    for (const int row : {4, 6, 8}) {
        EXPECT_TRUE(rowBlank(row)) << row;
    }
    EXPECT_TRUE(at("B6", 150, 277));
    EXPECT_TRUE(at("(zpage), Y", 70, 277));
    EXPECT_TRUE(at("(Indirect), Y", 370, 277));

    openPage(Instruction::STX);
    for (const int row : {3, 4, 5, 6, 7}) {
        EXPECT_TRUE(rowBlank(row)) << row;
    }
    EXPECT_TRUE(at("zpage, Y", 70, 287));
    EXPECT_TRUE(at("Zero Page, Y", 370, 287));
    EXPECT_TRUE(at("96", 150, 287));

    openPage(Instruction::ADC);
    // ADC's rows 1, 4 and 5 take a two-byte address and show Low and High at y 207 + 10m; row 3 (y
    // 237) takes data and row 2 (y 227) a zero-page byte.
    for (const int row : {1, 4, 5}) {
        EXPECT_TRUE(at("Low", 235, 207 + 10 * row)) << row;
        EXPECT_TRUE(at("High", 295, 207 + 10 * row)) << row;
    }
    EXPECT_TRUE(at("data", 235, 237));
    EXPECT_TRUE(at("zpage", 235, 227));
}

TEST_F(Instr_1Test, PressesOffTheRowsLeaveTheMode) {
    openPage(Instruction::ADC);
    pressRow(4);
    // Between rows 4 and 5: redrawn with the mode kept.
    window.Picture1()->cls();
    // Logical y 256.5 lies between row 4's middle at 252 and row 5's at 262; the card is redrawn
    // and mode 4 stays.
    window.Picture1_MouseDown(QPointF(100, 256.5 * 1.28));
    EXPECT_EQ(processor.AddressMode, 4);
    EXPECT_FALSE(window.Picture1()->record().empty());
    // Outside the card: nothing drawn.
    window.Picture1()->cls();
    // x 20 is left of the card, y 300 below it and x 460 right of it; none changes the mode or
    // draws anything.
    for (const QPointF point :
         {QPointF(20, 230 * 1.28), QPointF(100, 300 * 1.28), QPointF(460, 230 * 1.28)}) {
        window.Picture1_MouseDown(point);
    }
    EXPECT_EQ(processor.AddressMode, 4);
    EXPECT_TRUE(window.Picture1()->record().empty());
}

TEST_F(Instr_1Test, FewerCaptionsHideTheButtonsLeftOverAndKeepTheLabels) {
    openPage(Instruction::ADC);
    pressRow(4);
    EnterTopicValue(window, 1, "7");
    EnterTopicValue(window, 2, "2");
    EXPECT_EQ(window.InputLabel(1)->caption(), "07h");
    pressRow(1);
    // With fewer captions, the spare button and its label are hidden, while a label whose button
    // remains keeps its caption.
    EXPECT_TRUE(window.SelectButton(2)->isHidden());
    EXPECT_TRUE(window.InputLabel(2)->isHidden());
    EXPECT_FALSE(window.InputLabel(1)->isHidden());
    EXPECT_EQ(window.InputLabel(1)->caption(), "07h");
}

TEST_F(Instr_1Test, ValuesTypedInHexRunTheirEntryWithoutRedrawingTheCard) {
    openPage(Instruction::ADC);
    window.Picture1()->cls();
    ClearRecordedSkips();
    // On ADC's default Absolute mode, 504 is padded to 0504h and adds 3 to the counter; the memory
    // list then starts ten below, at 04FA.
    EnterTopicValue(window, 0, "504");
    EXPECT_EQ(window.InputLabel(0)->caption(), "0504h");
    EXPECT_EQ(processor.ProgramCounter, 3);
    EXPECT_TRUE(at("0003h", 310, 44));
    EXPECT_TRUE(at("04FA", 520, 50));
    EXPECT_FALSE(drawn().has("ADC. Adds content of specified")) << "the card is not redrawn";

    EnterTopicValue(window, 0, "ABCDE");
    EXPECT_EQ(processor.Operand, "BCDE");
    EnterTopicValue(window, 1, "5");
    EXPECT_EQ(window.InputLabel(1)->caption(), "05h");
    EXPECT_EQ(processor.Accumulator, "05");
    // Counter trace: 3 after 504, 6 after ABCDE, and 8 after the two-byte LDA data entry.
    EXPECT_EQ(processor.ProgramCounter, 8);

    // "Select Addr." takes four digits, "Addr. Contents" two; neither moves the counter.
    EnterTopicValue(window, 3, "504");
    EXPECT_EQ(window.InputLabel(3)->caption(), "0504h");
    EnterTopicValue(window, 4, "3C");
    EXPECT_EQ(window.InputLabel(4)->caption(), "3Ch");
    EXPECT_EQ(processor.cell(0x504), "3C");
    EXPECT_EQ(processor.ProgramCounter, 8);
    EXPECT_TRUE(window.InputLabel(3)->isHidden());
    EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
}

TEST_F(Instr_1Test, TheActionButtonExecutesAndARedrawKeepsTheFlags) {
    openPage(Instruction::ADC);
    pressRow(3);
    EnterTopicValue(window, 1, "FF");
    EnterTopicValue(window, 0, "01");
    window.Picture1()->cls();
    window.Trigger(0)->click();
    EXPECT_TRUE(at("00h", 80, 37));
    EXPECT_TRUE(at("1", 413, 137)) << "C";
    EXPECT_FALSE(drawn().has("ADC. Adds content of specified")) << "the card is not redrawn";

    // results() redraws the whole page, and the status display still shows C 1 and Z 0 as ADC left
    // them.
    window.results();
    EXPECT_TRUE(at("1", 413, 137)) << "C after a redraw";
    EXPECT_TRUE(at("0", 393, 137)) << "Z after a redraw";
    EXPECT_EQ(processor.FlagC, 1);
}

TEST_F(Instr_1Test, TheMenuOpensAnInstructionAndKeepsTheProgramState) {
    frame.trainer_Click(7);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TopicPage[Slot], 7);
    EXPECT_EQ(window.caption(), "INSTRUCTION SET 1:   SBC Subtract with Carry.");
    EXPECT_EQ(window.Trigger(0)->text(), "SBC");

    EnterTopicValue(window, 1, "3C");
    pressRow(2);
    // Switching from SBC to ADC keeps the accumulator 3C, the counter 2 from the LDA data entry,
    // and Zero Page from row 2.
    frame.trainer_Click(2);
    EXPECT_EQ(window.caption(), "INSTRUCTION SET 1:   ADC Add with Carry.");
    EXPECT_EQ(window.Trigger(0)->text(), "ADC");
    EXPECT_EQ(processor.Accumulator, "3C");
    EXPECT_EQ(processor.ProgramCounter, 2);
    EXPECT_EQ(processor.AddressMode, ZeroPage);
    EXPECT_TRUE(at("3Ch", 80, 37));
}

TEST_F(Instr_1Test, TheMarkedRowShowsLightGreenOverTheTable) {
    openPage(Instruction::LDA);
    PictureBox& picture = *window.Picture1();
    const QImage image = picture.image();
    // Inside row 1's band, right of its texts, and below the band on the table.
    const auto pixel = [&](double x, double y) {
        return image.pixelColor(int((x + Offset) * picture.pixelsPerUnitX()),
                                int(y * 1.28 * picture.pixelsPerUnitY()));
    };
    EXPECT_EQ(pixel(440, 223), QColor(128, 255, 128));
    EXPECT_EQ(pixel(440, 295), ColourFromNumber(5));
}

} // namespace
} // namespace quorinth
