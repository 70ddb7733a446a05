/*
 * Draws an instruction's card on the current picture: a description box, a table of op-codes by
 * addressing mode, a hint line and a mark on the selected mode's row. Cards is indexed by
 * instruction, while op-code lists, ModeRows and Hints are indexed by mode minus one. An empty
 * op-code leaves that row blank. DrawInstructionCard corrects the processor's mode before the hint
 * and the mark use it, and ValueCaptions gives Instr_1 its value-button captions for the same
 * instruction and mode.
 */
#include "topics/binary/InstructionCards.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/binary/ProcessorDisplays.h"

namespace quorinth {

namespace {

constexpr int TextSize = 8;
constexpr std::int32_t TableColour = 5;
constexpr std::int32_t TableText = 14;
constexpr std::int32_t MarkColour = 13;

// The rows follow the Instruction order. Each op-code list follows the mode order of ModeRows, and
// an empty string leaves that mode's row blank.
const std::array<InstructionCard, 12> Cards = {{
    {"LDA. Data replaces previous",
     "accumulator contents.",
     {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}},
    {"STA. Stores the accumulator",
     "contents at selected address.",
     {"8D", "85", "", "9D", "99", "81", "91", "95"}},
    {"ADC. Adds content of specified",
     "address to Accumulator with carry",
     {"6D", "65", "69", "7D", "79", "61", "71", "75"}},
    {"AND. Logical AND accumulator",
     "and specified data or address.",
     {"2D", "25", "29", "3D", "39", "21", "31", "35"}},
    {"ORA. Logical OR accumulator",
     "and specified data or address.",
     {"0D", "05", "09", "1D", "19", "01", "11", "15"}},
    {"EOR. Logical Exclusive OR accum",
     "and specified data or address.",
     {"4D", "45", "49", "5D", "59", "41", "51", "55"}},
    {"CMP. Compares accumulator with",
     "specified data, sets flags.",
     {"CD", "C5", "C9", "DD", "D9", "C1", "D1", "D5"}},
    {"SBC. Subtracts content of specified",
     "address from accum with borrrow.",
     {"ED", "E5", "E9", "FD", "F9", "E1", "F1", "F5"}},
    {"LDX. Data replaces previous",
     "X Register contents.",
     {"AE", "A6", "A2", "", "BE", "", "B6", ""}},
    {"LDY. Data replaces previous",
     "Y Register contents.",
     {"AC", "A4", "A0", "BC", "", "", "", "B4"}},
    {"STX. Stores the X Register",
     "contents at selected address.",
     {"8E", "86", "", "", "", "", "", "96"}},
    {"STY. Stores the Y Register",
     "contents at selected address.",
     {"8C", "84", "", "", "", "", "", "94"}},
}};

// Each row holds the operand column, byte 2, byte 3 and the mode name, one row per mode from
// Absolute to ZeroPageIndexed.
const std::array<ModeRow, 8> ModeRows = {{
    {"addr", "Low", "High", "Absolute"},
    {"zpage", "zpage", "", "Zero page"},
    {"data", "data", "", "Immediate"},
    {"addr, X", "Low", "High", "Absolute, X"},
    {"addr, Y", "Low", "High", "Absolute, Y"},
    {"(zpage, X)", "zpage", "", "(Indirect, X)"},
    {"(zpage), Y", "zpage", "", "(Indirect), Y"},
    {"zpage, X", "zpage", "", "Zero Page, X"},
}};

// There is one hint line per mode, in the same order as ModeRows.
const std::array<QString, 8> Hints = {
    "addr(0504h) = 56h : LDA = C2h : addr(1234h).",
    "addr(0010) = AAh : zpage(10h) : LDA = C2h.",
    "data = BCh.",
    "addr(0504h) = 34h : LDX = 04h : addr,X = 0500h.",
    "addr(0500h) = 34h : LDY = 04h : LDA = 7Ah : addr,Y = 0500h.",
    "addr(0096h) = 00h : addr(0097h) = 05h : addr(0500h) = 34h : LDX = 06h. : (zpage,X) = 90h.",
    "addr(0090h) = 00h : addr(0091h) = 05h : addr(0504h) = 56h : LDY = 04h. : (zpage),Y = 90h.",
    "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h.",
};

// "LDX ??h" for a mode indexed by X, "LDY ??h" for one indexed by Y, else nothing.
QString IndexCaption(std::int32_t mode) {
    // ZeroPageIndexed counts as X-indexed here. The STX and STY captions for that mode are chosen
    // in ValueCaptions instead.
    switch (mode) {
    case AbsoluteX:
    case IndirectX:
    case ZeroPageIndexed:
        return QStringLiteral("LDX ??h");
    case AbsoluteY:
    case IndirectY:
        return QStringLiteral("LDY ??h");
    default:
        return {};
    }
}

bool Indexed(std::int32_t mode) {
    // In the ModeRows order, the modes from AbsoluteX on are the five indexed ones.
    return mode >= AbsoluteX;
}

// The card's frame: the description box and the table box with its heading.
void DrawCardFrame(const InstructionCard& card) {
    // Each box is drawn twice, first filled and then outlined in a second colour.
    RESUME_NEXT(DrawLine(SolidLine, 225, 165, False, 230, 25, 0, "BFS"));
    RESUME_NEXT(DrawLine(SolidLine, 225, 165, False, 230, 25, 15, "B"));
    RESUME_NEXT(PrintTextWidth(230, 167, card.line1, 15, TextSize, NotBold));
    RESUME_NEXT(PrintTextWidth(264, 177, card.line2, 15, TextSize, NotBold));
    RESUME_NEXT(DrawLine(SolidLine, 30, 200, False, 420, 100, TableColour, "BFS"));
    RESUME_NEXT(DrawLine(SolidLine, 30, 200, False, 420, 100, TableText, "B"));
    RESUME_NEXT(DrawLine(SolidLine, 30, 215, False, 420, 0, TableText, ""));
    RESUME_NEXT(PrintTextWidth(40, 202,
                               "Mnemonic     OP Code (Byte 1)      Byte 2.      Byte 3.       "
                               "Address Mode",
                               TableText, TextSize, NotBold));
}

// The mode rows; a mode the instruction lacks stays blank.
void DrawModeRows(Instruction instruction, const InstructionCard& card) {
    // The first three characters of the card's first line, such as "LDA", fill the mnemonic
    // column.
    const QString mnemonic = card.line1.left(3);
    for (std::int32_t mode = Absolute; mode <= ZeroPageIndexed; ++mode) {
        const QString& opcode = card.opcodes[mode - 1];
        if (opcode.isEmpty()) {
            continue;
        }
        // On the STX card, the last row reads as the Y-indexed zero-page mode.
        const ModeRow row = ModeRowOf(mode, instruction == Instruction::STX);
        // Mode m's row sits at 207 + 10m, which is the band Instr_1::Picture1_MouseDown tests,
        // scaled there by CardStretch.
        const int y = 217 + 10 * (mode - 1);
        const std::pair<int, QString> cells[] = {{40, mnemonic},   {70, row.operand},
                                                 {150, opcode},    {235, row.byte2},
                                                 {295, row.byte3}, {370, row.name}};
        for (const auto& entry : cells) {
            const auto& x = std::get<0>(entry);
            const auto& text = std::get<1>(entry);
            RESUME_NEXT(PrintTextWidth(x, y, text, TableText, TextSize, NotBold));
        }
    }
}

// Marks the row of the mode with the not-xor pen: each point takes the inverse of the pen colour
// combined by exclusive or with what is there, so the row stands out and its text stays readable.
void MarkModeRow(std::int32_t mode) {
    // The fill has its own SkipFailure, so a failed fill still reaches the line that restores
    // CopyPen.
    SkipFailure([&] {
        PictureBox& picture = CurrentSurface();
        picture.setDrawMode(NotXorPen);
        SkipFailure(
            [&] { DrawLine(SolidLine, 32, 208 + 10 * mode, False, 417, 10, MarkColour, "BF"); });
        picture.setDrawMode(CopyPen);
    });
}

} // namespace

const InstructionCard& CardOf(Instruction instruction) {
    // There is no bounds check, so the instruction's value must be 0 to 11.
    return Cards[static_cast<std::size_t>(instruction)];
}

ModeRow ModeRowOf(std::int32_t mode, bool stxCard) {
    if (mode == ZeroPageIndexed && stxCard) {
        return {"zpage, Y", "zpage", "", "Zero Page, Y"};
    }
    // at throws for a mode outside the eight rows, whereas AddressHint returns an empty hint for
    // the same input.
    return ModeRows.at(static_cast<std::size_t>(mode - 1));
}

QString AddressHint(std::int32_t mode) {
    return mode >= Absolute && mode <= ZeroPageIndexed ? Hints[static_cast<std::size_t>(mode - 1)]
                                                       : QString();
}

// An out-of-range mode starts again at Absolute. The loop then steps forward, wrapping from
// ZeroPageIndexed back to Absolute, until HasMode accepts. HasMode must accept at least one mode
// for the instruction, or the loop does not end.
std::int32_t CorrectedMode(Instruction instruction, std::int32_t mode) {
    if (mode > ZeroPageIndexed || mode < Absolute) {
        mode = Absolute;
    }
    while (!HasMode(instruction, mode)) {
        mode = mode == ZeroPageIndexed ? Absolute : mode + 1;
    }
    return mode;
}

std::array<QString, 3> ValueCaptions(Instruction instruction, std::int32_t mode) {
    using enum Instruction;
    const QString operand = ModeRowOf(mode, instruction == STX).operand;
    const QString index = IndexCaption(mode);
    switch (instruction) {
    case LDA:
        return mode == Absolute ? std::array<QString, 3>{} : std::array{operand, index, QString()};
    case STA:
        return {operand, Indexed(mode) ? index : QStringLiteral("LDA data"), {}};
    case LDX:
    case LDY:
        return {operand, index, {}};
    case STX:
        // STX and STY take data only in their own register. ZeroPageIndexed adds the other index
        // register: Y for STX and X for STY.
        return {operand, QStringLiteral("LDX data"),
                mode == ZeroPageIndexed ? QStringLiteral("LDY ??h") : QString()};
    case STY:
        return {operand, QStringLiteral("LDY data"),
                mode == ZeroPageIndexed ? QStringLiteral("LDX ??h") : QString()};
    default:
        return {operand, QStringLiteral("LDA data"), index};
    }
}

void ShowAddressHint(std::int32_t mode) {
    // The hint's row is wiped down to the picture's foot (316 units at the card's stretch).
    RESUME_NEXT(DrawLine(SolidLine, 5, 305, True, 640, 316, 15, "BF"));
    RESUME_NEXT(PrintTextWidth(6, 305, AddressHint(mode), 1, TextSize, NotBold));
}

// The memory, frame and rows are drawn first, then the mode is corrected, so the hint and the mark
// use a mode the instruction has. The corrected mode is returned for ValueCaptions.
std::int32_t DrawInstructionCard(SimulatedProcessor& processor, Instruction instruction) {
    const InstructionCard& card = CardOf(instruction);
    ShowMemory(processor);
    DrawCardFrame(card);
    DrawModeRows(instruction, card);
    processor.AddressMode = CorrectedMode(instruction, processor.AddressMode);
    ShowAddressHint(processor.AddressMode);
    MarkModeRow(processor.AddressMode);
    return processor.AddressMode;
}

} // namespace quorinth
