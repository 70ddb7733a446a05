/*
 * Checks the main frame end to end: start-up captions, shared sizes and windows, the menu bar and
 * toolbar, the Window list, cascading, and how clicks and resizes close the about box and the
 * floating windows. It also covers the names a screen reader finds, help topics, and closing. Each
 * test builds a fresh MDIForm1 over the source data folder, and MessageCapture takes the message
 * boxes. Tests that need the started frame call MDIForm_Load themselves. Shared state is reset
 * when the fixture is built, and again after every registered form is unloaded, so forms and
 * globals left by one test are gone before the next.
 */
#include "frame/MDIForm1.h"

#include "frame/ContentsTree.h"
#include "platform/CaptionBar.h"
#include "platform/MessageBox.h"
#include "support/DataFolder.h"
#include "support/LocalHttpServer.h"
#include "support/TopicTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/Plotform.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/TopicState.h"
#include "topics/numbers/Fractions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <functional>
#include <gmock/gmock.h>
#include <memory>

namespace quorinth {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

// A child window that may refuse to close.
class ChildForm : public Form {
public:
    // Every ChildForm gets the same size, 6000 by 4000 as setSize takes it.
    explicit ChildForm(const QString& name) : Form(name, name) { setSize(6000, 4000); }
    // Returning false refuses the unload; the closing test uses this to stop the frame from
    // closing.
    bool Form_QueryUnload() override { return agreesToClose; }
    bool agreesToClose = true;
};

// The captions of a menu's items, "-" for a separator.
std::vector<std::string> captions(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    for (const QAction* action : actions) {
        // A separator becomes "-" so a menu can be compared as a list of strings with ElementsAre.
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
}

QMenu* menuNamed(const QMenuBar& bar, const QString& title) {
    for (QAction* action : bar.actions()) {
        // The title must match exactly, spaces included; the function gives null when no top-level
        // menu has it.
        if (action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

class MDIForm1Test : public testing::Test {
protected:
    MDIForm1Test() { ResetSharedState(); }
    ~MDIForm1Test() override {
        // RegisteredForms is copied before any unload, so the loop walks a fixed list even if
        // unloading changes the registry.
        const std::vector<Form*> forms = RegisteredForms();
        for (Form* form : forms) {
            form->unload();
        }
        // Runs the deletions that unloading queued with deleteLater, then clears the globals.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    // The menus and toolbar exist without this call, as the menu and toolbar tests show; the
    // start-up windows, captions and shared sizes need it.
    void startUp() { frame.MDIForm_Load(); }

    void pressOnBackground(QPoint point) {
        // The global position is derived from the viewport so the event matches a real press at
        // that point. sendEvent delivers it at once, so effects can be checked on the next line.
        QMouseEvent press(QEvent::MouseButtonPress, point,
                          frame.area().viewport()->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.area().viewport(), &press);
    }
    QPoint emptyBackgroundPoint() const {
        const QWidget* viewport = frame.area().viewport();
        // Five pixels in from the viewport's bottom-right corner; tests assert that no child
        // window covers it before pressing there.
        return {viewport->width() - 5, viewport->height() - 5};
    }

    bool aboutBoxOpen() { return frame.aboutBox().isVisible(); }

    // Opens the notes, calculations and chart windows.
    void openFloatingWindows() {
        Theory::instance().show();
        CalcForm::instance().show();
        Plotform::instance().show();
    }
    // Plotform is only checked hidden, since another test expects it to stay loaded and keep its
    // chart.
    void expectFloatingWindowsClosed() {
        EXPECT_FALSE(Theory::instance().isLoaded());
        EXPECT_FALSE(CalcForm::instance().isLoaded());
        EXPECT_FALSE(Plotform::instance().isVisible());
    }

    MessageCapture messages;
    MDIForm1 frame{SourceDataFolder(), UnreachableLocalAddress()};
};

TEST_F(MDIForm1Test, StartUpCaptionsTheWindowsAndSetsTheSharedState) {
    startUp();

    EXPECT_EQ(frame.windowTitle(), "Quorinth : FREE download software.");
    EXPECT_EQ(frame.contentsWindow().caption(), "Contents : Quorinth");
    EXPECT_EQ(ProductTitle, "Quorinth");
    EXPECT_EQ(DrawStretchY, 1.0f);
    EXPECT_EQ(ParagraphBreak, "\n\n");
    // Only lower bounds are checked, since the sizing test shows both values growing, to 13050 by
    // 9505, once the window system maximises the frame.
    EXPECT_GE(TopicWidth, 10875);
    EXPECT_GE(TopicHeight, 8055);
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_FALSE(frame.toolbarButton(button).isVisible()) << button;
    }

    // The search file beside the program has been read.
    frame.contentsWindow().Text1()->setText("fraction");
    EXPECT_GT(frame.contentsWindow().List1()->count(), 0);
}

TEST_F(MDIForm1Test, StartUpLeavesTheWebPageInFrontOfTheContentsAndTheAboutBoxAboveTheFrame) {
    startUp();

    EXPECT_TRUE(frame.isMaximized());
    EXPECT_TRUE(frame.contentsWindow().isVisible());
    // StackingOrder lists the windows from bottom to top, so index 1 is the web page window, in
    // front of the contents.
    const QList<QMdiSubWindow*> stack = frame.area().subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stack.size(), 2);
    EXPECT_EQ(stack[0], frame.contentsWindow().window());
    EXPECT_EQ(stack[1], frame.webPageWindow().window());
    EXPECT_EQ(frame.area().activeSubWindow(), frame.webPageWindow().window());
    EXPECT_TRUE(frame.webPageWindow().window()->isMaximized());

    EXPECT_TRUE(aboutBoxOpen());
    EXPECT_TRUE(frame.aboutBox().Timer1().isActive());
    // Calling the timer slot plays the five-second tick.
    frame.aboutBox().Timer1_Timer(); // five seconds later
    EXPECT_FALSE(aboutBoxOpen());
}

TEST_F(MDIForm1Test, TheMenusCarryTheirCaptionsInOrder) {
    const QMenuBar& bar = *frame.menuBar();
    EXPECT_THAT(captions(bar.actions()),
                ElementsAre("Editors and Programming", "Contents", "Window", "dalvoke online", "<",
                            "Search   >"));
    EXPECT_THAT(captions(menuNamed(bar, "Editors and Programming")->actions()),
                ElementsAre("Equation Editor", "-", "Graph Editor", "-", "Statistics Editor", "-",
                            "Algebra Editor", "-", "BASIC Programming", "-",
                            "Instruction Set Trainer"));
    // The last item of the editors menu, Instruction Set Trainer, carries a submenu of twelve
    // instruction mnemonics.
    EXPECT_THAT(
        captions(menuNamed(bar, "Editors and Programming")->actions().back()->menu()->actions()),
        ElementsAre("LDA", "STA", "ADC", "AND", "ORA", "EOR", "CMP", "SBC", "LDX", "LDY", "STX",
                    "STY"));
    const QMenu* window = menuNamed(bar, "Window");
    EXPECT_THAT(captions(window->actions()),
                ElementsAre("Cascade Windows", "-", "About Quorinth : FREE Download", "-",
                            "Additional Information", "-", "Acknowledgement"));
    // Index 4 counts the separators: Cascade, separator, About, separator, then Additional
    // Information with its submenu.
    EXPECT_THAT(captions(window->actions()[4]->menu()->actions()),
                ElementsAre("Selecting Topics", "Open Window List", "Changing Values",
                            "Output Results", "Toolbox Calculations", "Closing Windows", "Printing",
                            "Display Settings", "Overseas Users", "Disclaimer"));
}

TEST_F(MDIForm1Test, TheWindowMenuListsTheOpenChildWindowsAndActivatesTheOneChosen) {
    startUp();
    QMenu* window = menuNamed(*frame.menuBar(), "Window");
    emit window->aboutToShow();
    // aboutToShow rebuilds the list, so after two showings there are still ten items: the seven
    // fixed ones and three more. The last two name the open child windows, each with a numbered
    // mnemonic.
    emit window->aboutToShow(); // the list is built anew, not added twice

    const QList<QAction*> items = window->actions();
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[8]->text(), "&1 Contents : Quorinth");
    EXPECT_FALSE(items[8]->isChecked());
    // The check mark follows the active window, which start-up left as the web page window.
    EXPECT_TRUE(items[9]->isChecked()); // the web page window, active

    items[8]->trigger();
    EXPECT_EQ(frame.area().activeSubWindow(), frame.contentsWindow().window());
}

TEST_F(MDIForm1Test, ToolbarButtonsCarryTheirTooltipsAndShowAsTheToolkitSays) {
    // Seven buttons, each with an icon and a tooltip, in this order.
    EXPECT_EQ(frame.Toolbar1().height(), 28);
    std::vector<std::string> tooltips;
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        tooltips.push_back(frame.toolbarButton(button).toolTip().toStdString());
        EXPECT_FALSE(frame.toolbarButton(button).icon().isNull()) << button;
    }
    EXPECT_THAT(tooltips,
                ElementsAre("Print.", "Copy graphics or text to clipboard.", "Topic notes.",
                            "Show calculations.", "Show graph.", "Scale Down", "Scale Up"));

    // Visibility follows SetToolbarButtonVisible, here for ScaleUpButton.
    SetToolbarButtonVisible(ScaleUpButton, true);
    EXPECT_TRUE(frame.toolbarButton(ScaleUpButton).isVisible());
}

TEST_F(MDIForm1Test, ABackgroundClickClosesTheAboutBoxAndFloatingWindowsButAClickOnAWindowNot) {
    startUp();
    // The maximised web page window would cover every background point, so it is unloaded first.
    frame.webPageWindow().unload(); // uncovers the background
    openFloatingWindows();

    const QPoint onContents = frame.contentsWindow().window()->geometry().center();
    // The press lands on the contents window's centre, where a child widget exists, so it must not
    // count as a background click.
    ASSERT_NE(frame.area().viewport()->childAt(onContents), nullptr);
    pressOnBackground(onContents);
    EXPECT_TRUE(aboutBoxOpen());
    EXPECT_TRUE(Theory::instance().isLoaded());

    ASSERT_EQ(frame.area().viewport()->childAt(emptyBackgroundPoint()), nullptr);
    // Where no window covers the point, the press closes the about box, Theory and CalcForm, and
    // hides Plotform.
    pressOnBackground(emptyBackgroundPoint());
    EXPECT_FALSE(aboutBoxOpen());
    expectFloatingWindowsClosed();
}

TEST_F(MDIForm1Test, AResizeClosesTheAboutBoxTheFloatingWindowsAndTheValueDialog) {
    startUp();
    openFloatingWindows();
    TheInputForm().show();

    // A resize that only completes the maximised first showing leaves everything open.
    QResizeEvent maximising(frame.size(), frame.size());
    QApplication::sendEvent(&frame, &maximising);
    EXPECT_TRUE(aboutBoxOpen());
    EXPECT_TRUE(TheInputForm().isLoaded());

    // Leaving maximised and resizing to 700 by 500 is a real size change, and it closes the about
    // box, the value dialog and the floating windows.
    frame.showNormal();
    frame.resize(700, 500);
    EXPECT_FALSE(aboutBoxOpen());
    EXPECT_FALSE(TheInputForm().isLoaded());
    expectFloatingWindowsClosed();
}

TEST_F(MDIForm1Test, AboutFromTheMenuKeepsTheBoxOpenUntilTheBackgroundIsClicked) {
    startUp();
    frame.webPageWindow().unload();
    // Item 4 shows the about box without starting its timer, so the box stays until the background
    // is clicked.
    frame.CasWindows_Click(4);
    EXPECT_TRUE(aboutBoxOpen());
    EXPECT_FALSE(frame.aboutBox().Timer1().isActive());

    pressOnBackground(emptyBackgroundPoint());
    EXPECT_FALSE(aboutBoxOpen());

    // The same item reopens a box that was closed, again without the timer.
    frame.CasWindows_Click(4); // from a closed box as well
    EXPECT_TRUE(aboutBoxOpen());
    EXPECT_FALSE(frame.aboutBox().Timer1().isActive());
}

TEST_F(MDIForm1Test, ContentsCascadesEveryChildWindowWithTheContentsInFront) {
    startUp();
    ChildForm topic("Fractions");
    topic.show();

    // The Contents item cascades the contents, web page and Fractions windows and puts the
    // contents on top and active; the web page window is no longer maximised.
    frame.ContentsMenu_Click();

    const QList<QMdiSubWindow*> windows = frame.area().subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(windows.last(), frame.contentsWindow().window());
    EXPECT_EQ(frame.area().activeSubWindow(), frame.contentsWindow().window());
    EXPECT_FALSE(frame.webPageWindow().window()->isMaximized());
    QList<int> lefts;
    for (const QMdiSubWindow* window : windows) {
        lefts.append(window->x());
    }
    // Sorting and then std::unique finds no repeated left edge, so each window sits at its own
    // cascade step.
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(std::unique(lefts.begin(), lefts.end()), lefts.end()) << "windows stacked in steps";
}

TEST_F(MDIForm1Test, CascadeStartsAgainAtTheTopLeftSoThatEvery32WindowsStaysWithinTheFrame) {
    startUp();
    // The frame must have maximised, giving the viewport its final size, before the cascade is
    // measured.
    QCoreApplication::processEvents(); // the frame maximised
    std::vector<std::unique_ptr<ChildForm>> windows;
    // 30 child windows, plus the contents and web page windows, make the 32 cascaded.
    for (int number = 1; number <= 30; ++number) {
        windows.push_back(std::make_unique<ChildForm>(QStringLiteral("Window %1").arg(number)));
        windows.back()->show();
    }

    frame.ContentsMenu_Click();

    const QList<QMdiSubWindow*> cascade = frame.area().subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(cascade.size(), 32);
    const QRect room = frame.area().viewport()->rect();
    for (const QMdiSubWindow* window : cascade) {
        // Every window must lie wholly inside the viewport, so the cascade has to restart at the
        // top left rather than run off the frame.
        EXPECT_TRUE(room.contains(window->geometry()))
            << window->windowTitle().toStdString() << " at " << window->x() << ", " << window->y();
    }
    EXPECT_EQ(cascade.last(), frame.contentsWindow().window());
    // The contents window, cascaded last and on top, sits left of the first window's x plus half
    // the width, showing that the steps started again from the left.
    EXPECT_LT(cascade.last()->x(), cascade.first()->x() + room.width() / 2) << "wrapped back";
}

// Floating windows stay above every child window, so a child window brought to the front from the
// menus makes them give way: it shows in front and active, and the frame has the focus.
TEST_F(MDIForm1Test, AWindowOpenedOrChosenComesInFrontOfTheFloatingWindows) {
    startUp();
    ChildForm editor("EquationEditor");
    // Two routes to the same window: item 0 of the editors menu, and the Window list entry ending
    // in the window's name.
    const std::vector<std::pair<const char*, std::function<void()>>> routes{
        {"Editors and Programming", [&] { frame.editor_Click(0); }},
        {"the window list",
         [&] {
             // Bringing the contents to the front first means the editor, left open by the first
             // route, has to be brought forward again by its list entry.
             frame.contentsWindow().bringToFront();
             openFloatingWindows();
             QMenu* window = menuNamed(*frame.menuBar(), "Window");
             emit window->aboutToShow();
             for (QAction* item : window->actions()) {
                 if (item->text().endsWith(QStringLiteral(" EquationEditor"))) {
                     item->trigger();
                 }
             }
         }},
    };
    for (const auto& [route, open] : routes) {
        SCOPED_TRACE(route);
        openFloatingWindows();
        ASSERT_TRUE(Plotform::instance().isVisible());
        open();
        // Pending events are processed so stacking and activation have settled before they are
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.area().subWindowList(QMdiArea::StackingOrder).last(), editor.window());
        EXPECT_EQ(frame.area().activeSubWindow(), editor.window());
        for (Form* floating :
             std::initializer_list<Form*>{&Theory::instance(), &CalcForm::instance(),
                                          &Plotform::instance(), &frame.aboutBox()}) {
            EXPECT_FALSE(floating->isVisible()) << floating->name().toStdString();
        }
        // Plotform is hidden but stays loaded, unlike the windows that are closed.
        EXPECT_TRUE(Plotform::instance().isLoaded()) << "the chart window keeps its chart";
        // The frame itself must be the application's active window, not a floating one.
        EXPECT_EQ(QApplication::activeWindow(), &frame);
    }
}

TEST_F(MDIForm1Test, ContentsAndCascadeKeepEveryWindowsSizeAndTheContentsHidesTheWholeToolbar) {
    startUp();
    Fractions topic;
    // Opening a topic page shows the toolbar's scale buttons, which the Contents item must hide
    // again.
    OpenTopicPage(topic, 2);
    const QSize topicSize = topic.window()->size();
    ASSERT_TRUE(frame.toolbarButton(ScaleUpButton).isVisible());

    frame.ContentsMenu_Click();
    EXPECT_EQ(topic.window()->size(), topicSize);
    // The Contents item also sets the web page window to 9855 by 8100 and the contents to 9330 by
    // 5355, but leaves the topic window's size alone.
    EXPECT_EQ(frame.webPageWindow().width(), 9855);
    EXPECT_EQ(frame.webPageWindow().height(), 8100);
    EXPECT_EQ(frame.contentsWindow().width(), 9330);
    EXPECT_EQ(frame.contentsWindow().height(), 5355);
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_FALSE(frame.toolbarButton(button).isVisible()) << button;
    }

