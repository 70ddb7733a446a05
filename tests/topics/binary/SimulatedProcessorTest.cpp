/*
 * Checks SimulatedProcessor without any window. It covers a table of instructions in their address
 * modes, how entries pad operands and move the program counter, and what SetUp and a shared-state
 * reset restore. It also covers how cells hold text and which entry each value button runs. A test
 * sets registers, carry, cells and AddressMode, calls Enter to set the operand and effective
 * address, then calls Execute. Registers, operands and cells are hex text; EffectiveAddress and
 * ProgramCounter are integers.
 */
#include "topics/binary/SimulatedProcessor.h"

#include "toolkit/SharedState.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

using enum Instruction;

// One instruction: the registers, carry and cells before, the operand typed for the mode (or an
// address chosen through "Select Addr."), and everything after.
struct Case {
    // Shown through SCOPED_TRACE, so a failing row names itself.
    const char* name;
    Instruction instruction;
    // The mode number as EntryFor reads it: 1 Absolute, 2 Zero Page, 3 Immediate, 4 and 5 Absolute
    // X and Y, 6 (Indirect, X), 7 (Indirect), Y, and 8 Zero Page indexed by X, or by Y for STX.
    std::int32_t mode;
    const char* a;
    const char* x;
    const char* y;
    // The carry before the instruction; SBC with carry 1 takes one more off, so FE - 01 gives FC.
    std::int32_t carry;
    // Cells written over the processor's presets, e.g. 0x10 set to 01 so that 3F + 01 gives 40.
    std::vector<std::pair<std::int32_t, const char*>> cells;
    const char* typed;
    // Uses the SelectAddress entry instead of the mode's own, which leaves the counter at 0.
    bool selectAddress;
    // After.
    const char* aAfter;
    const char* xAfter;
    const char* yAfter;
    std::int32_t n, v, z, c;
    // A cell to compare afterwards, or NoCell for none; STX Zero Page, Y writes X 04 to F0 + 20,
    // wrapped to 0x10.
    std::optional<std::pair<std::int32_t, const char*>> written;
    // 0 for Immediate. Indexed forms wrap: F0 + X 20 in Zero Page gives 0x10, and FFFE + X 04 in
    // Absolute gives 0x2. (Indirect, X) of 90 with X 06 reads the pointer at 0x96 and 0x97, low
    // byte first, giving 0x500.
    std::int32_t effectiveAddress;
    // From 0, a one-byte operand leaves 2 and a two-byte operand 3.
    std::int32_t counter;
};

// Names for selectAddress, so table rows read as Typed or Selected.
constexpr bool Typed = false;
constexpr bool Selected = true;
const std::nullopt_t NoCell = std::nullopt;

