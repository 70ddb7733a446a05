/*
 * Checks the form life cycle: the first show loads the form and builds its controls, and unloading
 * destroys them but keeps the form object and its own members. A Form_QueryUnload that refuses
 * stops the unload, hiding keeps a form loaded, and closing the window goes through the same
 * unload path. Forms are found by exact name for as long as they exist. Size and place are twips
 * carried out in whole pixels and are kept across closings. The MDI cases use MdiHostFrame to
 * check that child forms become subwindows, that floating forms become tool windows, and that
 * activation and resizing reach the handlers.
 */
#include "toolkit/Form.h"

#include "support/MdiHostFrame.h"
#include "toolkit/FormHost.h"
#include "toolkit/ValueLabel.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// A form that counts its handlers and keeps a value of its own across closings.
class CountingForm : public Form {
public:
    explicit CountingForm(const QString& name = "Counting", FormKind kind = FormKind::MdiChild)
        : Form(name, "Counting window", kind) {}

    // Each handler counts its calls, so tests can tell how often load, resize, activation and
    // unload ran; Form_QueryUnload answers with allowClosing.
    void Form_Load() override { ++loads; }
    void Form_Resize() override { ++resizes; }
    void Form_Activate() override { ++activations; }
    bool Form_QueryUnload() override { return allowClosing; }
    void Form_Unload() override { ++unloads; }

    // loadedControl gives the label only while the form is loaded, so after unloading this reads
    // null.
    ValueLabel* label() const { return loadedControl(label_); }

    int loads = 0;
    int resizes = 0;
    int activations = 0;
    int unloads = 0;
    bool allowClosing = true;
    // A plain member, not a control, used to show that unloading keeps the form object's own data.
    int ownData = 0;

protected:
    // Built afresh at each load; 2 is the index that captionChanged reports.
    void createWidgets(QWidget& client) override { label_ = new ValueLabel(2, &client); }

private:
    QPointer<ValueLabel> label_;
};

TEST(Form, ShowingLoadsOnceAndUnloadingDropsWidgetsButKeepsData) {
    CountingForm form;
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.client(), nullptr);

    form.show();
    // Showing an already loaded form does not load it again, so loads stays 1.
    form.show();
    ASSERT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.loads, 1);
    QPointer<ValueLabel> firstLabel = form.label();
    form.ownData = 42;

    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.unloads, 1);
    EXPECT_EQ(form.label(), nullptr);
    // The controls are deleted later, and flushing the deferred deletes makes their destruction
    // visible through the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstLabel.isNull()) << "unloading destroys the controls";

    form.show();
    EXPECT_EQ(form.loads, 2);
    EXPECT_EQ(form.ownData, 42);
    EXPECT_NE(form.label(), nullptr);
}

TEST(Form, RefusedOrRepeatedUnloadLeavesTheFormAsItIs) {
    CountingForm form;
    EXPECT_TRUE(form.unload()) << "unloading an unloaded form does nothing";
    EXPECT_EQ(form.unloads, 0);

    form.show();
    form.allowClosing = false;
    // A refusal from Form_QueryUnload makes unload return false and skips Form_Unload.
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.unloads, 0);
}

TEST(Form, HideKeepsTheFormLoaded) {
    CountingForm form;
    form.show();
    form.hide();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, RegistryFindsFormsByExactNameWhileTheyExist) {
    EXPECT_EQ(FindForm("CalcFormProbe"), nullptr);
    {
        // The registry holds a form from construction to destruction, keyed by the exact,
        // case-sensitive name. FindFormOfWindow maps the shown window back to that form.
        CountingForm form("CalcFormProbe");
        EXPECT_EQ(FindForm("CalcFormProbe"), &form);
        EXPECT_EQ(FindForm("calcformprobe"), nullptr);
        form.show();
        EXPECT_EQ(FindFormOfWindow(form.window()), &form);
    }
    EXPECT_EQ(FindForm("CalcFormProbe"), nullptr);
}

TEST(Form, SizeIsInTwipsCarriedOutInWholePixels) {
    CountingForm form;
    // Size and place set before loading are stored and applied when the form loads.
    form.setSize(10875, 8055);
    form.move(150, 300);
    EXPECT_EQ(form.width(), 10875) << "kept while unloaded";

    form.show();
    EXPECT_EQ(form.width(), 10875);
    EXPECT_EQ(form.height(), 8055);
    EXPECT_EQ(form.left(), 150);
    EXPECT_EQ(form.top(), 300);

    // 9505 twips is 633.67 pixels; the window takes 634, read back as 634 × 15 = 9510.
    form.setSize(13050, 9505);
    EXPECT_EQ(form.width(), 13050);
    EXPECT_EQ(form.height(), 9510) << "633.67 pixels become 634";
    EXPECT_GT(form.innerHeight(), 0);
}

