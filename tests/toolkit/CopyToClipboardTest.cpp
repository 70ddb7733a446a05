/*
 * Tests CopyToClipboard on a shown topic form whose Picture1 and Calcbox hold different drawings,
 * so the copied image shows which one was taken. ClipboardCapture exposes the clipboard's image
 * and text and the order of its operations. After a copy of the working, an unknown source or a
 * picture copy, the test expects CopySource to be CopyPicture again. After a failed copy the test
 * expects it unchanged.
 */
#include "toolkit/CopyToClipboard.h"

#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Plotform.h"
#include "toolkit/SharedState.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

class CopyToClipboardTest : public WindowTest {
protected:
    // Picture1 gets a diagonal line and Calcbox a yellow box, so their images cannot compare
    // equal.
    CopyToClipboardTest() {
        topic.show();
        CurrentForm = &topic;
        topic.Picture1()->line(0, 0, 100, 100);
        topic.Calcbox()->filledBox(0, 0, 40, 20, QColor(Qt::yellow));
    }
    ~CopyToClipboardTest() override { topic.unload(); }

    BareTopicForm topic{"Fractions"};
    ClipboardCapture clipboard;
};

// Even with CurrentPicture pointing at Calcbox, a picture copy takes Picture1 and points
// CurrentPicture back at it.
TEST_F(CopyToClipboardTest, CopiesTheWorkingWhenNamedAndThenThePictureAgain) {
    CopySource = CopyWorking;
    CopyToClipboard();
    EXPECT_EQ(clipboard.image(), topic.Calcbox()->image());
    EXPECT_EQ(CopySource, CopyPicture);

    CurrentPicture = topic.Calcbox();
    CopyToClipboard();
    EXPECT_EQ(clipboard.image(), topic.Picture1()->image());
    EXPECT_EQ(CurrentPicture, topic.Picture1());
}

TEST_F(CopyToClipboardTest, CopiesThePictureOfTheChartWindowsChart) {
    Plotform& chartWindow = Plotform::instance();
    chartWindow.show();
    chartWindow.MSChart1()->setChartData({{"Mon", 3.0}, {"Tue", 5.0}});
    CopySource = CopyChart;

    CopyToClipboard();

    EXPECT_EQ(clipboard.image().size(), chartWindow.MSChart1()->picture().size());
    EXPECT_FALSE(clipboard.image().isNull());
    chartWindow.unload();
}

// Source 9 names nothing, so the only operation after the earlier SetText is a Clear.
TEST_F(CopyToClipboardTest, AnUnknownSourceOnlyEmptiesTheClipboard) {
    SetClipboardText("earlier text");
    CopySource = 9;
    CopyToClipboard();

    EXPECT_TRUE(clipboard.text().isEmpty());
    using Op = ClipboardCapture::Operation;
    EXPECT_EQ(clipboard.operations(), (std::vector<Op>{Op::SetText, Op::Clear}));
    EXPECT_EQ(CopySource, CopyPicture);
}

// The form has no working picture, so the copy throws StatementFailed after the clipboard has
// already been emptied.
TEST_F(CopyToClipboardTest, AFailedCopyLeavesTheClipboardEmptyAndTheSourceAsItWas) {
    SetClipboardImage(topic.Picture1()->image());
    Form withoutWorking("WithoutWorking", "SELF ASSESSMENT QUESTIONS");
    CurrentForm = &withoutWorking;
    CopySource = CopyWorking;

    EXPECT_THROW(CopyToClipboard(), StatementFailed);
    EXPECT_TRUE(clipboard.image().isNull()) << "the earlier picture does not survive";
    EXPECT_EQ(CopySource, CopyWorking);
}

} // namespace
} // namespace quorinth