    topic.bringToFront();
    // Item 2 cascades, and the window in front before it stays in front and active and keeps its
    // size.
    frame.CasWindows_Click(2);
    EXPECT_EQ(topic.window()->size(), topicSize);
    EXPECT_EQ(frame.area().subWindowList(QMdiArea::StackingOrder).last(), topic.window());
    EXPECT_EQ(frame.area().activeSubWindow(), topic.window());
}

TEST_F(MDIForm1Test, StartUpSizingFollowsTheFrameTheWindowManagerMaximisesUntilATopicWindowOpens) {
    startUp();
    // Start-up only asks for a maximised frame; until events run, the frame is not sized and
    // EnlargeLevel stays 0.
    ASSERT_EQ(EnlargeLevel, 0) << "the frame is not maximised yet";

    // The window system maximises the frame once start-up has asked for it: 800 pixels high.
    QCoreApplication::processEvents();
    // 800 pixels at 15 units each make 12000; at this frame height the level is 2 and the topic
    // size 13050 by 9505.
    ASSERT_EQ(FrameHeight(), 12000);
    EXPECT_EQ(EnlargeLevel, 2);
    EXPECT_EQ(TopicWidth, 13050);
    EXPECT_EQ(TopicHeight, 9505);
    const QRect box = frame.aboutBox().window()->frameGeometry();
    // A tolerance of one pixel, because centring halves the difference in size.
    EXPECT_NEAR(box.center().y(), frame.frameGeometry().center().y(), 1);
    EXPECT_NEAR(box.center().x(), frame.frameGeometry().center().x(), 1);

    Fractions topic;
    OpenTopicPage(topic, 0);
    // After a topic page has opened, shrinking the frame to 500 pixels high must leave the level
    // at 2.
    frame.windowHandle()->resize(frame.width(), 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(EnlargeLevel, 2) << "once a topic window has opened the size stays";
}

// The floating windows and the message boxes carry their title in a caption bar of their own and
// no button, whatever a window manager would draw on its title bar; the floating windows are tool
// windows of a fixed size.
TEST_F(MDIForm1Test, FloatingWindowsAndMessageBoxesShowTheirTitleAndNoButton) {
    startUp();
    openFloatingWindows();
    Theory::instance().setCaption("FRACTIONS:   Addition of Fractions.");
    TheInputForm().open("Decimal No.", "n1");
    // Each floating window and the value dialog must be a frameless tool window of fixed size. Its
    // own CaptionBar shows the caption, and no button is a direct child.
    for (Form* form : std::initializer_list<Form*>{&Theory::instance(), &CalcForm::instance(),
                                                   &Plotform::instance(), &TheInputForm()}) {
        SCOPED_TRACE(form->name().toStdString());
        const QWidget& window = *form->window();
        EXPECT_EQ(window.windowType(), Qt::Tool);
        EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
        const auto* caption = window.findChild<CaptionBar*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), form->caption());
        EXPECT_TRUE(window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly).isEmpty());
        // An equal minimum and maximum size means the window cannot be resized.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
    }

    // An empty handler lets ShowMessage show a real box; the previous handler is kept and put back
    // afterwards.
    const MessageHandler capture = SetMessageHandler({});
    QString title;
    QStringList buttons;
    Qt::WindowFlags boxFlags;
    // A zero-delay timer runs inside the modal box's event loop, once the box is shown. It records
    // the flags, caption and button texts with the '&' mnemonic removed, then clicks the first
    // button so ShowMessage returns.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        boxFlags = box->windowFlags();
        title = box->findChild<CaptionBar*>()->text();
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            buttons.append(button->text().remove(u'&'));
        }
        box->findChild<QAbstractButton*>()->click();
    });
    EXPECT_EQ(ShowMessage("Zero resistance", "Input changed."), MessageAnswer::Ok);
    SetMessageHandler(capture);
    // Masking the flags leaves the window type, which must be Dialog while the box is still
    // frameless.
    EXPECT_EQ(boxFlags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(boxFlags & Qt::FramelessWindowHint);
    EXPECT_EQ(title, "Input changed.");
    EXPECT_EQ(buttons, QStringList{"OK"});
}

