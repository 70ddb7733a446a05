// Every value of every page of every registered topic window, stored at the ends of what a value
// can be (0, plus and minus the largest single, the smallest positive single) through the page's
// own value path, the value dialog: no drawn item is refused for a position or size that is not a
// finite number, and no text of the drawing, the working or the value labels reads "NaN",
// "Infinity" or "inf", or is a number rounded to zero with a sign ("-0.00", "(-.0)").
//
// One test per window, so the windows run side by side. The test reads the skip record itself:
// the surface's refusal of a non-finite item fails it. At these values a page's working divides by
// 0 or overflows a single by design; those statements are declared skipped, counted and listed in
// the output, and a skip for any other reason fails the test.

#include "frame/TopicWindow.h"
#include "platform/PictureBox.h"
#include "support/SkipListener.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "topics/TopicWindowList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <iostream>
#include <map>
#include <string>

namespace quorinth {
namespace {

// The entries typed for every value: 0, the largest single either way, the smallest positive one.
const QString Extremes[] = {
    "0",
    "340282300000000000000000000000000000000",
    "-340282300000000000000000000000000000000",
    "0.000000000000000000000000000000000000000000001401298",
};

// A text that is no number a page can show.
const QRegularExpression NonFiniteWord(R"(\b(NaN|nan|Infinity|inf|INF)\b)");
// The reason the picture surface records for an item it refuses at a place that is not finite.
const std::string NonFiniteDrawing = "a drawing position or size is not a finite number";
// A number rounded to zero that keeps its sign: "-0", "-0.00", "-.0", also inside brackets.
const QRegularExpression SignedZero(R"((?<![\w.])-(0+(\.0*)?|\.0+)(?![\w.]))");

class TopicWindowSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }

    void sweepPage(int page);
    void store(int index, const QString& entry);
    void check(const std::string& where);
    void checkText(const QString& text, const std::string& where);

    std::map<std::string, int> otherSkips_;
};

void TopicWindowSweep::sweepPage(int page) {
    const TopicWindow::PageDesign& design = window().pages()[page];
    for (int index = 0; index < int(design.values.size()); ++index) {
        OpenTopicPage(window(), page);
        for (const QString& entry : Extremes) {
            store(index, entry);
            check("page " + std::to_string(page) + ", value " +
                  design.values[index].name.toStdString() + " = " + entry.toStdString());
        }
    }
}

// The user's way: the value button, the entry, OK (Cancel when the dialog refuses the entry).
void TopicWindowSweep::store(int index, const QString& entry) {
    ClearRecordedSkips();
    window().SelectButton(index)->click();
    InputForm& dialog = TheInputForm();
    if (!dialog.isLoaded()) {
        return; // the button opens no value dialog on this page
    }
    if (window().workingShown() != WorkingShown::InCalculationsWindow) {
        CalcInTopic = True; // the working shows in the picture too
    }
    dialog.InputValue()->setText(entry);
    dialog.OK()->click();
    if (dialog.isVisible()) {
        dialog.Cancel()->click();
    }
}

void TopicWindowSweep::check(const std::string& where) {
    for (const std::string& skip : RecordedSkips()) {
        if (skip == NonFiniteDrawing) {
            ADD_FAILURE() << where << ": an item at a place or size that is not finite";
        } else {
            ++otherSkips_[skip];
        }
    }
    for (PictureBox* surface : {window().Picture1(), window().Calcbox()}) {
        for (const DrawRecord& item : surface->record()) {
            if (item.kind == DrawKind::Text) {
                checkText(item.text, where);
            }
        }
    }
    for (int index = 0; ValueLabel* label = window().InputLabel(index); ++index) {
        if (!label->isHidden()) {
            checkText(label->caption(), where + ", its label");
        }
    }
}

void TopicWindowSweep::checkText(const QString& text, const std::string& where) {
    EXPECT_FALSE(NonFiniteWord.match(text).hasMatch())
        << where << ": \"" << text.toStdString() << "\"";
    EXPECT_FALSE(SignedZero.match(text).hasMatch())
        << where << ": \"" << text.toStdString() << "\"";
}

TEST_P(TopicWindowSweep, ExtremeValuesDrawNoNonFiniteItemNaNOrSignedZero) {
    ExpectSkippedStatement("Division by zero");
    ExpectSkippedStatement("Overflow");
    for (int page = 0; page < int(window().pages().size()); ++page) {
        sweepPage(page);
    }
    for (const auto& [reason, count] : otherSkips_) {
        std::cout << "by design, skipped " << count << "x: " << reason << '\n';
    }
    window().unload();
}

std::string WindowName(const testing::TestParamInfo<int>& info) {
    QString name = CreateTopicWindows()[info.param]->name();
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return name.toStdString() + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TopicWindowSweep,
                         testing::Range(0, int(CreateTopicWindows().size())), WindowName);

} // namespace
} // namespace quorinth
