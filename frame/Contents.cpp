#include "frame/Contents.h"

#include "frame/ContentsTree.h"
#include "toolkit/Form.h"
#include "toolkit/SharedState.h"

#include <QPointer>
#include <QWidget> // for the inline widget accessors of Form
#include <algorithm>

namespace quorinth {

namespace {

// The topic window or quiz that the contents opened last: the one window that a quiz node or a
// step back over a chapter may close, so that an editor or the BASIC window never closes unasked.
QPointer<Form>& lastOpened() {
    static QPointer<Form> form;
    return form;
}

void closeLastOpened() {
    if (Form* form = lastOpened()) {
        RESUME_NEXT(form->unload());
    }
}

void moveCurrentFormToCorner() {
    if (CurrentForm) {
        RESUME_NEXT(CurrentForm->move(0, 0));
    }
}

void open(Form& window, int slot, std::int32_t page) {
    RESUME_NEXT(window.show());
    TopicPage[slot] = page;
    CurrentForm = &window;
    lastOpened() = &window;
}

bool openTopic(int chapter, std::int16_t node) {
    const ContentsChapter& entry = ContentsChapters()[chapter - 1];
    Form* window = FindForm(entry.windowName);
    if (!window) {
        return false;
    }
    open(*window, entry.topicSlot, node - ChapterFirst(chapter));
    moveCurrentFormToCorner();
    return true;
}

bool isQuizNode(std::int16_t node) {
    return node >= ChapterNode(QuizChapter) && node <= ContentsNodeCount;
}

// The quiz chapter's node gives page -1 (no question), its questions pages 0 to 28.
bool openQuiz(std::int16_t node) {
    const ContentsChapter& entry = ContentsChapters()[QuizChapter - 1];
    Form* quiz = FindForm(entry.windowName);
    if (!quiz) {
        return false;
    }
    closeLastOpened();
    open(*quiz, entry.topicSlot, node - ChapterNode(QuizChapter) - 1);
    RESUME_NEXT(quiz->Proc_1());
    return true;
}

bool openNode(std::int16_t node) {
    if (const int chapter = TopicChapterOf(node)) {
        return openTopic(chapter, node);
    }
    return isQuizNode(node) && openQuiz(node);
}

void drawCurrentForm() {
    if (!CurrentForm) {
        return;
    }
    RESUME_NEXT(CurrentForm->bringToFront());
    RESUME_NEXT(CurrentForm->Proc_1());
}

// A step that fails to open anything must still end: one pass over the stepping range visits
// every node in it once.
int steppingRangeLength() {
    return std::max(ChapEnd - ChapStart + 1, 1);
}

bool stepForwardUntilOpened() {
    for (int step = 0; step < steppingRangeLength(); ++step) {
        ++CurrentListPosition;
        if (CurrentListPosition < ChapStart || CurrentListPosition > ChapEnd) {
            CurrentListPosition = ChapStart;
        }
        std::int16_t blankNode = 0;
        Contents(CurrentListPosition, blankNode, True);
        if (blankNode == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void Contents(std::int16_t listPosition, std::int16_t& blankNode, std::int16_t showVal) {
    if (showVal == 0) {
        return;
    }
    CurrentListPosition = listPosition;
    if (!openNode(listPosition)) {
        blankNode = True;
        moveCurrentFormToCorner();
    }
}

bool OpenContentsNode(std::int16_t node) {
    std::int16_t blankNode = 0;
    Contents(node, blankNode, True);
    if (blankNode != 0) {
        return false;
    }
    drawCurrentForm();
    return true;
}

void SearchForward() {
    if (stepForwardUntilOpened()) {
        drawCurrentForm();
    }
}

// Bounded by the number of nodes, so that a step back ends even when no window opens.
void SearchBack() {
    for (int step = 0; step <= ContentsNodeCount; ++step) {
        --CurrentListPosition;
        if (CurrentListPosition < ChapStart) {
            if (!stepForwardUntilOpened()) {
                return;
            }
            drawCurrentForm();
        }
        std::int16_t blankNode = 0;
        Contents(CurrentListPosition, blankNode, True);
        if (blankNode == 0) {
            moveCurrentFormToCorner();
            drawCurrentForm();
            return;
        }
        closeLastOpened();
    }
}

} // namespace quorinth
