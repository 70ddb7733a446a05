/*
 * Holds the trainer's processor state as hex texts and carries out its entries and instructions.
 * Enter reads typed text into Operand and EffectiveAddress by the chosen addressing mode and moves
 * the counter. Execute then checks the instruction against the Modes table and runs its routine.
 * That routine reads its data through data(), works on values read by HexToLong, and ends with the
 * register rule that cuts the result and sets the flags. An entry must therefore come before the
 * instruction for the effective address to be current. EntryFor maps the value buttons to entries,
 * and TheProcessor keeps the single instance.
 */
#include "topics/binary/SimulatedProcessor.h"

#include "toolkit/Formatters.h"
#include "toolkit/RunStateReset.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace quorinth {

namespace {

// Addresses wrap at sixteen bits, and zero-page sums wrap at eight.
constexpr std::int32_t AddressMask = 0xFFFF;
constexpr std::int32_t ByteMask = 0xFF;
constexpr std::int32_t LargestByte = 0xFF;
constexpr std::int32_t Bit7 = 0x80;
constexpr std::int32_t Bit6 = 0x40;

// The value of a text.
std::int32_t Value(const QString& text) {
    return HexToLong(text);
}

// Pads with zeros and keeps the last count characters: "5" with 2 gives "05", "12345" with 4 gives
// "2345", and an empty text gives all zeros.
QString LastDigits(const QString& typed, int count) {
    return (QStringLiteral("0000") + typed).right(count);
}

// Bit 7 of a byte value, as a flag.
std::int32_t Bit7Flag(std::int32_t value) {
    return (value & Bit7) != 0 ? 1 : 0;
}

// The modes of each instruction, row 1 to 8 of its card.
constexpr bool Modes[12][8] = {
    {1, 1, 1, 1, 1, 1, 1, 1}, // LDA
    {1, 1, 0, 1, 1, 1, 1, 1}, // STA
    {1, 1, 1, 1, 1, 1, 1, 1}, // ADC
    {1, 1, 1, 1, 1, 1, 1, 1}, // AND
    {1, 1, 1, 1, 1, 1, 1, 1}, // ORA
    {1, 1, 1, 1, 1, 1, 1, 1}, // EOR
    {1, 1, 1, 1, 1, 1, 1, 1}, // CMP
    {1, 1, 1, 1, 1, 1, 1, 1}, // SBC
    {1, 1, 1, 0, 1, 0, 1, 0}, // LDX
    {1, 1, 1, 1, 0, 0, 0, 1}, // LDY
    {1, 1, 0, 0, 0, 0, 0, 1}, // STX
    {1, 1, 0, 0, 0, 0, 0, 1}, // STY
};

} // namespace

bool HasMode(Instruction instruction, std::int32_t mode) {
    // The range check comes first, so a mode outside 1 to 8 never indexes the table. For example,
    // LDX in mode 4 reads a 0 and gives false.
    return mode >= Absolute && mode <= ZeroPageIndexed &&
           Modes[static_cast<int>(instruction)][mode - 1];
}