// clang-format off
const Case Cases[] = {
    // name, instruction, mode, A, X, Y, C, cells, typed, how;
    //     A, X, Y, N, V, Z, C, cell written, EffectiveAddress, counter
    {"ADC carries out of a byte", ADC, 3, "FF", "04", "04", 0, {}, "01", Typed,
     "00", "04", "04", 0, 0, 0, 1, NoCell, 0, 2},
    {"ADC adds the carry", ADC, 3, "05", "04", "04", 1, {}, "04", Typed,
     "0A", "04", "04", 0, 0, 0, 0, NoCell, 0, 2},
    {"ADC sets V from bits 7 and 6", ADC, 2, "3F", "04", "04", 0, {{0x10, "01"}}, "10", Typed,
     "40", "04", "04", 0, 1, 0, 0, NoCell, 0x10, 2},
    {"SBC borrows", SBC, 3, "05", "04", "04", 0, {}, "07", Typed,
     "FE", "04", "04", 1, 0, 0, 1, NoCell, 0, 2},
    {"SBC takes the borrow off", SBC, 3, "FE", "04", "04", 1, {}, "01", Typed,
     "FC", "04", "04", 1, 0, 0, 0, NoCell, 0, 2},
    {"SBC to zero", SBC, 3, "05", "04", "04", 0, {}, "05", Typed,
     "00", "04", "04", 0, 0, 1, 0, NoCell, 0, 2},
    {"CMP below", CMP, 3, "05", "04", "04", 0, {}, "07", Typed,
     "05", "04", "04", 0, 0, 0, 0, NoCell, 0, 2},
    {"CMP sets N from bit 7 of the distance", CMP, 3, "05", "04", "04", 0, {}, "85", Typed,
     "05", "04", "04", 1, 0, 0, 0, NoCell, 0, 2},
    {"CMP equal", CMP, 3, "05", "04", "04", 0, {}, "05", Typed,
     "05", "04", "04", 0, 0, 1, 1, NoCell, 0, 2},
    {"CMP of a cell leaves it as it was", CMP, 1, "56", "04", "04", 0, {}, "0504", Typed,
     "56", "04", "04", 0, 0, 1, 1, std::pair(0x504, "56"), 0x504, 3},
    {"CMP above 7FFF changes no flag", CMP, 3, "05", "04", "04", 1, {}, "8000", Selected,
     "05", "04", "04", 0, 0, 0, 1, NoCell, 0x8000, 0},
    {"LDA Absolute", LDA, 1, "05", "04", "04", 0, {}, "0504", Typed,
     "56", "04", "04", 0, 1, 0, 0, NoCell, 0x504, 3},
    {"LDA Zero Page, X wraps at the byte", LDA, 8, "05", "20", "04", 0, {}, "F0", Typed,
     "AA", "20", "04", 1, 1, 0, 0, NoCell, 0x10, 2},
    {"LDA (Indirect, X)", LDA, 6, "05", "06", "04", 0, {}, "90", Typed,
     "34", "06", "04", 0, 0, 0, 0, NoCell, 0x500, 2},
    {"LDA (Indirect), Y", LDA, 7, "05", "04", "04", 0, {}, "90", Typed,
     "56", "04", "04", 0, 1, 0, 0, NoCell, 0x504, 2},
    {"LDA Absolute, X", LDA, 4, "05", "04", "04", 0, {}, "0500", Typed,
     "56", "04", "04", 0, 1, 0, 0, NoCell, 0x504, 3},
    {"LDA Absolute, X wraps at sixteen bits", LDA, 4, "05", "04", "04", 0, {}, "FFFE", Typed,
     "00", "04", "04", 0, 0, 1, 0, NoCell, 0x2, 3},
    {"LDA Absolute, Y above 2710h", LDA, 5, "05", "04", "02", 0, {{0x9002, "7E"}}, "9000", Typed,
     "7E", "04", "02", 0, 1, 0, 0, NoCell, 0x9002, 3},
    {"LDA clears the carry", LDA, 3, "05", "04", "04", 1, {}, "80", Typed,
     "80", "04", "04", 1, 1, 0, 0, NoCell, 0, 2},
    {"LDA of a selected address left in Immediate", LDA, 3, "05", "04", "04", 0, {}, "1234", Selected,
     "34", "04", "04", 0, 0, 0, 1, NoCell, 0x1234, 0},
    {"LDX of a selected address left in Immediate", LDX, 3, "05", "04", "04", 0, {}, "1234", Selected,
     "05", "00", "04", 0, 0, 1, 0, NoCell, 0x1234, 0},
    {"LDX of a byte", LDX, 2, "05", "04", "04", 0, {}, "10", Typed,
     "05", "AA", "04", 1, 0, 0, 0, NoCell, 0x10, 2},
    {"LDY Zero Page, X", LDY, 8, "05", "04", "04", 0, {}, "92", Typed,
     "05", "04", "00", 0, 0, 1, 0, NoCell, 0x96, 2},
    {"STA far up", STA, 1, "05", "04", "04", 1, {}, "9000", Typed,
     "05", "04", "04", 0, 0, 0, 0, std::pair(0x9000, "05"), 0x9000, 3},
    {"STA lacks Immediate", STA, 3, "05", "04", "04", 1, {}, "07", Typed,
     "05", "04", "04", 0, 0, 0, 1, NoCell, 0, 2},
    {"STX Zero Page, Y", STX, 8, "05", "04", "20", 0, {}, "F0", Typed,
     "05", "04", "20", 0, 0, 0, 0, std::pair(0x10, "04"), 0x10, 2},
    {"STY Zero Page", STY, 2, "05", "04", "07", 0, {}, "96", Typed,
     "05", "04", "07", 0, 0, 0, 0, std::pair(0x96, "07"), 0x96, 2},
    {"STY lacks Absolute, X", STY, 4, "05", "04", "07", 0, {}, "0500", Typed,
     "05", "04", "07", 0, 0, 0, 0, std::pair(0x504, "56"), 0x504, 3},
    {"LDX lacks Absolute, X", LDX, 4, "05", "04", "04", 0, {}, "0500", Typed,
     "05", "04", "04", 0, 0, 0, 0, NoCell, 0x504, 3},
    {"AND", AND, 3, "07", "04", "04", 1, {}, "04", Typed,
     "04", "04", "04", 0, 0, 0, 0, NoCell, 0, 2},
    {"ORA", ORA, 3, "07", "04", "04", 1, {}, "04", Typed,
     "07", "04", "04", 0, 0, 0, 0, NoCell, 0, 2},
    {"EOR", EOR, 3, "07", "04", "04", 1, {}, "04", Typed,
     "03", "04", "04", 0, 0, 0, 0, NoCell, 0, 2},
    {"EOR to zero", EOR, 2, "AA", "04", "04", 0, {}, "10", Typed,
     "00", "04", "04", 0, 0, 1, 0, NoCell, 0x10, 2},
};
// clang-format on

