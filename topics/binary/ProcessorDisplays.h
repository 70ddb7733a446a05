#pragma once

// The trainer's displays of its processor on CurrentPicture: the accumulator, X and Y boxes down
// the left, the program counter and the status register in the middle, the memory list on the
// right. Each shows the processor as it stands and changes nothing; each sets DrawOffsetX 30 and
// DrawStretchY 1.28 itself, since the entries and instructions draw outside the page's drawing.
// A statement the picture refuses is skipped.
//
// RunEntry and RunInstruction are the value buttons' and the action button's routines: the
// processor's step, then the displays that step redraws.

#include "topics/binary/SimulatedProcessor.h"

#include <QString>

namespace quorinth {

void ShowRegisters(const SimulatedProcessor& processor);
void ShowAccumulator(const SimulatedProcessor& processor);
void ShowXRegister(const SimulatedProcessor& processor);
void ShowYRegister(const SimulatedProcessor& processor);
void ShowProgramCounter(const SimulatedProcessor& processor);
void ShowStatusRegister(const SimulatedProcessor& processor);
void ShowMemory(const SimulatedProcessor& processor);

// The status cells, "1" or "0" in the value row.
void SetFlagN(const QString& text);
void SetFlagV(const QString& text);
void SetFlagB(const QString& text);
void SetFlagD(const QString& text);
void SetFlagI(const QString& text);
void SetFlagZ(const QString& text);
void SetFlagC(const QString& text);

// The first address the memory list shows: ten before the effective address, kept within 0000h
// and the last full list.
std::int32_t FirstListedAddress(std::int32_t effectiveAddress);

void RunEntry(SimulatedProcessor& processor, Entry entry, const QString& typed);
void RunInstruction(SimulatedProcessor& processor, Instruction instruction);

} // namespace quorinth