namespace {

std::optional<Entry> OperandEntry(std::int32_t mode, Instruction instruction) {
    switch (mode) {
    case Absolute:
        return Entry::Absolute;
    case ZeroPage:
        return Entry::ZeroPage;
    case Immediate:
        return Entry::Immediate;
    case AbsoluteX:
        return Entry::AbsoluteX;
    case AbsoluteY:
        return Entry::AbsoluteY;
    case IndirectX:
        return Entry::IndirectX;
    case IndirectY:
        return Entry::IndirectY;
    case ZeroPageIndexed:
        return instruction == Instruction::STX ? Entry::ZeroPageY : Entry::ZeroPageX;
    default:
        return std::nullopt;
    }
}

// Relies on the enum order: ADC through SBC are ADC, AND, ORA, EOR, CMP and SBC, so reordering the
// enum changes this test.
bool UsesAccumulator(Instruction instruction) {
    return instruction >= Instruction::ADC && instruction <= Instruction::SBC;
}

bool IndexedByX(std::int32_t mode) {
    // Mode 8 counts as X-indexed even for STX, whose third button then takes Y.
    return mode == AbsoluteX || mode == IndirectX || mode == ZeroPageIndexed;
}

bool IndexedByY(std::int32_t mode) {
    return mode == AbsoluteY || mode == IndirectY;
}

// The second button: the accumulator or the register the instruction works on, or the index
// register of an indexed mode.
std::optional<Entry> SecondEntry(std::int32_t mode, Instruction instruction) {
    using enum Instruction;
    // Modes 1 to 3 have no index, so the second button is X for STX, Y for STY and the accumulator
    // for every other instruction.
    if (mode >= Absolute && mode <= Immediate) {
        return instruction == STX   ? Entry::XRegister
               : instruction == STY ? Entry::YRegister
                                    : Entry::Accumulator;
    }
    if (UsesAccumulator(instruction) && (IndexedByX(mode) || IndexedByY(mode))) {
        return Entry::Accumulator;
    }
    if (IndexedByX(mode)) {
        // Example: STX in mode 8 gets X here and Y as its third button, while STY gets Y here and
        // X third. LDX falls through to no button.
        if (instruction == LDA || instruction == STA || instruction == LDY || instruction == STX) {
            return Entry::XRegister;
        }
        return instruction == STY ? std::optional(Entry::YRegister) : std::nullopt;
    }
    // The Modes table gives LDY none of the Y-indexed modes, and gives STX and STY none of modes 4
    // to 7.
    if (IndexedByY(mode) && (instruction == LDA || instruction == STA || instruction == LDX)) {
        return Entry::YRegister;
    }
    return std::nullopt;
}

// The third button: the index register of an indexed mode, for the instructions that also
// take the accumulator; STX and STY take the other register in mode 8.
std::optional<Entry> ThirdEntry(std::int32_t mode, Instruction instruction) {
    // ADC through SBC take the accumulator on the second button, so the index register goes to the
    // third.
    if (UsesAccumulator(instruction)) {
        if (IndexedByY(mode)) {
            return Entry::YRegister;
        }
        if (IndexedByX(mode)) {
            return Entry::XRegister;
        }
        return std::nullopt;
    }
    if (IndexedByX(mode) && instruction == Instruction::STX) {
        return Entry::YRegister;
    }
    if (IndexedByX(mode) && instruction == Instruction::STY) {
        return Entry::XRegister;
    }
    return std::nullopt;
}

} // namespace

std::optional<Entry> EntryFor(int button, std::int32_t mode, Instruction instruction) {
    switch (button) {
    case 0:
        return OperandEntry(mode, instruction);
    case 1:
        return SecondEntry(mode, instruction);
    case 2:
        return ThirdEntry(mode, instruction);
    case 3:
        return Entry::SelectAddress;
    case 4:
        return Entry::WriteMemoryCell;
    default:
        return std::nullopt;
    }
}

SimulatedProcessor::SimulatedProcessor() : Memory(CellCount) {
    SetUp();
}

// Replaces the whole object with a new one, so EffectiveAddress, Operand and AddressMode also
// return to their defaults, which SetUp alone does not do.
void SimulatedProcessor::Reset() {
    *this = SimulatedProcessor();
}

void SimulatedProcessor::SetUp() {
    FlagN = FlagV = FlagB = FlagI = FlagZ = FlagC = FlagD = 0;
    ProgramCounter = 0;
    Accumulator = QStringLiteral("05");
    XRegister = QStringLiteral("04");
    YRegister = QStringLiteral("04");
    // Every cell is reset before the presets are written. The preset addresses are hex texts, so
    // "500" is cell 500h.
    Memory.assign(CellCount, QStringLiteral("00"));
    const std::pair<const char*, const char*> presets[] = {
        {"00", "00"}, {"10", "AA"},  {"90", "00"},  {"91", "05"},   {"96", "00"},
        {"97", "05"}, {"500", "34"}, {"504", "56"}, {"1234", "AB"},
    };
    for (const auto& [address, content] : presets) {
        setCell(Value(QString::fromLatin1(address)), QString::fromLatin1(content));
    }
}

QString SimulatedProcessor::cell(std::int32_t address) const {
    // The mask keeps any int address inside the vector: 10000h reads cell 0.
    return Memory[address & AddressMask];
}

void SimulatedProcessor::setCell(std::int32_t address, const QString& text) {
    Memory[address & AddressMask] = text.left(2).leftJustified(2, u' ');
}

void SimulatedProcessor::ReadAddressOperand(const QString& typed) {
    Operand = LastDigits(typed, 4);
}

void SimulatedProcessor::ReadByteOperand(const QString& typed) {
    Operand = LastDigits(typed, 2);
}

std::int32_t SimulatedProcessor::Pointer(std::int32_t p) const {
    // The high cell's digits come first in the text. With the presets, cells 96h "00" and 97h "05"
    // give "0500", which is address 500h. p + 1 wraps through cell().
    return Value(cell(p + 1).trimmed() + cell(p).trimmed());
}

