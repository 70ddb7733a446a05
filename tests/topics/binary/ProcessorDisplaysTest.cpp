/*
 * Checks the register, status and memory displays drawn for a SimulatedProcessor, and the redraws
 * that RunEntry and RunInstruction make after they change it. The fixture resets shared state,
 * points CurrentPicture at its own picture and clears recorded skips. On exit it expects no
 * drawing statement to have been skipped. Texts and their colours are read through DrawingRecord
 * 30 units right of their stated x.
 */
#include "topics/binary/ProcessorDisplays.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

constexpr double Offset = 30; // every display draws 30 units to the right

// The displays on a picture of their own, at one logical unit to the pixel.
class ProcessorDisplaysTest : public testing::Test {
protected:
    ProcessorDisplaysTest() {
        // Reset first so that state left by earlier tests does not carry into this one.
        ResetSharedState();
        picture.resize(701, 420);
        // A scale equal to the pixel size gives one logical unit per pixel.
        picture.setScale(701, 420);
        CurrentPicture = &picture;
        // Cleared here so that the destructor's check covers only this test.
        ClearRecordedSkips();
    }
    ~ProcessorDisplaysTest() override {
        // gtest streams the message only on failure, so front() is read only when a skip exists.
        EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
        ResetSharedState();
    }

    DrawingRecord drawn() const { return DrawingRecord(picture); }
    testing::AssertionResult at(const QString& text, double x, double y) const {
        return drawn().textAt(text, x + Offset, y);
    }
    // The colour of the text drawn at the logical point.
    QColor colourAt(const QString& text, double x, double y) const {
        return drawn().colourAt(text, x + Offset, y);
    }
    // The texts of the memory list's address column, top to bottom.
    QStringList listedAddresses() const {
        QStringList addresses;
        for (const DrawRecord& item : drawn().textItems()) {
            // Exact match on 550, so the contents column at 600 is left out.
            if (item.from.x() == 520 + Offset) {
                addresses << item.text;
            }
        }
        return addresses;
    }

    PictureBox picture;
    // A processor of the test's own, not the run's; fresh, it shows accumulator 05h and X and Y
    // 04h.
    SimulatedProcessor processor;
};

TEST_F(ProcessorDisplaysTest, RegistersAtSetUpShowTheirHexDecimalAndBinaryForms) {
    // Set to other values first, to show that ShowRegisters sets its own 30 and 1.28.
    DrawOffsetX = 0;
    DrawStretchY = 1;
    ShowRegisters(processor);
    EXPECT_EQ(DrawOffsetX, Offset);
    EXPECT_EQ(DrawStretchY, 1.28f);

    EXPECT_TRUE(at("Accumulator.", 40, 26));
    EXPECT_TRUE(at("05h", 80, 37));
    EXPECT_TRUE(at("Decimal = 5", 40, 53));
    EXPECT_TRUE(at("Binary =", 40, 63));
    const std::vector<DrawRecord> binaryRow = drawn().row(drawn().rowY(63));
    ASSERT_EQ(binaryRow.size(), 2u);
    EXPECT_EQ(binaryRow[1].text, "00000101");
    // The binary digits start 10 units after the end of the Binary = label.
    EXPECT_EQ(binaryRow[1].from.x(), TextEnd(binaryRow[0]) + 10);
    EXPECT_EQ(colourAt("05h", 80, 37), ColourFromNumber(4));

    EXPECT_TRUE(at("X Index Register.", 40, 85));
    EXPECT_TRUE(at("04h", 80, 96));
    EXPECT_TRUE(at("Y Index Register.", 40, 144));
    EXPECT_TRUE(at("04h", 80, 155));
    EXPECT_TRUE(drawn().textOnRow("00000100", 181));

    EXPECT_TRUE(at("Program Counter.", 270, 33));
    EXPECT_TRUE(at("0000h", 310, 44));
    EXPECT_TRUE(at("Decimal = 0", 270, 60));
    EXPECT_TRUE(drawn().textOnRow("0000000000000000", 70));

    EXPECT_TRUE(at("Status Register.", 270, 102));
    const std::pair<const char*, double> letters[] = {{"N", 272}, {"V", 292}, {"_", 312},
                                                      {"B", 332}, {"D", 352}, {"I", 376},
                                                      {"Z", 392}, {"C", 413}};
    for (const auto& [letter, x] : letters) {
        EXPECT_TRUE(at(letter, x, 117));
    }
    // The spare position is colour 5, and each real flag bit is colour 11.
    EXPECT_EQ(colourAt("0", 313, 137), ColourFromNumber(5)) << "the spare position";
    for (const double x : {273, 293, 333, 353, 373, 393, 413}) {
        EXPECT_EQ(colourAt("0", x, 137), ColourFromNumber(11));
    }
}

