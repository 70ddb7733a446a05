#pragma once

// The instruction cards of the instruction-set trainer: per instruction a two-line description,
// the operation code of each addressing mode it has, the table of the eight modes with the row of
// the current mode marked, an example line for the mode, and the captions of the value buttons
// the mode needs. Drawn on CurrentPicture beside the processor's displays, with DrawOffsetX 30
// and DrawStretchY 1.28.

#include "topics/binary/SimulatedProcessor.h"

#include <QString>
#include <array>
#include <cstdint>

namespace quorinth {

// One instruction's card: the description lines and the operation codes of modes 1 to 8 (empty
// where the instruction lacks the mode). The mnemonic is the first three characters of line 1.
struct InstructionCard {
    QString line1;
    QString line2;
    std::array<QString, 8> opcodes;
};

const InstructionCard& CardOf(Instruction instruction);

// A row of the mode table.
struct ModeRow {
    QString operand;
    QString byte2;
    QString byte3;
    QString name;
};

// The row of a mode, 1 to 8; row 8 reads "zpage, Y" on the STX card.
ModeRow ModeRowOf(std::int32_t mode, bool stxCard);

// The example line of a mode; empty outside 1 to 8.
QString AddressHint(std::int32_t mode);

// The mode in force on the card: one above 8 becomes 1, and a mode the instruction lacks moves on
// to the next one it has, from 8 back to 1.
std::int32_t CorrectedMode(Instruction instruction, std::int32_t mode);

// The three value-button captions of the instruction in the (corrected) mode; an empty caption
// for a button not shown.
std::array<QString, 3> ValueCaptions(Instruction instruction, std::int32_t mode);

// Clears the strip at the foot of the picture and prints the mode's example line.
void ShowAddressHint(std::int32_t mode);

// Draws the card of the instruction, with the memory list of the processor, in the processor's
// AddressMode after its correction, which it leaves in AddressMode and returns. The row of the
// mode is marked with the not-xor pen.
std::int32_t DrawInstructionCard(SimulatedProcessor& processor, Instruction instruction);

} // namespace quorinth