void SimulatedProcessor::Enter(Entry entry, const QString& typed) {
    switch (entry) {
    case Entry::Absolute:
        ReadAddressOperand(typed);
        // The counter moves 3 for the opcode plus two address bytes, and 2 in the byte-operand
        // modes.
        EffectiveAddress = Value(Operand);
        ProgramCounter += 3;
        break;
    case Entry::ZeroPage:
        ReadByteOperand(typed);
        EffectiveAddress = Value(Operand);
        ProgramCounter += 2;
        break;
    case Entry::Immediate:
        ReadByteOperand(typed);
        // Immediate sets only Operand; EffectiveAddress keeps its last value, which data() ignores
        // in Immediate mode.
        ProgramCounter += 2;
        break;
    case Entry::AbsoluteX:
    case Entry::AbsoluteY:
        ReadAddressOperand(typed);
        EffectiveAddress =
            (Value(entry == Entry::AbsoluteX ? XRegister : YRegister) + Value(Operand)) &
            AddressMask;
        ProgramCounter += 3;
        break;
    case Entry::IndirectX:
        ReadByteOperand(typed);
        // The pointer location X + operand is not cut to a byte; cell() wraps it at sixteen bits.
        // Example: X "04" with operand "92" reads cells 96h and 97h, giving 500h.
        EffectiveAddress = Pointer(Value(XRegister) + Value(Operand));
        ProgramCounter += 2;
        break;
    case Entry::IndirectY:
        ReadByteOperand(typed);
        // The pointer comes from the operand alone, and Y is added afterwards: operand "90" with Y
        // "04" gives 500h + 4 = 504h.
        EffectiveAddress = (Pointer(Value(Operand)) + Value(YRegister)) & AddressMask;
        ProgramCounter += 2;
        break;
    case Entry::ZeroPageX:
    case Entry::ZeroPageY:
        ReadByteOperand(typed);
        // The sum wraps within zero page: X "04" plus "FF" gives 03h.
        EffectiveAddress =
            (Value(entry == Entry::ZeroPageX ? XRegister : YRegister) + Value(Operand)) & ByteMask;
        ProgramCounter += 2;
        break;
    case Entry::Accumulator:
        // Unlike the index register entries, the accumulator entry moves the counter by 2.
        Accumulator = LastDigits(typed, 2);
        ProgramCounter += 2;
        break;
    case Entry::XRegister:
        XRegister = LastDigits(typed, 2);
        break;
    case Entry::YRegister:
        YRegister = LastDigits(typed, 2);
        break;
    case Entry::SelectAddress:
        ReadAddressOperand(typed);
        EffectiveAddress = Value(Operand);
        break;
    case Entry::WriteMemoryCell:
        // Writes to the current EffectiveAddress, so an operand entry or "Select Addr." must
        // choose the cell first.
        setCell(EffectiveAddress, LastDigits(typed, 2));
        break;
    }
}

void SimulatedProcessor::Execute(Instruction instruction) {
    // AddressMode is set outside; a mode the Modes table denies leaves every register, cell and
    // flag untouched.
    if (!HasMode(instruction, AddressMode)) {
        return;
    }
    switch (instruction) {
    case Instruction::LDA:
        LDAsub();
        break;
    case Instruction::STA:
        STAsub();
        break;
    case Instruction::ADC:
        ADCsub();
        break;
    case Instruction::AND:
        ANDsub();
        break;
    case Instruction::ORA:
        ORAsub();
        break;
    case Instruction::EOR:
        EORsub();
        break;
    case Instruction::CMP:
        CMPsub();
        break;
    case Instruction::SBC:
        SBCsub();
        break;
    case Instruction::LDX:
        LDXsub();
        break;
    case Instruction::LDY:
        LDYsub();
        break;
    case Instruction::STX:
        STXsub();
        break;
    case Instruction::STY:
        STYsub();
        break;
    }
}

QString& SimulatedProcessor::data() {
    // Returns a reference, so a calc routine that fills an empty m writes into Operand or into the
    // cell itself.
    return AddressMode == Immediate ? Operand : Memory[EffectiveAddress & AddressMask];
}

// C when the whole result exceeds a byte (a borrow's eight-digit text does), Z when it is 0; the
// accumulator keeps its low byte, whose bits 7 and 6 give V and bit 7 N.
void SimulatedProcessor::SetAccumulatorFlags() {
    // The value is read before the cut, so C and Z look at the whole result. Example: ADC of FFh
    // and 01h with C clear leaves "100", giving C 1 and Z 0; the kept "00" then gives V 0 and N 0.
    const std::int32_t whole = Value(Accumulator);
    FlagC = whole > LargestByte ? 1 : 0;
    FlagZ = whole == 0 ? 1 : 0;
    Accumulator = (QStringLiteral("00") + Accumulator).right(2);
    const std::int32_t byte = Value(Accumulator);
    // V is set when bit 7 of the kept byte differs from bit 6: 80h gives V 1, and C0h gives V 0.
    FlagV = ((byte & Bit7) != 0) != ((byte & Bit6) != 0) ? 1 : 0;
    FlagN = Bit7Flag(byte);
}