TEST(SimulatedProcessor, InstructionsInEveryMode) {
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        SimulatedProcessor processor;
        processor.Accumulator = row.a;
        processor.XRegister = row.x;
        processor.YRegister = row.y;
        processor.FlagC = row.carry;
        // Written over the presets that a new processor already holds, such as 56 at 0x504.
        for (const auto& [address, text] : row.cells) {
            processor.setCell(address, text);
        }
        // Set before Enter and Execute; a mode the instruction lacks, such as STA in Immediate,
        // stores nothing and keeps the carry.
        processor.AddressMode = row.mode;
        // The optional from EntryFor is dereferenced, so each typed case needs a mode that has a
        // button 0 entry for its instruction.
        const Entry entry =
            row.selectAddress ? Entry::SelectAddress : *EntryFor(0, row.mode, row.instruction);
        // Enter must come first: it sets the operand, effective address and counter that Execute
        // reads.
        processor.Enter(entry, row.typed);
        processor.Execute(row.instruction);

        EXPECT_EQ(processor.Accumulator, row.aAfter);
        EXPECT_EQ(processor.XRegister, row.xAfter);
        EXPECT_EQ(processor.YRegister, row.yAfter);
        EXPECT_EQ(processor.FlagN, row.n);
        EXPECT_EQ(processor.FlagV, row.v);
        EXPECT_EQ(processor.FlagZ, row.z);
        EXPECT_EQ(processor.FlagC, row.c);
        // Compared only when the case names a cell.
        if (row.written) {
            EXPECT_EQ(processor.cell(row.written->first), row.written->second);
        }
        EXPECT_EQ(processor.EffectiveAddress, row.effectiveAddress);
        EXPECT_EQ(processor.ProgramCounter, row.counter);
    }
}

TEST(SimulatedProcessor, FlagsChangeOnlyWhenAnInstructionExecutes) {
    SimulatedProcessor processor;
    // FF + 01 leaves carry 1 for the next sum.
    processor.Accumulator = "FF";
    processor.AddressMode = Immediate;
    processor.Enter(Entry::Immediate, "01");
    processor.Execute(ADC);
    ASSERT_EQ(processor.FlagC, 1);

    // Loading the accumulator and the index registers by hand keeps the carry for the next sum.
    processor.Enter(Entry::Accumulator, "05");
    // None of these entries changes C or Z.
    processor.Enter(Entry::XRegister, "00");
    processor.Enter(Entry::Immediate, "04");
    EXPECT_EQ(processor.FlagC, 1);
    EXPECT_EQ(processor.FlagZ, 0);
    // 05 + 04 + the kept carry 1 gives 0A, and this sum clears the carry.
    processor.Execute(ADC);
    EXPECT_EQ(processor.Accumulator, "0A");
    EXPECT_EQ(processor.FlagC, 0);
}

