#pragma once

// The processor of the instruction-set trainer: an accumulator, X and Y registers, a program
// counter, seven status flags and 65536 memory cells, all held as hexadecimal texts the way the
// trainer shows them. Typed operands form an effective address by one of eight addressing modes;
// the twelve instructions read and write the registers, the cells and the flags. Values of texts
// are read by HexToLong and results written back by HexText, so a sum may stand in a register
// with three digits, and a borrow with eight, until the instruction's register rule cuts it.
//
// Nothing here draws: the trainer's displays (ProcessorDisplays.h) show the state as it stands.
// The flags change only when an instruction executes.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorinth {

// The twelve instructions, in the trainer's page order.
enum class Instruction { LDA, STA, ADC, AND, ORA, EOR, CMP, SBC, LDX, LDY, STX, STY };

// The addressing modes, numbered as the card's rows.
enum AddressingMode : std::int32_t {
    Absolute = 1,
    ZeroPage = 2,
    Immediate = 3,
    AbsoluteX = 4,
    AbsoluteY = 5,
    IndirectX = 6,
    IndirectY = 7,
    ZeroPageIndexed = 8, // Zero Page, X; Zero Page, Y for STX
};

// The routines behind the trainer's value buttons.
enum class Entry {
    Absolute,        // EnterAbsolute
    ZeroPage,        // EnterZeroPage
    Immediate,       // EnterImmediate
    AbsoluteX,       // EnterAbsoluteX
    AbsoluteY,       // EnterAbsoluteY
    IndirectX,       // EnterIndirectX
    IndirectY,       // EnterIndirectY
    ZeroPageX,       // EnterZeroPageX
    ZeroPageY,       // EnterZeroPageY
    Accumulator,     // EnterAccumulator ("LDA data")
    XRegister,       // EnterXRegister ("LDX ??h", "LDX data")
    YRegister,       // EnterYRegister ("LDY ??h", "LDY data")
    SelectAddress,   // "Select Addr."
    WriteMemoryCell, // "Addr. Contents"
};

// Whether the instruction has the addressing mode.
bool HasMode(Instruction instruction, std::int32_t mode);

// The entry routine of a value button: button 0 the operand of the mode, 1 and 2 the register
// its caption names on the instruction's card in that mode, 3 "Select Addr.", 4 "Addr.
// Contents"; none where the card shows no such button.
std::optional<Entry> EntryFor(int button, std::int32_t mode, Instruction instruction);

class SimulatedProcessor {
public:
    static constexpr std::int32_t CellCount = 0x10000;

    SimulatedProcessor();

    // Registers 05, 04, 04, flags clear, counter 0, every cell "00", then the presets at 00, 10,
    // 90, 91, 96, 97, 500, 504 and 1234. EffectiveAddress and Operand keep their values.
    void SetUp();
    // Everything as the run starts: set up, no effective address or operand, Absolute mode.
    void Reset();

    // The text of a cell; the address is taken at sixteen bits.
    QString cell(std::int32_t address) const;
    // Stores exactly two characters: a shorter text filled on the right with a blank, a longer
    // one cut to its first two.
    void setCell(std::int32_t address, const QString& text);

    // Runs the entry routine on the typed text: the operand routines set Operand (its last four
    // or two digits), EffectiveAddress and the counter; the register entries set the register;
    // "Select Addr." sets the address, "Addr. Contents" its cell.
    void Enter(Entry entry, const QString& typed);

    // Executes the instruction in AddressMode. A mode the instruction lacks changes nothing.
    void Execute(Instruction instruction);

    // acc becomes the hex text of acc AND, OR, exclusive OR m. An empty m is first replaced by
    // the text of the cell EffectiveAddress, and handed back so.
    void ANDcalc(QString& acc, QString& m);
    void ORcalc(QString& acc, QString& m);
    void EORcalc(QString& acc, QString& m);
    // Accumulator becomes the hex text of m + Accumulator + C.
    void AddWithCarry(QString& acc, QString& m);
    // acc becomes the hex text of acc - m - C.
    void SubtractWithCarry(QString& acc, QString& m);
    // Sets N from bit 7 of |a - m|, Z when they are equal, C when a >= m; a value beyond a signed
    // 16-bit integer leaves every flag as it is.
    void CompareAccumulator(QString& a, QString& m);

    QString Accumulator;
    QString XRegister;
    QString YRegister;
    std::int32_t ProgramCounter = 0;
    std::int32_t FlagN = 0;
    std::int32_t FlagV = 0;
    std::int32_t FlagB = 0;
    std::int32_t FlagD = 0;
    std::int32_t FlagI = 0;
    std::int32_t FlagZ = 0;
    std::int32_t FlagC = 0;
    std::int32_t EffectiveAddress = 0;
    QString Operand;
    std::int32_t AddressMode = Absolute;

private:
    void ReadAddressOperand(const QString& typed);
    void ReadByteOperand(const QString& typed);
    // The address held in the cells p (low byte) and p + 1 (high byte).
    std::int32_t Pointer(std::int32_t p) const;
    // An empty second argument becomes the text of the cell EffectiveAddress.
    void TakeCellIfEmpty(QString& m) const;
    // The data M: Operand in Immediate mode, else the cell EffectiveAddress.
    QString& data();

    // The register rules the instructions end with.
    void SetAccumulatorFlags();
    void SetIndexFlags(QString& index);

    void LDAsub();
    void STAsub();
    void ADCsub();
    void ANDsub();
    void ORAsub();
    void EORsub();
    void CMPsub();
    void SBCsub();
    void LDXsub();
    void LDYsub();
    void STXsub();
    void STYsub();

    std::vector<QString> Memory;
};

// The trainer's processor, one for the whole run; ResetSharedState() resets it.
SimulatedProcessor& TheProcessor();

} // namespace quorinth