// What a screen reader finds: named toolbars without an unnamed control, the named contents tree,
// search box (tied to its "Search" label) and hit list, each value label named by its value
// button, and the value dialog as a dialog with a named entry box.
TEST_F(MDIForm1Test, ScreenReadersFindTheControlsByNameAndTheValueDialogAsADialog) {
    startUp();
    Fractions topic;
    OpenTopicPage(topic, 2);
    // Returns the accessibility interface of an object, recording a failure if there is none.
    const auto accessible = [](QObject* object) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(control, nullptr);
        return control;
    };
    const auto name = [&](QObject* object) {
        return accessible(object)->text(QAccessible::Name).toStdString();
    };

    for (QToolBar* toolbar : {&frame.Toolbar1(), frame.webPageWindow().Toolbar1()}) {
        QAccessibleInterface* bar = accessible(toolbar);
        EXPECT_FALSE(bar->text(QAccessible::Name).isEmpty());
        // Every child that the accessibility tree lists on both toolbars must have a name.
        for (int child = 0; child < bar->childCount(); ++child) {
            EXPECT_FALSE(bar->child(child)->text(QAccessible::Name).isEmpty())
                << bar->text(QAccessible::Name).toStdString() << " " << child;
        }
    }

    MathsTreeIndex& contents = frame.contentsWindow();
    EXPECT_EQ(accessible(contents.TreeView1())->role(), QAccessible::Tree);
    EXPECT_EQ(name(contents.TreeView1()), "Contents");
    EXPECT_EQ(name(contents.Text1()), "Search");
    // The search box is the buddy of its label, which ties the label's text to the box.
    const auto* searchLabel = contents.Text1()->parentWidget()->findChild<QLabel*>();
    ASSERT_NE(searchLabel, nullptr);
    EXPECT_EQ(searchLabel->buddy(), contents.Text1());
    EXPECT_EQ(name(contents.List1()), "Search results");

    // Value labels are named by variable and value, for example "n1: 2", and the name follows the
    // value: entering 3 gives "n1: 3".
    EXPECT_EQ(name(topic.InputLabel(0)), "n1: 2");
    EXPECT_EQ(name(topic.InputLabel(3)), "d2: 8");
    EXPECT_EQ(topic.InputLabel(0)->buddy(), topic.SelectButton(0));
    EnterTopicValue(topic, 0, "3");
    EXPECT_EQ(name(topic.InputLabel(0)), "n1: 3");

    // The value button opens the value dialog, which must report the Dialog role with its title as
    // its name.
    topic.SelectButton(1)->click();
    QAccessibleInterface* dialog = accessible(TheInputForm().window());
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), "Parameters.");
    EXPECT_EQ(name(TheInputForm().InputValue()), "Actual Value");
}