// A value above a byte becomes 00; the register keeps two digits; Z and N follow it.
void SimulatedProcessor::SetIndexFlags(QString& index) {
    std::int32_t value = Value(index);
    if (value > LargestByte) {
        value = 0;
    }
    // One zero of padding is enough because a value of at most FFh has at most two digits: 5
    // becomes "05".
    index = (QStringLiteral("0") + HexText(value)).right(2);
    FlagZ = value == 0 ? 1 : 0;
    FlagN = Bit7Flag(value);
}

void SimulatedProcessor::TakeCellIfEmpty(QString& m) const {
    if (m.isEmpty()) {
        m = cell(EffectiveAddress);
    }
}

void SimulatedProcessor::ANDcalc(QString& acc, QString& m) {
    TakeCellIfEmpty(m);
    acc = HexText(Value(acc) & Value(m));
}

void SimulatedProcessor::ORcalc(QString& acc, QString& m) {
    TakeCellIfEmpty(m);
    acc = HexText(Value(acc) | Value(m));
}

void SimulatedProcessor::EORcalc(QString& acc, QString& m) {
    TakeCellIfEmpty(m);
    acc = HexText(Value(acc) ^ Value(m));
}

void SimulatedProcessor::AddWithCarry(QString& acc, QString& m) {
    TakeCellIfEmpty(m);
    acc = HexText(Value(m) + Value(acc) + FlagC);
}

void SimulatedProcessor::SubtractWithCarry(QString& acc, QString& m) {
    TakeCellIfEmpty(m);
    acc = HexText(Value(acc) - Value(m) - FlagC);
}

void SimulatedProcessor::CompareAccumulator(QString& a, QString& m) {
    TakeCellIfEmpty(m);
    const std::int32_t ai = Value(a);
    const std::int32_t mi = Value(m);
    // If either value is above 32767, the routine returns at once and leaves the flags unchanged.
    constexpr std::int32_t Largest16 = std::numeric_limits<std::int16_t>::max();
    if (ai > Largest16 || mi > Largest16) {
        return;
    }
    // N comes from the distance, not a wrapped difference: 05h against 06h gives 1, so N 0, Z 0
    // and C 0.
    FlagN = Bit7Flag(std::abs(ai - mi));
    FlagZ = ai == mi ? 1 : 0;
    FlagC = ai >= mi ? 1 : 0;
}

void SimulatedProcessor::LDAsub() {
    Accumulator = data();
    SetAccumulatorFlags();
}

void SimulatedProcessor::STAsub() {
    setCell(EffectiveAddress, Accumulator);
    // The accumulator rule runs on the stored value, so STA changes the flags, while STX and STY
    // change none.
    SetAccumulatorFlags();
}

void SimulatedProcessor::ADCsub() {
    AddWithCarry(Accumulator, data());
    SetAccumulatorFlags();
}

void SimulatedProcessor::ANDsub() {
    ANDcalc(Accumulator, data());
    SetAccumulatorFlags();
}

void SimulatedProcessor::ORAsub() {
    ORcalc(Accumulator, data());
    SetAccumulatorFlags();
}

void SimulatedProcessor::EORsub() {
    EORcalc(Accumulator, data());
    SetAccumulatorFlags();
}

void SimulatedProcessor::CMPsub() {
    // With no register rule, CMP leaves the accumulator as it was.
    CompareAccumulator(Accumulator, data());
}

void SimulatedProcessor::SBCsub() {
    SubtractWithCarry(Accumulator, data());
    SetAccumulatorFlags();
}

void SimulatedProcessor::LDXsub() {
    XRegister = data();
    SetIndexFlags(XRegister);
}

void SimulatedProcessor::LDYsub() {
    YRegister = data();
    SetIndexFlags(YRegister);
}

void SimulatedProcessor::STXsub() {
    setCell(EffectiveAddress, XRegister);
}

void SimulatedProcessor::STYsub() {
    setCell(EffectiveAddress, YRegister);
}

SimulatedProcessor& TheProcessor() {
    // The processor is created on the first call, and the second static runs its lambda once, so
    // the reset is registered with the shared state exactly once, at first use.
    static SimulatedProcessor processor;
    [[maybe_unused]] static const bool resetWithSharedState = [] {
        ResetWithSharedState([] { processor.Reset(); });
        return true;
    }();
    return processor;
}

} // namespace quorinth
