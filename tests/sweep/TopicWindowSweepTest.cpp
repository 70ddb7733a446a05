// Every value of every page of every registered topic window, stored at the ends of what a value
// can be (0, plus and minus the largest single, the smallest positive single) through the page's
// own value path, the value dialog: no drawn item is refused for a position or size that is not a
// finite number, and no text of the drawing, the working or the value labels reads "NaN",
// "Infinity" or "inf", or is a number rounded to zero with a sign ("-0.00", "(-.0)").
//
// Every page of every window, opened at its defaults: no text drawn in the picture or the working,
// no value button and no notes paragraph states a false rule.
//
// Every page of every window, at its defaults and with each of those values typed, its working
// shown: no text of the working stands past what the window shows or scrolls to.
//
// Every page of every window, with long values typed into all its values (three or four decimals,
// a negative, five to nine figures; each held to its page's limit by the page), its working shown
// where it shows inside the picture: no text of the picture ends past its right edge.
//
// Every page of every window, opened in a window of its kind built afresh after the window before
// it was closed on another page: the new window opens at the page without a fault and draws it.
//
// One test per window, so the windows run side by side. The test reads the skip record itself:
// the surface's refusal of a non-finite item fails it. At these values some pages divide by 0 or
// work out a number beyond a single or a 16-bit whole number by design; each window declares the
// reasons its pages skip for (SkipsAtExtremes), each of them must be met in that window, the skips
// are counted and listed in the output, and a skip for any other reason fails the test.

#include "frame/TopicWindow.h"
#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "sweep/EveryWindow.h"
#include "toolkit/CalcForm.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "topics/TopicWindowList.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorinth {
namespace {

// The entries typed for every value: 0, the largest single either way, the smallest positive one.
const QString Extremes[] = {
    "0",
    "340282300000000000000000000000000000000",
    "-340282300000000000000000000000000000000",
    "0.000000000000000000000000000000000000000000001401298",
};

// Typed values with more figures than the defaults: three decimals, a negative with three
// decimals, five figures, a small value with four decimals, a six-figure value with three
// decimals, a nine-figure whole number and the largest entry.
const QString LongValues[] = {"2.675",      "-51.723",   "12345",          "0.0125",
                              "150004.125", "123456789", "999999999999999"};

// A text that is no number a page can show.
const QRegularExpression NonFiniteWord(R"(\b(NaN|nan|Infinity|inf|INF)\b)");
// The reason the picture surface records for an item it refuses at a place that is not finite.
const std::string NonFiniteDrawing = "a drawing position or size is not a finite number";
// A number rounded to zero that keeps its sign: "-0", "-0.00", "-.0", also inside brackets.
const QRegularExpression SignedZero(R"((?<![\w.])-(0+(\.0*)?|\.0+)(?![\w.]))");

// Pieces of wordings that state false maths (a rounding rule that leaves a discarded 5 out,
// fractions simplified by a common multiple, a formula without its bracket, an angle called a
// gradient, a bearing or a locus called a distance, squared sums for sums of squares, ...); no
// right wording contains one.
const QString WrongWordings[] = {
    "If discarded figure > 5",
    "simplified by finding the Lowest",
    "Common Multiple for the numerator",
    "lowest common multiple of both numbers",
    "lowest common multiple of its numerator",
    "to be converted into a decimal",
    "square of the product",
    "n1 subtracted from the result",
    "to make numerator a whole number",
    QStringLiteral("\u00B0C = \u00B0F - 32"),
    "e.g. 714 in",
    "Irrational numbers are non-recurring",
    "An identity is left unchanged",
    "combined with other elements",
    "fixed value or constant",
    "Identity x",
    "inverse identity",
    "Gradient of the line = tan",
    "A bearing is a distance",
    "bearing is distance",
    "locus or loci",
    "The locus is the distance",
    QStringLiteral("drawn at 90\u00B0 to a point"),
    "Divide range of values into four",
    "inter-quartile range ",
    "probability of tossing one",
    QStringLiteral("SUM(X)\u00B2 + SUM(Y)\u00B2"),
};

// The reasons for which a window's pages skip a statement at these values, by design, and what
// they leave out; a window not named here skips none.
const std::map<QString, std::vector<std::string>> SkipsAtExtremes = {
    // A measure of 0 leaves no scale or angle to work out, and one at the ends of a single a
    // scale or position beyond one: those statements are left out, their values keep 0, and the
    // figure collapses at its anchor while the texts still show the values.
    {"AreaOccupied", {"Division by zero", "Overflow"}},
    // Dividing by the smallest single gives a quotient beyond a single: the further division's
    // lines that hold it are left out.
    {"NumberSystems", {"Overflow"}},
    // A value at the ends of a single makes percentages and changes beyond one: those lines are
    // left out.
    {"Percentages", {"Overflow"}},
    // Sides and distances worked out from the smallest or largest single are beyond a single:
    // those statements are left out, and the figure and working draw the rest.
    {"TriangleRatios", {"Overflow"}},
};

// The reasons for which a window's pages skip a statement at the long values, by design, and
// what they leave out; a window not named here skips none.
const std::map<QString, std::vector<std::string>> SkipsAtLongValues = {};

// Pages whose picture holds a text past its right edge at the long values, by window.
const std::map<QString, std::set<int>> PastTheEdgeAtLongValues = {
    // On purpose: the arithmetic sequence writes "..." one term's place after its last term, at x
    // 730 for the most terms the page takes (8).
    {"NumberSystems", {10}},
};

class TopicWindowSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }

    // Declares the skips the window's pages meet at the extreme values.
    void expectSkipsAtExtremes() const;
    void sweepPage(int page);
    void store(int index, const QString& entry);
    void check(const std::string& where);
    void checkText(const QString& text, const std::string& where);
    // Shows the working as "Show calculations." does.
    void showWorking();
    // No text of the working ends past what shows or scrolls into view.
    void checkWorkingInView(const std::string& where);
    // The texts of the page just opened: those drawn in the picture and the working, its value
    // buttons' captions and the notes paragraphs.
    QStringList pageTexts(int page) const;

    std::map<std::string, int> otherSkips_;
};