TEST(Form, ClosingTheWindowGoesThroughUnload) {
    CountingForm form;
    form.show();
    // A close from the window system must end in the same unload, counted once.
    form.window()->close();
    QCoreApplication::processEvents(); // the platform delivers the close request
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.unloads, 1);
}

TEST(ValueLabel, CaptionWriteRunsTheHandlerInsideTheWrite) {
    CountingForm form;
    form.show();
    QString seenDuringHandler;
    int seenIndex = -1;
    // The handler reads the caption while setCaption is still running, which shows the new text is
    // stored before the signal goes out.
    QObject::connect(form.label(), &ValueLabel::captionChanged, [&](int index) {
        seenIndex = index;
        seenDuringHandler = form.label()->caption();
    });

    form.label()->setCaption("3.5");
    EXPECT_EQ(seenIndex, 2);
    EXPECT_EQ(seenDuringHandler, "3.5");

    seenIndex = -1;
    // The signal is not suppressed when the text is unchanged.
    form.label()->setCaption("3.5");
    EXPECT_EQ(seenIndex, 2) << "writing the same caption again still reaches the handler";
}

class MdiHostTest : public testing::Test, protected MdiHostFrame {};

TEST_F(MdiHostTest, ChildFormsBecomeSubWindowsAndFloatingFormsToolWindowsOfTheFrame) {
    CountingForm child("Child");
    CountingForm floating("Floating", FormKind::FloatingTool);
    child.show();
    floating.show();

    auto* subWindow = qobject_cast<QMdiSubWindow*>(child.window());
    ASSERT_NE(subWindow, nullptr);
    EXPECT_EQ(subWindow->mdiArea(), area);
    EXPECT_EQ(subWindow->windowTitle(), "Counting window");

    EXPECT_EQ(floating.window()->parentWidget(), &frame);
    EXPECT_EQ(floating.window()->windowType(), Qt::Tool);
    // Floating tool windows carry no close button.
    EXPECT_FALSE(floating.window()->windowFlags() & Qt::WindowCloseButtonHint);

    // FrameHeight reports the frame's outer height in twips.
    EXPECT_EQ(FrameHeight(), frame.frameGeometry().height() * TwipsPerPixel);
}

TEST_F(MdiHostTest, ActivatingAChildWindowRaisesItsActivateHandler) {
    CountingForm first("First");
    CountingForm second("Second");
    first.show();
    second.show();
    const int before = first.activations;

    // bringToFront makes the subwindow active and runs Form_Activate once more.
    first.bringToFront();
    EXPECT_EQ(first.activations, before + 1);
    EXPECT_EQ(area->activeSubWindow(), first.window());
}

TEST_F(MdiHostTest, ResizingAShownChildRaisesItsResizeHandler) {
    CountingForm form;
    form.show();
    const int before = form.resizes;
    form.setSize(10875, 8055);
    // Resizing may raise the handler more than once, so only an increase is checked.
    EXPECT_GT(form.resizes, before);
    EXPECT_EQ(form.height(), 8055);
}

// A window's size and place are kept while it is closed and given back at its next opening; what
// is given back must be what was read, whatever the host (a caption bar and border around a
// floating window) or the window system (its frame around a top-level window) puts around it.
TEST_F(MdiHostTest, KeptSizeAndPlaceComeBackUnchangedAtEveryOpening) {
    struct Case {
        FormKind kind;
        bool hosted;
    };
    for (const Case c : {Case{FormKind::MdiChild, true}, Case{FormKind::FloatingTool, true},
                         Case{FormKind::MdiChild, false}, Case{FormKind::FloatingTool, false}}) {
        // With the host installed or not, each case runs four rounds of showing and unloading.
        InstallFormHost(c.hosted ? &host : nullptr);
        CountingForm form("Kept", c.kind);
        form.setSize(5730, 3495);
        form.move(1500, 900);
        QRect firstWindow;
        for (int opening = 1; opening <= 4; ++opening) {
            form.show();
            SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << ", hosted " << c.hosted
                                            << ", opening " << opening);
            EXPECT_EQ(form.width(), 5730);
            EXPECT_EQ(form.height(), 3495);
            EXPECT_EQ(form.left(), 1500);
            EXPECT_EQ(form.top(), 900);
            if (opening == 1) {
                // The first opening's outer geometry, frame included, is the reference every later
                // opening must match exactly, so no round may drift by the thickness of the frame.
                firstWindow = form.window()->frameGeometry();
                EXPECT_GT(firstWindow.height(), form.client()->height())
                    << "the window stands in a frame taller than its controls";
            }
            EXPECT_EQ(form.window()->frameGeometry(), firstWindow);
            form.unload();
            // The unloaded widgets are deleted before the next show, so each opening builds a
            // fresh window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
} // namespace quorinth