TEST_F(ProcessorDisplaysTest, ARedrawShowsTheFlagsAsTheInstructionLeftThem) {
    processor.Accumulator = "FF";
    processor.AddressMode = Immediate;
    RunEntry(processor, Entry::Immediate, "01");
    RunInstruction(processor, Instruction::ADC);
    picture.cls();
    ShowRegisters(processor);
    EXPECT_TRUE(at("00h", 80, 37));
    EXPECT_TRUE(at("1", 413, 137)) << "C";
    EXPECT_TRUE(at("0", 393, 137)) << "Z";

    // "LDA data" redraws the accumulator with the carry kept.
    picture.cls();
    // The accumulator is redrawn as 05h, and the carry shown stays 1.
    RunEntry(processor, Entry::Accumulator, "05");
    EXPECT_TRUE(at("05h", 80, 37));
    EXPECT_TRUE(at("1", 413, 137));
}

TEST_F(ProcessorDisplaysTest, MemoryListFollowsTheEffectiveAddressWithinTheMemory) {
    const struct {
        std::int32_t address;
        const char* first;
        const char* last;
    } cases[] = {
        {0x0, "0000", "0015"},   {0xF, "0000", "0015"},    {0x10, "0006", "001B"},
        {0x504, "04FA", "050F"}, {0xFFFF, "FFEA", "FFFF"}, {0xFFF0, "FFE6", "FFFB"},
    };
    // Each listing holds 22 addresses, normally from ten below the effective address: 0x504 lists
    // 04FA to 050F. Below 0x10 it starts at 0000 (0xF gives 0000, not 0005), and near the top it
    // ends at FFFF, so 0xFFFF starts at FFEA.
    for (const auto& [address, first, last] : cases) {
        SCOPED_TRACE(address);
        picture.cls();
        processor.EffectiveAddress = address;
        ShowMemory(processor);
        const QStringList addresses = listedAddresses();
        ASSERT_EQ(addresses.size(), 22);
        EXPECT_EQ(addresses.front(), first);
        EXPECT_EQ(addresses.back(), last);
    }

    picture.cls();
    processor.EffectiveAddress = 0x504;
    ShowMemory(processor);
    EXPECT_TRUE(at("Random Access", 515, 12));
    EXPECT_TRUE(at("Content.", 565, 36));
    // 0504 is ten rows down at y 160, in colour 11; 0500 is four rows above it, at 11 units a row,
    // in colour 14.
    EXPECT_EQ(colourAt("0504", 520, 160), ColourFromNumber(11));
    EXPECT_EQ(colourAt("56h", 570, 160), ColourFromNumber(11));
    EXPECT_EQ(colourAt("0500", 520, 116), ColourFromNumber(14));
    EXPECT_EQ(colourAt("34h", 570, 116), ColourFromNumber(14));
}

TEST_F(ProcessorDisplaysTest, EntriesRedrawWhatTheyChange) {
    RunEntry(processor, Entry::Accumulator, "07");
    EXPECT_TRUE(at("07h", 80, 37));
    // An accumulator entry adds 2 to the counter without drawing the counter display.
    EXPECT_FALSE(drawn().has("Program Counter.")) << "the counter's display waits";
    EXPECT_EQ(processor.ProgramCounter, 2);

    picture.cls();
    // An Absolute entry adds 3 (2 to 5) and draws the counter, but no memory list.
    RunEntry(processor, Entry::Absolute, "0504");
    EXPECT_TRUE(at("0005h", 310, 44));
    EXPECT_TRUE(listedAddresses().isEmpty()) << "the window lists the memory itself";

    picture.cls();
    // X 04 added to 0500 gives 0504, listed from 04FA, and the counter reaches 8.
    RunEntry(processor, Entry::AbsoluteX, "0500");
    EXPECT_TRUE(at("0008h", 310, 44));
    EXPECT_EQ(listedAddresses().front(), "04FA");

    picture.cls();
    RunEntry(processor, Entry::XRegister, "20");
    EXPECT_TRUE(at("20h", 80, 96));
}

TEST_F(ProcessorDisplaysTest, CompareRedrawsItsThreeFlagsAndTheMemory) {
    processor.AddressMode = Immediate;
    // Enter, unlike RunEntry, draws nothing, so all drawing comes from CMP.
    processor.Enter(Entry::Immediate, "05");
    RunInstruction(processor, Instruction::CMP);
    EXPECT_FALSE(drawn().has("Accumulator."));
    EXPECT_TRUE(at("1", 393, 137)) << "Z";
    EXPECT_TRUE(at("1", 413, 137)) << "C";
    EXPECT_TRUE(at("0", 273, 137)) << "N";
    EXPECT_EQ(listedAddresses().size(), 22);
}

TEST_F(ProcessorDisplaysTest, AnInstructionWithoutTheModeStillRedraws) {
    processor.AddressMode = Immediate;
    // STA has no Immediate mode, yet running it still redraws the accumulator and the memory
    // listing.
    RunInstruction(processor, Instruction::STA);
    EXPECT_TRUE(at("05h", 80, 37));
    EXPECT_EQ(listedAddresses().size(), 22);
}

} // namespace
} // namespace quorinth
