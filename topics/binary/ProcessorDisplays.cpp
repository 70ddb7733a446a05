/*
 * Draws the trainer's processor on the picture at fixed coordinates: three register boxes, the
 * program counter box, the status register grid and the memory list, each made of DrawPanel boxes
 * and printed texts. Every display reads the processor without changing it. RunEntry and
 * RunInstruction let the processor take its step first, through Enter or Execute, and only then
 * redraw the displays that step can change. The SetFlag routines repaint single flag cells over
 * the value row that ShowStatusRegister lays out.
 */
#include "topics/binary/ProcessorDisplays.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/binary/BinaryStrings.h"

#include <algorithm>

namespace quorinth {

namespace {

constexpr int TextSize = 8;
constexpr int ValueSize = 10;
constexpr std::int16_t DisplayOffset = 30;
constexpr float DisplayStretch = 1.28f;
constexpr int ListedRows = 22;

// Drawing outside the page's own drawing may leave other offset and stretch values, so each
// display sets these shared values before it draws.
void UseDisplayContext() {
    DrawOffsetX = DisplayOffset;
    DrawStretchY = DisplayStretch;
}

// A box of w x h from (x, y): filled over a shadow when shadowed, then outlined.
void DrawPanel(int x, int y, int w, int h, std::int32_t fill, std::int32_t outline, bool shadowed) {
    // The fill goes first and the outline second, so the outline colour lies over the fill's edge;
    // the shadowed flag changes only the filled pass.
    RESUME_NEXT(DrawLine(SolidLine, x, y, False, w, h, fill, shadowed ? "BFS" : "BF"));
    RESUME_NEXT(DrawLine(SolidLine, x, y, False, w, h, outline, "B"));
}

// "Binary = " and the digits 10 units right of where it ends.
void PrintBinaryRow(int x, int y, const QString& digits, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(x, y, QStringLiteral("Binary = "), colour, TextSize, NotBold));
    // RightOfLast measures from the text printed just before, so the digits must follow the
    // "Binary = " label with no other print in between.
    SkipFailure([&] {
        std::int16_t bold = False;
        PrintTextOverbar(RightOfLast(10), ToInt16(y), digits, colour, TextSize, bold, NoDecoration);
    });
}

QString DecimalText(std::int32_t value) {
    return QString::number(value);
}

// One of the three register boxes: its title, the value and "h", its decimal value and its
// eight binary digits.
struct RegisterBox {
    int y;
    std::int32_t fill;
    std::int32_t outline;
    const char* title;
};

// The register's text is read as hex and shown three ways: "0Ah" as typed, "Decimal = 10", and
// eight binary digits made from that decimal text. Every text takes the box's outline colour.
void DrawRegister(const RegisterBox& box, const QString& value) {
    const std::int32_t colour = box.outline;
    const QString decimal = DecimalText(HexToLong(value));
    // Each box is 180 by 55 from x 30; the callers place the three at y 23, 82 and 141, 59 apart.
    DrawPanel(30, box.y, 180, 55, box.fill, box.outline, true);
    RESUME_NEXT(
        PrintTextWidth(40, box.y + 3, QString::fromLatin1(box.title), colour, TextSize, NotBold));
    RESUME_NEXT(PrintTextWidth(80, box.y + 14, value + u'h', colour, ValueSize, Bold));
    RESUME_NEXT(PrintTextWidth(40, box.y + 30, "Decimal = " + decimal, colour, TextSize, NotBold));
    PrintBinaryRow(40, box.y + 40, DecimalToBinary(decimal, 8), colour);
}

QString FlagText(std::int32_t flag) {
    return flag == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// A status cell of the value row at x, w wide.
void DrawFlagCell(int x, int w, const QString& text) {
    // Set here as well because the SetFlag routines are also called on their own, as the CMP case
    // in RunInstruction does.
    UseDisplayContext();
    // The cell is repainted whole at y 136, the value row that DrawStatusRow(136) lays out, so the
    // old digit disappears.
    DrawPanel(x, 136, w, 18, 13, 5, false);
    RESUME_NEXT(PrintTextWidth(x + 5, 137, text, 11, TextSize, Bold));
}

// A row of the status register: its box and the seven dividers.
void DrawStatusRow(int y) {
    // The row spans x 268 to 431. Dividers at 288, 308 and on to 408 make seven cells 20 wide and
    // an eighth 23 wide, which SetFlagC's width matches.
    DrawPanel(268, y, 163, 18, 13, 5, false);
    for (int x = 288; x <= 408; x += 20) {
        RESUME_NEXT(DrawLine(SolidLine, x, y, False, 0, 18, 5, ""));
    }
}

} // namespace

// Each flag owns a fixed cell of the value row; x 308 has no setter and keeps the "0" that
// ShowStatusRegister prints there.
void SetFlagN(const QString& text) {
    DrawFlagCell(268, 20, text);
}
void SetFlagV(const QString& text) {
    DrawFlagCell(288, 20, text);
}
void SetFlagB(const QString& text) {
    DrawFlagCell(328, 20, text);
}
void SetFlagD(const QString& text) {
    DrawFlagCell(348, 20, text);
}
void SetFlagI(const QString& text) {
    DrawFlagCell(368, 20, text);
}
void SetFlagZ(const QString& text) {
    DrawFlagCell(388, 20, text);
}
void SetFlagC(const QString& text) {
    DrawFlagCell(408, 23, text);
}

// The flags the accumulator's rule sets, C and Z before the box and V and N after it, as the
// instruction left them.
void ShowAccumulator(const SimulatedProcessor& processor) {
    UseDisplayContext();
    SetFlagC(FlagText(processor.FlagC));
    SetFlagZ(FlagText(processor.FlagZ));
    UseDisplayContext();
    DrawRegister({23, 14, 4, "Accumulator."}, processor.Accumulator);
    SetFlagV(FlagText(processor.FlagV));
    SetFlagN(FlagText(processor.FlagN));
}

void ShowXRegister(const SimulatedProcessor& processor) {
    UseDisplayContext();
    DrawRegister({82, 11, 12, "X Index Register."}, processor.XRegister);
    SetFlagZ(FlagText(processor.FlagZ));
    SetFlagN(FlagText(processor.FlagN));
}

void ShowYRegister(const SimulatedProcessor& processor) {
    UseDisplayContext();
    DrawRegister({141, 10, 2, "Y Index Register."}, processor.YRegister);
    SetFlagZ(FlagText(processor.FlagZ));
    SetFlagN(FlagText(processor.FlagN));
}

void ShowProgramCounter(const SimulatedProcessor& processor) {
    UseDisplayContext();
    constexpr std::int32_t Text = 15;
    // Unlike the registers, the counter is a number, so its decimal comes straight from it and its
    // hex text is built here.
    const QString decimal = DecimalText(processor.ProgramCounter);
    DrawPanel(260, 30, 180, 55, 12, 5, true);
    RESUME_NEXT(PrintTextWidth(270, 33, "Program Counter.", Text, TextSize, NotBold));
    // Zero-padded to four hex digits, keeping only the last four: a counter of 5 shows "0005h".
    RESUME_NEXT(PrintTextWidth(310, 44,
                               ("0000" + HexText(processor.ProgramCounter)).right(4) + u'h', Text,
                               ValueSize, Bold));
    RESUME_NEXT(PrintTextWidth(270, 60, "Decimal = " + decimal, Text, TextSize, NotBold));
    PrintBinaryRow(270, 70, DecimalToBinary(decimal, 16), Text);
}

void ShowStatusRegister(const SimulatedProcessor& processor) {
    UseDisplayContext();
    DrawPanel(260, 100, 180, 60, 13, 5, true);
    RESUME_NEXT(PrintTextWidth(270, 102, "Status Register.", 5, TextSize, NotBold));
    DrawStatusRow(116);
    // Each letter sits over its cell of the row drawn at 116; "_" marks the bit that has no flag.
    const std::pair<const char*, int> letters[] = {{"N", 272}, {"V", 292}, {"_", 312}, {"B", 332},
                                                   {"D", 352}, {"I", 376}, {"Z", 392}, {"C", 413}};
    for (const auto& entry : letters) {
        const auto& letter = std::get<0>(entry);
        const auto& x = std::get<1>(entry);
        RESUME_NEXT(PrintTextWidth(x, 117, QString::fromLatin1(letter), 14, TextSize, Bold));
    }
    // In the value row, the flagless cell gets a fixed "0", and the seven SetFlag calls fill the
    // rest.
    DrawStatusRow(136);
    RESUME_NEXT(PrintTextWidth(313, 137, "0", 5, TextSize, Bold));
    SetFlagN(FlagText(processor.FlagN));
    SetFlagV(FlagText(processor.FlagV));
    SetFlagB(FlagText(processor.FlagB));
    SetFlagD(FlagText(processor.FlagD));
    SetFlagI(FlagText(processor.FlagI));
    SetFlagZ(FlagText(processor.FlagZ));
    SetFlagC(FlagText(processor.FlagC));
}

void ShowRegisters(const SimulatedProcessor& processor) {
    ShowXRegister(processor);
    ShowYRegister(processor);
    ShowAccumulator(processor);
    ShowStatusRegister(processor);
    ShowProgramCounter(processor);
}

// Example: an address of 15 or less lists from 0, and 16 lists from 6, which puts it on the
// eleventh row. FFFFh (65535) would give 65525; that is cut to 65536 - 22 = 65514, so the list
// ends exactly at FFFFh.
std::int32_t FirstListedAddress(std::int32_t effectiveAddress) {
    if (effectiveAddress <= 15) {
        return 0;
    }
    return std::min(effectiveAddress - 10, SimulatedProcessor::CellCount - ListedRows);
}

void ShowMemory(const SimulatedProcessor& processor) {
    UseDisplayContext();
    DrawPanel(505, 10, 110, 283, 9, 1, true);
    RESUME_NEXT(DrawLine(SolidLine, 565, 50, True, 565, 290, 1, ""));
    // Twenty-two rules 11 units apart, starting at y 50, separate the rows that the second loop
    // fills.
    for (int row = 0; row < ListedRows; ++row) {
        RESUME_NEXT(DrawLine(SolidLine, 505, 50 + 11 * row, False, 105, 0, 1, ""));
    }
    RESUME_NEXT(PrintTextWidth(515, 12, "Random Access", 15, TextSize, NotBold));
    RESUME_NEXT(PrintTextWidth(533, 22, "Memory.", 15, TextSize, NotBold));
    RESUME_NEXT(PrintTextWidth(510, 36, "Address.", 15, TextSize, NotBold));
    RESUME_NEXT(PrintTextWidth(565, 36, "Content.", 15, TextSize, NotBold));
    const std::int32_t first = FirstListedAddress(processor.EffectiveAddress);
    for (int row = 0; row < ListedRows; ++row) {
        const std::int32_t address = first + row;
        const std::int32_t colour = address == processor.EffectiveAddress ? 11 : 14;
        const int y = 50 + 11 * row;
        RESUME_NEXT(PrintTextWidth(520, y, ("0000" + HexText(address)).right(4), colour, TextSize,
                                   NotBold));
        // A cell can hold a blank in place of its second digit, so the text is trimmed and
        // zero-padded back to two: a stored "5 " shows as "05h".
        RESUME_NEXT(PrintTextWidth(570, y,
                                   ("00" + processor.cell(address).trimmed()).right(2) + u'h',
                                   colour, TextSize, NotBold));
    }
}

// The processor's step comes first, so each redraw below shows the state after it.
void RunEntry(SimulatedProcessor& processor, Entry entry, const QString& typed) {
    processor.Enter(entry, typed);
    switch (entry) {
    case Entry::Absolute:
    case Entry::ZeroPage:
    case Entry::Immediate:
    case Entry::IndirectY:
        ShowProgramCounter(processor);
        break;
    // The indexed entries also redraw the memory list, which moves its highlight to the new
    // effective address.
    case Entry::AbsoluteX:
    case Entry::AbsoluteY:
        ShowProgramCounter(processor);
        ShowMemory(processor);
        break;
    case Entry::IndirectX:
    case Entry::ZeroPageX:
    case Entry::ZeroPageY:
        ShowMemory(processor);
        ShowProgramCounter(processor);
        break;
    case Entry::Accumulator:
        // The counter moves on; its display waits for the next one.
        ShowAccumulator(processor);
        break;
    // Register entries leave the counter alone, so only their box is redrawn.
    case Entry::XRegister:
        ShowXRegister(processor);
        break;
    case Entry::YRegister:
        ShowYRegister(processor);
        break;
    // Selecting an address moves the highlighted row, and writing a cell changes the text in it.
    case Entry::SelectAddress:
    case Entry::WriteMemoryCell:
        ShowMemory(processor);
        break;
    }
}

// Execute returns without a change when the instruction lacks AddressMode; the displays are still
// redrawn and show the unchanged state.
void RunInstruction(SimulatedProcessor& processor, Instruction instruction) {
    processor.Execute(instruction);
    switch (instruction) {
    case Instruction::LDA:
        ShowMemory(processor);
        ShowAccumulator(processor);
        break;
    // STA writes a cell and also recomputes the accumulator flags, so both displays change.
    case Instruction::STA:
    case Instruction::ADC:
    case Instruction::AND:
    case Instruction::ORA:
    case Instruction::EOR:
    case Instruction::SBC:
        ShowAccumulator(processor);
        ShowMemory(processor);
        break;
    // CMP changes only N, Z and C, so only their cells are repainted.
    case Instruction::CMP:
        ShowMemory(processor);
        SetFlagN(FlagText(processor.FlagN));
        SetFlagZ(FlagText(processor.FlagZ));
        SetFlagC(FlagText(processor.FlagC));
        break;
    case Instruction::LDX:
        ShowMemory(processor);
        ShowXRegister(processor);
        break;
    case Instruction::LDY:
        ShowYRegister(processor);
        ShowMemory(processor);
        break;
    case Instruction::STX:
    case Instruction::STY:
        ShowMemory(processor);
        break;
    }
}

} // namespace quorinth