TEST(SimulatedProcessor, OperandsKeepTheirLastDigitsAndMoveTheCounter) {
    SimulatedProcessor processor;
    // Five digits keep the last four, the effective address follows as 0xBCDE, and the two-byte
    // operand moves the counter to 3.
    processor.Enter(Entry::Absolute, "ABCDE");
    EXPECT_EQ(processor.Operand, "BCDE");
    EXPECT_EQ(processor.EffectiveAddress, 0xBCDE);
    EXPECT_EQ(processor.ProgramCounter, 3);
    // A zero-page operand is padded to 05 and adds 2; the accumulator entry adds another 2,
    // reaching 7.
    processor.Enter(Entry::ZeroPage, "5");
    EXPECT_EQ(processor.Operand, "05");
    EXPECT_EQ(processor.ProgramCounter, 5);
    processor.Enter(Entry::Accumulator, "7");
    EXPECT_EQ(processor.Accumulator, "07");
    EXPECT_EQ(processor.ProgramCounter, 7);
    // Selecting FFFF and writing 3C there leave the counter at 7.
    processor.Enter(Entry::SelectAddress, "FFFF");
    processor.Enter(Entry::WriteMemoryCell, "3C");
    EXPECT_EQ(processor.cell(0xFFFF), "3C");
    EXPECT_EQ(processor.ProgramCounter, 7) << "choosing and filling a cell is no instruction";
}

TEST(SimulatedProcessor, SetUpPutsBackRegistersFlagsAndPresetsButNotTheAddress) {
    SimulatedProcessor processor;
    processor.Enter(Entry::Absolute, "0504");
    processor.Enter(Entry::WriteMemoryCell, "99");
    processor.Enter(Entry::Accumulator, "77");
    processor.FlagC = 1;
    // SetUp restores the registers, carry, counter and preset cells, but keeps the operand and
    // effective address last entered.
    processor.SetUp();
    EXPECT_EQ(processor.Accumulator, "05");
    EXPECT_EQ(processor.XRegister, "04");
    EXPECT_EQ(processor.YRegister, "04");
    EXPECT_EQ(processor.FlagC, 0);
    EXPECT_EQ(processor.ProgramCounter, 0);
    EXPECT_EQ(processor.EffectiveAddress, 0x504);
    EXPECT_EQ(processor.Operand, "0504");
    // The indirect pointers: 0x90/0x91 and 0x96/0x97 both give 0x500, low byte first; 0x504 holds
    // 56 again after the 99.
    const std::pair<std::int32_t, const char*> presets[] = {
        {0x0, "00"},  {0x10, "AA"},  {0x90, "00"},  {0x91, "05"},   {0x96, "00"},
        {0x97, "05"}, {0x500, "34"}, {0x504, "56"}, {0x1234, "AB"}, {0xFFFF, "00"},
    };
    for (const auto& [address, text] : presets) {
        EXPECT_EQ(processor.cell(address), text) << address;
    }
}

// The trainer's processor lives for the run; resetting the run's shared state resets it too.
TEST(SimulatedProcessor, TheRunsProcessorIsResetWithTheSharedState) {
    // The same object the windows use throughout the run.
    SimulatedProcessor& processor = TheProcessor();
    processor.AddressMode = IndirectY;
    processor.Enter(Entry::Absolute, "0504");
    processor.Enter(Entry::WriteMemoryCell, "99");
    processor.Enter(Entry::Accumulator, "77");
    // Unlike SetUp, the reset also returns AddressMode to Absolute, EffectiveAddress to 0 and
    // Operand to empty.
    ResetSharedState();
    EXPECT_EQ(processor.AddressMode, Absolute);
    EXPECT_EQ(processor.EffectiveAddress, 0);
    EXPECT_EQ(processor.Operand, "");
    EXPECT_EQ(processor.Accumulator, "05");
    EXPECT_EQ(processor.cell(0x504), "56");
}