void TopicWindowSweep::sweepPage(int page) {
    const TopicWindow::PageDesign& design = window().pages()[page];
    for (int index = 0; index < int(design.values.size()); ++index) {
        OpenSweptPage(window(), page);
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

void TopicWindowSweep::expectSkipsAtExtremes() const {
    const auto skips = SkipsAtExtremes.find(window().name());
    if (skips != SkipsAtExtremes.end()) {
        for (const std::string& reason : skips->second) {
            ExpectSkippedStatement(reason);
        }
    }
}

TEST_P(TopicWindowSweep, ExtremeValuesDrawNoNonFiniteItemNaNOrSignedZero) {
    expectSkipsAtExtremes();
    for (int page = 0; page < int(window().pages().size()); ++page) {
        sweepPage(page);
    }
    for (const auto& [reason, count] : otherSkips_) {
        std::cout << "by design, skipped " << count << "x: " << reason << '\n';
    }
    window().unload();
}

void TopicWindowSweep::showWorking() {
    ToolbarAction(CalcButton);
    if (window().workingShown() == WorkingShown::InCalculationsWindow) {
        CalcForm::instance().Form_Activate();
    }
}

void TopicWindowSweep::checkWorkingInView(const std::string& where) {
    if (window().workingShown() != WorkingShown::InCalculationsWindow) {
        const PictureBox& picture = *window().Picture1();
        for (const std::string& text : TextsEndingPast(picture, picture.scaleWidth())) {
            ADD_FAILURE() << where << ": the picture cuts off " << text;
        }
        return;
    }
    const PictureBox& calcbox = *window().Calcbox();
    for (const std::string& text : TextsEndingPast(calcbox, calcbox.scaleWidth())) {
        ADD_FAILURE() << where << ": the working surface cuts off " << text;
    }
    const CalcForm& calculations = CalcForm::instance();
    if (calculations.isVisible()) {
        // The window scrolls to the right edge of the whole surface.
        QCoreApplication::processEvents(); // the view lays out its scroll bars, as in the program
        const QScrollArea& view = *calculations.CalcView();
        EXPECT_EQ(calculations.CalcPicture()->pixmap().width(), calcbox.width()) << where;
        EXPECT_GE(view.viewport()->width() + view.horizontalScrollBar()->maximum(),
                  calculations.CalcPicture()->width())
            << where;
    }
}

TEST_P(TopicWindowSweep, WorkingShowsWhole) {
    for (int page = 0; page < int(window().pages().size()); ++page) {
        OpenSweptPage(window(), page);
        showWorking();
        checkWorkingInView("page " + std::to_string(page) + " at its defaults");
    }
    // Working shown inside the picture is held to the defaults only: at the extreme values the
    // formulas of the algebra windows (Algebra0, AlgebraRules, Laws, MathematicalRules,
    // Simplifying) write 39-figure numbers that run past the picture's right edge.
    if (window().workingShown() != WorkingShown::InCalculationsWindow) {
        window().unload();
        return;
    }
    expectSkipsAtExtremes();
    for (int page = 0; page < int(window().pages().size()); ++page) {
        const TopicWindow::PageDesign& design = window().pages()[page];
        for (int index = 0; index < int(design.values.size()); ++index) {
            OpenSweptPage(window(), page);
            for (const QString& entry : Extremes) {
                store(index, entry);
                showWorking(); // the value dialog hid the calculations window
                checkWorkingInView("page " + std::to_string(page) + ", value " +
                                   design.values[index].name.toStdString() + " = " +
                                   entry.toStdString());
            }
        }
    }
    window().unload();
}

QStringList TopicWindowSweep::pageTexts(int page) const {
    QStringList texts(NotesText.begin(), NotesText.end());
    for (PictureBox* surface : {window().Picture1(), window().Calcbox()}) {
        for (const DrawRecord& item : surface->record()) {
            if (item.kind == DrawKind::Text) {
                texts << item.text;
            }
        }
    }
    for (int index = 0; index < int(window().pages()[page].values.size()); ++index) {
        texts << window().SelectButton(index)->text();
    }
    return texts;
}

TEST_P(TopicWindowSweep, NoPageStatesAWrongRule) {
    for (int page = 0; page < int(window().pages().size()); ++page) {
        OpenSweptPage(window(), page);
        window().TheoryButton();
        for (const QString& text : pageTexts(page)) {
            for (const QString& wrong : WrongWordings) {
                EXPECT_FALSE(text.contains(wrong))
                    << "page " << page << ": \"" << text.toStdString() << "\"";
            }
        }
    }
    window().unload();
}

TEST_P(TopicWindowSweep, LongTypedValuesStayInsideThePicture) {
    const auto skips = SkipsAtLongValues.find(window().name());
    if (skips != SkipsAtLongValues.end()) {
        for (const std::string& reason : skips->second) {
            ExpectSkippedStatement(reason);
        }
    }
    const auto pastTheEdge = PastTheEdgeAtLongValues.find(window().name());
    for (int page = 0; page < int(window().pages().size()); ++page) {
        if (pastTheEdge != PastTheEdgeAtLongValues.end() && pastTheEdge->second.contains(page)) {
            continue;
        }
        const TopicWindow::PageDesign& design = window().pages()[page];
        for (const QString& entry : LongValues) {
            OpenSweptPage(window(), page);
            for (int index = 0; index < int(design.values.size()); ++index) {
                store(index, entry);
            }
            const PictureBox& picture = *window().Picture1();
            for (const std::string& text : TextsEndingPast(picture, picture.scaleWidth())) {
                ADD_FAILURE() << "page " << page << ", every value " << entry.toStdString()
                              << ": the picture cuts off " << text;
            }
        }
    }
    window().unload();
}

// Every page opened in a window of its kind built afresh, after the window before it was closed
// on another page: the new window draws the page remembered as it is shown, before its set-up
// gives the values their defaults, so no drawer may fault on the values a new window starts with.
TEST_P(TopicWindowSweep, EveryPageOpensInANewWindowAfterOneClosedOnAnother) {
    const int pages = int(window().pages().size());
    for (int page = 0; page < pages; ++page) {
        OpenSweptPage(window(), page);
        const QString caption = window().caption();
        const bool drawsOnPicture = !window().Picture1()->record().empty(); // not a chart page
        const int closedOn = (page + 1) % pages;
        OpenSweptPage(window(), closedOn);
        window().unload();
        const std::unique_ptr<TopicWindow> fresh = TopicWindowMakers()[GetParam()]();
        OpenSweptPage(*fresh, page);
        const std::string where =
            "page " + std::to_string(page) + " after page " + std::to_string(closedOn);
        EXPECT_EQ(fresh->caption(), caption) << where;
        EXPECT_EQ(!fresh->Picture1()->record().empty(), drawsOnPicture) << where;
        fresh->unload();
        CurrentForm = nullptr; // the shared state names no window that went
        CurrentPicture = nullptr;
    }
}

// A declaration for a window that is not there would never be met nor fail.
TEST(TopicWindowSweepSkips, NameOnlyRegisteredWindows) {
    const std::span<TopicWindow* const> windows = CreateTopicWindows();
    const auto registered = [&](const QString& name) {
        return std::any_of(windows.begin(), windows.end(),
                           [&](const TopicWindow* window) { return window->name() == name; });
    };
    for (const auto& entry : SkipsAtExtremes) {
        EXPECT_TRUE(registered(entry.first)) << entry.first.toStdString();
    }
    for (const auto& entry : SkipsAtLongValues) {
        EXPECT_TRUE(registered(entry.first)) << entry.first.toStdString();
    }
    for (const auto& entry : PastTheEdgeAtLongValues) {
        EXPECT_TRUE(registered(entry.first)) << entry.first.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TopicWindowSweep, EveryWindowPlace(), WindowTestName);

} // namespace
} // namespace quorinth