TEST_F(MDIForm1Test, TheWebPageWindowIsMaximisedAgainWhenItNextBecomesActive) {
    startUp();
    // The web page window is left unmaximised and behind the contents, so the click has to both
    // maximise and activate it.
    frame.webPageWindow().window()->showNormal();
    frame.contentsWindow().bringToFront();
    EXPECT_FALSE(frame.webPageWindow().window()->isMaximized());

    frame.Sponsor_Click();
    EXPECT_TRUE(frame.webPageWindow().window()->isMaximized());
    EXPECT_EQ(frame.area().activeSubWindow(), frame.webPageWindow().window());
}

TEST_F(MDIForm1Test, HelpTopicsReplaceTheNotesUnderTheirCaption) {
    const std::vector<std::pair<int, QString>> topics{{2, "SELECTING TOPICS"},
                                                      {3, "OPEN WINDOW LIST"},
                                                      {4, "CHANGING VALUES"},
                                                      {5, "OUTPUT RESULTS"},
                                                      {6, "TOOLBOX CALCULATION RESULTS"},
                                                      {7, "CLOSING WINDOWS"},
                                                      {8, "PRINTING"},
                                                      {11, "DISPLAY SETTINGS"},
                                                      {12, "OVERSEAS USERS"},
                                                      {13, "DISCLAIMER"}};
    startUp();
    for (const auto& [item, caption] : topics) {
        // NotesText is set to known entries before each item, so a changed entry 2 shows that the
        // item wrote notes of its own.
        NotesText = {"", "a topic's notes", "2", "3", "4"};
        frame.InfoSubMenu_Click(item);
        EXPECT_EQ(Theory::instance().caption(), caption) << item;
        EXPECT_TRUE(Theory::instance().isVisible()) << item;
        EXPECT_FALSE(NotesText[1].isEmpty()) << item;
        EXPECT_NE(NotesText[2], "a topic's notes") << item;
    }
    // Output results leaves entry 4 empty, and display settings states the smallest screen size.
    frame.InfoSubMenu_Click(5);
    EXPECT_EQ(NotesText[4], "");
    frame.InfoSubMenu_Click(11);
    EXPECT_THAT(NotesText[1].toStdString(), HasSubstr("1024 \u00d7 768 or greater."));
    frame.InfoSubMenu_Click(13);
    EXPECT_THAT(NotesText[1].toStdString(),
                HasSubstr("\n\nPrograms are supplied on the understanding that dalvoke limited"));
    EXPECT_EQ(NotesText[1].section("\n\n", 0, 0).count('\n'), 2) << "three contact lines";

    // An item without a topic empties the notes and keeps the caption.
    frame.InfoSubMenu_Click(9);
    // The caption stays from the previous item, the disclaimer.
    EXPECT_EQ(Theory::instance().caption(), "DISCLAIMER");
    EXPECT_EQ(JoinedNotes(), "\n\n\n\n\n\n");
}

