#pragma once

// The state every topic window, tool and toolkit service shares for the whole run. Each variable
// exists once, starts zeroed and is reset only by ResetSharedState() (used by tests). The
// toolbar's buttons (toolkit/Toolbar.h), the mouse pointer (toolkit/FormHost.h) and the random
// stream (toolkit/RandomStream.h) keep their own state; ResetSharedState resets them too.

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

namespace quorinth {

class Form;
class PictureBox;
class ValueLabel;

constexpr int TopicSlotCount = 138;
using SlotTable = std::array<std::int32_t, TopicSlotCount>;

// Flags hold -1 for true and 0 for false.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;

// Bits of a toolbar mask, one per toolbar button 1 to 5.
enum ToolbarBit : std::int32_t {
    MaskPrint = 1,
    MaskCopy = 2,
    MaskNotes = 4,
    MaskCalc = 8,
    MaskGraph = 16,
};

inline Form* CurrentForm = nullptr;
inline PictureBox* CurrentPicture = nullptr;
// The label the value dialog writes: guarded, so it reads null once its widget is destroyed.
inline QPointer<ValueLabel> CurrentValueLabel;
inline QString ValueHeading;
inline QString ParagraphBreak;
inline std::array<QString, 5> NotesText; // paragraphs 1 to 4; index 0 is unused
inline std::int16_t LastValueIndex = 0;
inline std::int16_t IgnoreValueChange = 0;
inline SlotTable TopicPage{};
inline SlotTable ToolbarMask{};
inline std::int16_t ToolbarPrint = 0;
inline std::int16_t ToolbarCopy = 0;
inline std::int16_t ToolbarNotes = 0;
inline std::int16_t ToolbarCalc = 0;
inline std::int16_t ToolbarGraph = 0;
// What the copy takes: the floating window activated last names it. A 32-bit value: any other
// number copies nothing.
enum CopySourceValue : std::int32_t {
    CopyPicture = 0,
    CopyWorking = 1,
    CopyNotes = 2,
    CopyChart = 3
};
inline std::int32_t CopySource = CopyPicture;
inline std::int16_t CalcInTopic = 0;
inline std::int16_t DrawOffsetX = 0;
inline float DrawStretchY = 0.0f;
inline float EnlargeLevel = 0.0f;
inline std::int32_t TopicWidth = 0; // twips; 32 bits so tall screens cannot overflow it
inline std::int32_t TopicHeight = 0;
inline std::int32_t HexDigits = 0;
inline std::int16_t CurrentListPosition = 0;
inline std::int16_t ChapStart = 0;
inline std::int16_t ChapEnd = 0;
inline QString ProductTitle;
// The formatter style shared by the formatters; every topic window's activation sets it to 0.
inline std::int16_t OutputStyle = 0;

// Puts every shared variable back to its start-of-run value, the toolbar's buttons hidden, the
// mouse pointer back to the default and the random stream seeded afresh with nothing queued: the
// whole run's state in one statement (tests).
void ResetSharedState();

// Saves the drawing context (CurrentPicture, DrawOffsetX, DrawStretchY) and gives it back when the
// scope ends, however it ends: a drawer may switch surface, offset or stretch for part of its
// figure, and drawing that re-enters while a page draws leaves the page's context as it was.
class DrawingContextScope {
public:
    DrawingContextScope()
        : picture_(CurrentPicture), offsetX_(DrawOffsetX), stretchY_(DrawStretchY) {}
    ~DrawingContextScope() {
        CurrentPicture = picture_;
        DrawOffsetX = offsetX_;
        DrawStretchY = stretchY_;
    }
    DrawingContextScope(const DrawingContextScope&) = delete;
    DrawingContextScope& operator=(const DrawingContextScope&) = delete;

private:
    PictureBox* picture_;
    std::int16_t offsetX_;
    float stretchY_;
};

} // namespace quorinth
