/*
 * Runs the instruction-set trainer window on the shared simulated processor. Its design gives one
 * page per table row, and each page draws its instruction's card through DrawCard. A press on a
 * card row picks the addressing mode and redraws. A value button sets how many hex digits its
 * input takes, and a change to an input runs the entry for that index, mode and instruction. The
 * action button runs the page's instruction. CurrentForm and CurrentPicture must name this window
 * before the displays draw; drawHere and showPage set them.
 */
#include "topics/binary/Instr_1.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "topics/binary/InstructionCards.h"
#include "topics/binary/ProcessorDisplays.h"

#include <QPushButton>

namespace quorinth {

namespace {

constexpr std::int16_t TrainerSlot = 102;
// This is the card's horizontal offset; Picture1_MouseDown and triggerClicked put it back into
// DrawOffsetX before drawing.
constexpr std::int16_t CardOffset = 30;
// This is the card's vertical stretch; the mouse hit bands for the mode rows are scaled by it.
constexpr float CardStretch = 1.28f;
constexpr int PageCount = 12;
// These are the select button indices that Proc_1 captions and shows on every page. AddressButton
// also always asks for four hex digits.
constexpr int AddressButton = 3;
constexpr int ContentsButton = 4;
const QString OpCodeTip = QStringLiteral("Click mouse over instruction Op-Code.");

using Notes = std::array<QString, 4>;

// Describes one trainer page: the action button's caption, the page title and up to four lines of
// notes.
struct TrainerPage {
    const char* mnemonic;
    const char* title;
    Notes notes;
};

// The page number is cast straight to Instruction, so the order of these rows must follow the
// Instruction values.
const std::array<TrainerPage, PageCount> TrainerPages = {{
    {"LDA",
     "LDA Load the Accumulator.",
     {"LDA reaches data in RAM by every addressing mode the processor offers and loads it into "
      "the accumulator.",
      "Click over an op-code on the card to try each mode. The \"#data\" mode is the easiest "
      "start: it puts a value straight into the accumulator.",
      "Click the LDA button to execute the instruction."}},
    {"STA",
     "STA Store Accumulator in Memory.",
     {"STA is the opposite of LDA: it copies the accumulator into a RAM location, by any mode "
      "the card offers.",
      "Data cannot be put into memory directly: it is loaded into the accumulator, X or Y first "
      "and copied from there.",
      "Data is always copied, never moved: the register keeps its value.",
      "A register or location is cleared by loading it with 00h, which is a valid data value."}},
    {"ADC",
     "ADC Add with Carry.",
     {"ADC adds the contents of a memory location, and the carry, to the accumulator.",
      "Memory is addressed by any mode the card offers, and data can also be added directly; the "
      "accumulator always holds the result of the last arithmetic or logic instruction.",
      "The instruction also sets or clears the carry flag by the final value."}},
    {"AND",
     "AND Logical AND.",
     {"AND combines the accumulator with the selected memory contents or data, bit by bit, and "
      "the result replaces the accumulator.",
      "Explore it with low values, say 04 and 07.",
      "The decimal and binary values show the effect more easily than the hexadecimal ones."}},
    {"ORA",
     "ORA Inclusive OR with Accumulator.",
     {"OR is the second logical instruction.",
      "It works on the same contents as AND, but by the OR truth table."}},
    {"EOR",
     "EOR Exclusive OR.",
     {"EOR takes the exclusive OR of the accumulator and data or a memory location.",
      "A bit of the result is 1 when either input bit is 1, but not both.",
      "Watch the binary strings to compare the values bit by bit."}},
    {"CMP",
     "CMP Compare Accumulator.",
     {"CMP compares memory or data with the accumulator and sets the flags: Z on a zero result, "
      "N when bit 7 of the comparison is 1 (negative), and C when the accumulator is greater than "
      "or equal to the data.",
      "The accumulator itself is not changed.",
      "A comparison can be seen as a binary subtraction that only sets the flags."}},
    {"SBC",
     "SBC Subtract with Carry.",
     {"SBC subtracts memory or data, and the borrow, from the accumulator; the result goes to the "
      "accumulator.",
      "The accumulator always holds the result of the last logic or arithmetic instruction."}},
    {"LDX",
     "LDX Load the X Register.",
     {"LDX changes the X register, copying data from memory by the modes the card offers.",
      "Data can also be put in directly with \"#data\"."}},
    {"LDY", "LDY Load the Y Register.", {"LDY does for the Y register what LDX does for X."}},
    {"STX",
     "STX Store X in Memory.",
     {"STX, the reverse of LDX, copies the X register into a RAM location."}},
    {"STY", "STY Store Y in Memory.", {"STY does for the Y register what STX does for X."}},
}};

} // namespace

Instr_1::Instr_1() : TopicWindow(trainerDesign(*this)) {}

// The draw callback captures the window by reference and the instruction by value, so each page
// redraws its own card on this window.
TopicWindow::Design Instr_1::trainerDesign(Instr_1& window) {
    Design design{.name = "Instr_1",
                  .title = "INSTRUCTION SET 1",
                  .slot = TrainerSlot,
                  .stretch = CardStretch,
                  .valuePairs = 5,
                  .valueLayout = {.buttonLefts = {120, 1560, 3000, 7560, 9000}},
                  .actionButtons = 1};
    for (int page = 0; page < PageCount; ++page) {
        const TrainerPage& row = TrainerPages[page];
        const auto shown = static_cast<Instruction>(page);
        design.pages.push_back({.title = row.title,
                                .draw = [&window, shown] { window.DrawCard(shown); },
                                .notes = row.notes,
                                .actions = QStringList{row.mnemonic},
                                .offsetX = CardOffset});
    }
    return design;
}

// Puts the processor in Absolute mode before setting it up, so the first card drawn starts on that
// row.
void Instr_1::setDefaults() {
    SimulatedProcessor& processor = TheProcessor();
    processor.AddressMode = Absolute;
    processor.SetUp();
}

std::optional<Instruction> Instr_1::instruction() const {
    const int shown = page();
    // Page numbers outside the table, such as -1 or 12, give no instruction, and the callers then
    // do nothing.
    if (shown < 0 || shown >= PageCount) {
        return std::nullopt;
    }
    return static_cast<Instruction>(shown);
}

bool Instr_1::Proc_1() {
    // The base runs first, and only then do the two address buttons get their captions and become
    // visible.
    TopicWindow::Proc_1();
    // "Select Addr." and "Addr. Contents" stand on every page; their labels stay hidden.
    for (const auto& [index, caption] :
         {std::pair(AddressButton, "Select Addr."), std::pair(ContentsButton, "Addr. Contents")}) {
        if (QPushButton* button = SelectButton(index)) {
            button->setText(QString::fromLatin1(caption));
            button->show();
        }
    }
    return true;
}

bool Instr_1::results() {
    if (PictureBox* picture = Picture1()) {
        picture->setToolTip(OpCodeTip);
    }
    return TopicWindow::results();
}

// Before the window is loaded, the base handles the whole page change. Once it is loaded, only the
// stored page, the current form and the action caption change before results redraws, so
// setDefaults is not run again and the processor keeps its state.
void Instr_1::showPage(int page) {
    if (!isLoaded()) {
        TopicWindow::showPage(page);
        return;
    }
    TopicPage[TopicSlot()] = page;
    CurrentForm = this;
    bringToFront();
    if (page >= 0 && page < PageCount) {
        if (QPushButton* trigger = Trigger(0)) {
            trigger->setText(QString::fromLatin1(TrainerPages[page].mnemonic));
        }
    }
    results();
}

// The registers are drawn first and then the card. Drawing the card corrects the addressing mode,
// and the captions use the returned mode, so the value buttons are always labelled for a mode the
// instruction has.
void Instr_1::DrawCard(Instruction shown) {
    SimulatedProcessor& processor = TheProcessor();
    ShowRegisters(processor);
    const std::int32_t mode = DrawInstructionCard(processor, shown);
    const std::array<QString, 3> captions = ValueCaptions(shown, mode);
    SetValueCaptions(captions[0], captions[1], captions[2]);
}

void Instr_1::SetValueCaptions(const QString& c0, const QString& c1, const QString& c2) {
    LastValueIndex = -1;
    const std::array<QString, 3> captions = {c0, c1, c2};
    for (int index = 0; index < 3; ++index) {
        if (QPushButton* button = SelectButton(index)) {
            button->setText(captions[index]);
        }
        if (!captions[index].isEmpty()) {
            ++LastValueIndex;
        }
    }
    ShowValueButtons(3);
}

void Instr_1::Picture1_MouseDown(QPointF point) {
    const double s = DrawStretchY;
    // Presses outside the table are ignored: x must be from 32 to 456, and y from 217 to 297
    // scaled by the stretch in force.
    if (point.x() < 32 || point.x() > 456 || point.y() < 217 * s || point.y() > 297 * s) {
        return;
    }
    DrawOffsetX = CardOffset;
    DrawStretchY = CardStretch;
    // The band for mode m runs from 207 + 10m to 216 + 10m, times CardStretch; for m = 1 that is
    // 277.76 to 289.28. A press in the gap between bands keeps the mode but still redraws.
    for (std::int32_t mode = Absolute; mode <= ZeroPageIndexed; ++mode) {
        if (point.y() >= (207 + 10 * mode) * CardStretch &&
            point.y() <= (216 + 10 * mode) * CardStretch) {
            TheProcessor().AddressMode = mode;
            break;
        }
    }
    results();
}

void Instr_1::SelectButton_Click(int index) {
    const std::int32_t mode = TheProcessor().AddressMode;
    // A 16-bit address is entered as four hex digits. That applies to the address button, and to
    // the first value button in the three absolute modes; every other input takes two digits.
    const bool sixteenBits =
        index == AddressButton ||
        (index == 0 && (mode == Absolute || mode == AbsoluteX || mode == AbsoluteY));
    HexDigits = sixteenBits ? 4 : 2;
    ValueHeading = InputKindName::Hex;
    if (ValueLabel* label = InputLabel(index)) {
        // Clearing the caption would raise InputLabel_Change. While IgnoreValueChange is set, that
        // handler returns at once, so no entry runs on the cleared value.
        IgnoreValueChange = True;
        label->setCaption(QString());
    }
    TopicWindow::SelectButton_Click(index);
}

void Instr_1::drawHere() {
    CurrentForm = this;
    CurrentPicture = Picture1();
}

// The entry is chosen from the value index, the current addressing mode and the page's
// instruction. With no instruction or no matching entry, nothing is drawn or run.
void Instr_1::InputLabel_Change(int index) {
    if (IgnoreValueChange != 0) {
        return;
    }
    drawHere();
    const std::optional<Instruction> shown = instruction();
    SimulatedProcessor& processor = TheProcessor();
    const std::optional<Entry> entry =
        shown ? EntryFor(index, processor.AddressMode, *shown) : std::nullopt;
    if (!entry) {
        return;
    }
    RESUME_NEXT(RunEntry(processor, *entry, InputValueText()));
    // The memory display is redrawn only after the Absolute and ZeroPage entries.
    if (entry == Entry::Absolute || entry == Entry::ZeroPage) {
        RESUME_NEXT(ShowMemory(processor));
    }
}

// Only the offset and drawing target are set before the instruction runs; the card itself is not
// redrawn.
void Instr_1::triggerClicked(int, int) {
    DrawOffsetX = CardOffset;
    drawHere();
    if (const std::optional<Instruction> shown = instruction()) {
        RESUME_NEXT(RunInstruction(TheProcessor(), *shown));
    }
}

} // namespace quorinth