TEST_F(MDIForm1Test, TheAcknowledgementShowsTheThanksAndTheNameThatSignsThem) {
    startUp();
    NotesText = {"", "1", "2", "3", "4"};
    // Item 11 shows the acknowledgement in Theory: the thanks in entry 1, a signing name in entry
    // 2, and entries 3 and 4 emptied.
    frame.CasWindows_Click(11);

    EXPECT_EQ(Theory::instance().caption(), "Acknowledgement.");
    EXPECT_THAT(NotesText[1].toStdString(),
                HasSubstr("the teachers and students who tried the program, for their help and "
                          "guidance"));
    EXPECT_FALSE(NotesText[2].isEmpty());
    EXPECT_EQ(NotesText[3], "");
    EXPECT_EQ(NotesText[4], "");
    EXPECT_TRUE(Theory::instance().isVisible());
}

TEST_F(MDIForm1Test, EditorItemsShowTheirWindowAndDoNothingWhileItIsNotBuilt) {
    startUp();
    // None of these windows is constructed here, so each item does nothing and only the contents
    // and web page windows remain.
    for (int item : {0, 2, 4, 6, 10}) {
        frame.editor_Click(item);
    }
    EXPECT_EQ(frame.area().subWindowList().size(), 2);

    // Once a window named "Programming" exists, even unshown, item 10 shows and activates it.
    ChildForm basic("Programming");
    frame.editor_Click(10);
    EXPECT_TRUE(basic.isVisible());
    EXPECT_EQ(frame.area().activeSubWindow(), basic.window());
}