TEST(SimulatedProcessor, CellsHoldExactlyTwoCharacters) {
    SimulatedProcessor processor;
    // "7" is padded with a trailing space, and "ABC" is cut to its first two characters.
    processor.setCell(0x20, "7");
    processor.setCell(0x21, "ABC");
    EXPECT_EQ(processor.cell(0x20), "7 ");
    EXPECT_EQ(processor.cell(0x21), "AB");
}

TEST(SimulatedProcessor, EmptyOperandTakesTheCellAndHandsItBack) {
    SimulatedProcessor processor;
    // Selecting 0x10 makes it the effective address; its preset cell holds AA.
    processor.Enter(Entry::SelectAddress, "0010");
    QString accumulator = "0F";
    QString operand;
    // With an empty operand, ANDcalc reads the cell at the effective address into operand and
    // leaves 0F AND AA = 0A in the accumulator, written as A without a leading zero.
    processor.ANDcalc(accumulator, operand);
    EXPECT_EQ(accumulator, "A");
    EXPECT_EQ(operand, "AA");
}

} // namespace
} // namespace quorinth

namespace quorinth {
namespace {

TEST(SimulatedProcessor, ValueButtonsRunTheEntryOfTheirButtonModeAndInstruction) {
    using enum Instruction;
    const struct {
        int button;
        std::int32_t mode;
        Instruction instruction;
        std::optional<Entry> entry;
    } cases[] = {
        {0, 1, ADC, Entry::Absolute},        {0, 2, LDA, Entry::ZeroPage},
        {0, 3, CMP, Entry::Immediate},       {0, 4, LDY, Entry::AbsoluteX},
        {0, 5, LDX, Entry::AbsoluteY},       {0, 6, STA, Entry::IndirectX},
        {0, 7, SBC, Entry::IndirectY},       {0, 8, LDA, Entry::ZeroPageX},
        {0, 8, STX, Entry::ZeroPageY},       {0, 8, STY, Entry::ZeroPageX},
        {1, 1, LDA, Entry::Accumulator},     {1, 2, STX, Entry::XRegister},
        {1, 3, STY, Entry::YRegister},       {1, 4, LDA, Entry::XRegister},
        {1, 6, LDY, Entry::XRegister},       {1, 8, STX, Entry::XRegister},
        {1, 4, EOR, Entry::Accumulator},     {1, 8, STY, Entry::YRegister},
        {1, 4, LDX, std::nullopt},           {1, 5, STA, Entry::YRegister},
        {1, 7, LDX, Entry::YRegister},       {1, 5, ORA, Entry::Accumulator},
        {1, 7, LDY, std::nullopt},           {1, 5, STX, std::nullopt},
        {2, 1, ADC, std::nullopt},           {2, 3, AND, std::nullopt},
        {2, 5, SBC, Entry::YRegister},       {2, 7, CMP, Entry::YRegister},
        {2, 4, ADC, Entry::XRegister},       {2, 8, STX, Entry::YRegister},
        {2, 8, STY, Entry::XRegister},       {2, 4, LDA, std::nullopt},
        {2, 5, STA, std::nullopt},           {3, 7, LDA, Entry::SelectAddress},
        {4, 2, STY, Entry::WriteMemoryCell}, {5, 1, LDA, std::nullopt},
    };
    for (const auto& row : cases) {
        // The trace reads button, mode and instruction number, separated by spaces.
        SCOPED_TRACE(std::to_string(row.button) + " " + std::to_string(row.mode) + " " +
                     std::to_string(int(row.instruction)));
        // In these rows, button 0 runs the mode's operand entry, buttons 1 and 2 run register
        // loads, button 3 runs SelectAddress and button 4 runs WriteMemoryCell. The result is
        // nullopt where the button has no entry, as for button 5 or for button 1 with LDX in mode
        // 4.
        EXPECT_EQ(EntryFor(row.button, row.mode, row.instruction), row.entry);
    }
}

} // namespace
} // namespace quorinth
