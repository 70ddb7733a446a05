#pragma once

// A fixture for the tests of one topic window: the window, the steps of a user on its pages, and
// readers of its picture and working.

#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

namespace quorinth {

template <typename Window> class TopicPageTest : public WindowTest {
protected:
    ~TopicPageTest() override {
        TheInputForm().unload();
        CalcForm::instance().unload();
        window.unload();
    }

    void openPage(int page) { OpenTopicPage(window, page); }
    void enterValue(int index, const QString& typed) { EnterTopicValue(window, index, typed); }
    // The page opened afresh and each (value index, text) typed in turn.
    void openPageWith(int page, const std::vector<std::pair<int, QString>>& typed) {
        openPage(page);
        for (const auto& [index, text] : typed) {
            enterValue(index, text);
        }
    }
    // A number that reaches the change handler as typed, whatever the dialog's keypad allows.
    void storeValue(int index, double typed) {
        window.pages()[window.page()].values[index].store(typed);
        window.results();
    }

    // Typing the value on the page, opened afresh, leaves the label and shows the range messages
    // (titled "Input range limited.") given.
    void expectTypedValue(int page, int index, const QString& typed, const QString& shown,
                          const std::vector<QString>& rangeMessages) {
        SCOPED_TRACE(page);
        SCOPED_TRACE(typed.toStdString());
        openPage(page);
        messages.clear();
        enterValue(index, typed);
        EXPECT_EQ(label(index), shown);
        EXPECT_EQ(RangeMessageTexts(messages), rangeMessages);
    }

    DrawingRecord picture() const { return DrawingRecord(*window.Picture1()); }
    DrawingRecord working() const { return DrawingRecord(*window.Calcbox(), 1.0f); }
    QString label(int index) const { return window.InputLabel(index)->caption(); }

    // The page shows value buttons with these captions and labels, the window's other value
    // buttons hidden.
    void expectValuesOffered(const std::vector<QString>& buttons,
                             const std::vector<QString>& labels) {
        for (int index = 0; window.SelectButton(index); ++index) {
            SCOPED_TRACE(index);
            const bool offered = index < int(buttons.size());
            EXPECT_EQ(window.SelectButton(index)->isVisible(), offered);
            if (offered) {
                EXPECT_EQ(window.SelectButton(index)->text(), buttons[index]);
                EXPECT_EQ(label(index), labels[index]);
            }
        }
    }

    // The values as expectValuesOffered, and the one action button "Equation Editor".
    void expectOffered(const std::vector<QString>& buttons, const std::vector<QString>& labels) {
        expectValuesOffered(buttons, labels);
        EXPECT_TRUE(window.Trigger(0)->isVisible());
        EXPECT_EQ(window.Trigger(0)->text(), "Equation Editor");
        EXPECT_FALSE(window.Trigger(1)->isVisible());
        EXPECT_FALSE(window.Trigger(2)->isVisible());
    }

    // The filled boxes of a colour on the picture, in the order drawn.
    std::vector<DrawRecord> filledBoxes(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& box : picture().of(DrawKind::Box)) {
            if (box.fill && box.colour == ColourFromNumber(colour)) {
                found.push_back(box);
            }
        }
        return found;
    }

    // No text of the picture or the working shows a number that does not exist.
    void expectNoInvalidNumber() const {
        for (const DrawingRecord& record : {picture(), working()}) {
            for (const QString& text : record.texts()) {
                EXPECT_FALSE(text.contains("Infinity") || text.contains("NaN"))
                    << text.toStdString();
            }
        }
    }

    // Prints through the toolbar; the pictures the printout holds (the page, and its working
    // while the toolbar offers the calculations).
    static int printedPictures() {
        PrinterCapture printer;
        ToolbarAction(PrintButton);
        int pictures = 0;
        for (const PrintedItem& item : printer.documents().at(0).items) {
            pictures += item.kind == PrintItem::Kind::Picture;
        }
        return pictures;
    }

    // "Show calculations." on the page shows the window's working, which is not blank.
    void expectCalculationsShowWorking(int page) {
        SCOPED_TRACE(page);
        openPage(page);
        ToolbarAction(CalcButton);
        CalcForm& calculations = CalcForm::instance();
        calculations.Form_Activate();
        EXPECT_TRUE(calculations.isVisible());
        EXPECT_FALSE(working().texts().isEmpty()) << "the page writes no working";
        EXPECT_EQ(calculations.CalcPicture()->pixmap().toImage(), window.Calcbox()->image());
    }

    Window window;
};

} // namespace quorinth