TEST_F(MDIForm1Test, SearchForwardOpensTheNextTopicPage) {
    startUp();
    ChildForm firstChapter(ContentsChapters()[0].windowName);
    // Action 5 of the menu bar is the "Search   >" item, which steps to the first chapter's
    // window.
    frame.menuBar()->actions()[5]->trigger(); // "Search   >"

    EXPECT_EQ(CurrentForm, &firstChapter);
    EXPECT_TRUE(firstChapter.isVisible());
}

TEST_F(MDIForm1Test, ARefusingChildWindowKeepsTheFrameAndItsWindowsOpen) {
    startUp();
    ChildForm basic("Programming");
    // This child refuses to unload, so closing the frame must fail.
    basic.agreesToClose = false;
    basic.show();
    openFloatingWindows();

    // Close returns false and leaves the frame, the refusing child and the contents and web page
    // windows loaded; the about box and floating windows are closed even so.
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(basic.isLoaded());
    EXPECT_TRUE(frame.contentsWindow().isLoaded());
    EXPECT_TRUE(frame.webPageWindow().isLoaded());
    EXPECT_FALSE(aboutBoxOpen());
    expectFloatingWindowsClosed();

    basic.agreesToClose = true;
    // Once the child agrees, the frame closes.
    EXPECT_TRUE(frame.close());
}

} // namespace
} // namespace quorinth
