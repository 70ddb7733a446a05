#pragma once

// The "INSTRUCTION SET 1" topic window: a trainer in which the user runs twelve instructions on
// the simulated accumulator, X and Y registers, flags and memory. Each page is one instruction's
// card beside the processor's displays; a press on a card row chooses the addressing mode, the
// value buttons take operands and register values in hexadecimal, and the action button executes
// the instruction. No contents node opens it: the frame's "Instruction Set Trainer" menu does.
//
// The processor is set up when the window loads and lives on through every redraw and change of
// page.

#include "frame/TopicWindow.h"
#include "topics/binary/SimulatedProcessor.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace quorinth {

class Instr_1 : public TopicWindow {
    Q_OBJECT

public:
    Instr_1();

    // Captions SelectButton(0) to SelectButton(2) and shows exactly those with a caption.
    void SetValueCaptions(const QString& c0, const QString& c1, const QString& c2);

    bool Proc_1() override;
    bool results() override;
    // A page chosen while the window is open keeps the processor as it stands.
    void showPage(int page) override;

    void Picture1_MouseDown(QPointF point) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    static Design trainerDesign(Instr_1& window);
    void setDefaults() override;
    // The action button: the page's instruction, without redrawing the card.
    void triggerClicked(int page, int index) override;

    void DrawCard(Instruction instruction);
    // Makes this window and its picture the ones the displays draw on.
    void drawHere();
    // The page's instruction; none for a page number outside the table.
    std::optional<Instruction> instruction() const;
};

} // namespace quorinth
