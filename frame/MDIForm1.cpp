#include "frame/MDIForm1.h"

#include "frame/Contents.h"
#include "frame/HelpTopics.h"
#include "frame/TopicWindow.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/TopicState.h"
#include "toolkit/WindowSizing.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <functional>

// The toolbar pictures are compiled into the frame's library; a static library's resources must
// be registered by hand.
static void registerFrameIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace quorinth {

namespace {

constexpr int ToolbarHeight = 28; // pixels: 420 twips

constexpr std::array<const char*, ToolbarButtonCount> ToolbarIcons{
    ":/icons/print.svg",        ":/icons/copy.svg",  ":/icons/notes.svg",
    ":/icons/calculations.svg", ":/icons/graph.svg", ":/icons/scale-down.svg",
    ":/icons/scale-up.svg"};

struct MenuItem {
    int index;
    const char* caption; // "-" is a separator
};

// The items of "Editors and Programming" and the window each shows (the tools make the windows).
struct EditorItem {
    int index;
    const char* caption; // "-" is a separator
    const char* window;
};

constexpr std::array<EditorItem, 9> EditorItems{{{0, "Equation Editor", "EquationEditor"},
                                                 {1, "-", ""},
                                                 {2, "Graph Editor", "GraphEditor"},
                                                 {3, "-", ""},
                                                 {4, "Statistics Editor", "StatsEditor"},
                                                 {5, "-", ""},
                                                 {6, "Algebra Editor", "AlgebraEditor"},
                                                 {7, "-", ""},
                                                 {10, "BASIC Programming", "Programming"}}};

// The instruction-set trainer's submenu: its twelve instructions in page order.
constexpr std::array<MenuItem, 12> TrainerItems{{{0, "LDA"},
                                                 {1, "STA"},
                                                 {2, "ADC"},
                                                 {3, "AND"},
                                                 {4, "ORA"},
                                                 {5, "EOR"},
                                                 {6, "CMP"},
                                                 {7, "SBC"},
                                                 {8, "LDX"},
                                                 {9, "LDY"},
                                                 {10, "STX"},
                                                 {11, "STY"}}};
const QString TrainerWindowName = QStringLiteral("Instr_1");

constexpr std::array<MenuItem, 10> InformationItems{{{2, "Selecting Topics"},
                                                     {3, "Open Window List"},
                                                     {4, "Changing Values"},
                                                     {5, "Output Results"},
                                                     {6, "Toolbox Calculations"},
                                                     {7, "Closing Windows"},
                                                     {8, "Printing"},
                                                     {11, "Display Settings"},
                                                     {12, "Overseas Users"},
                                                     {13, "Disclaimer"}}};

// The window an item of "Editors and Programming" shows, by item index; none for a separator.
QString editorWindowName(int index) {
    const auto item =
        std::find_if(EditorItems.begin(), EditorItems.end(),
                     [index](const EditorItem& entry) { return entry.index == index; });
    return item == EditorItems.end() ? QString() : QString::fromLatin1(item->window);
}

// Fills a menu from its items; each item runs command with its index.
template <typename Item, std::size_t Count>
void addItems(QMenu& menu, const std::array<Item, Count>& items, std::function<void(int)> command) {
    for (const Item& item : items) {
        if (QLatin1String(item.caption) == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        const int index = item.index;
        QObject::connect(menu.addAction(QString::fromLatin1(item.caption)), &QAction::triggered,
                         &menu, [command, index] { command(index); });
    }
}

} // namespace

MDIForm1::MDIForm1(const QString& programFolder, const QUrl& sponsorPage)
    : area_(new QMdiArea(this)), formHost_(std::make_unique<MdiFormHost>(*this, *area_)),
      contents_(programFolder), webPage_(sponsorPage) {
    registerFrameIcons();
    setWindowTitle(QStringLiteral("Quorinth Sponsor"));
    setCentralWidget(area_);
    // Topic windows keep their own size when the maximised web page window was active before.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_->setBackground(palette().button());
    area_->viewport()->installEventFilter(this);
    // The first topic window to open fixes the start-up size for good.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        const Form* form = FindFormOfWindow(window);
        if (form && form != &contents_ && form != &webPage_) {
            sizingFollowsFrame_ = false;
        }
    });
    createToolbar();
    createMenus();
    previousHost_ = InstallFormHost(formHost_.get());
}

MDIForm1::~MDIForm1() {
    SetToolbarListener({});
    InstallFormHost(previousHost_);
}

QAction& MDIForm1::toolbarButton(int button) const {
    return *toolbarButtons_.at(button - 1);
}

void MDIForm1::createToolbar() {
    toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    NameToolbar(*toolbar1_, QStringLiteral("Topic toolbar"));
    toolbar1_->setFixedHeight(ToolbarHeight);
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        QAction* action =
            toolbar1_->addAction(QIcon(ToolbarIcons[button - 1]), ToolbarButtonText(button));
        action->setToolTip(ToolbarButtonText(button));
        action->setVisible(IsToolbarButtonVisible(button));
        connect(action, &QAction::triggered, this,
                [this, button] { Toolbar1_ButtonClick(button); });
        toolbarButtons_[button - 1] = action;
    }
    SetToolbarListener(
        [this](int button, bool visible) { toolbarButton(button).setVisible(visible); });
}

void MDIForm1::createMenus() {
    menuBar()->addMenu(createEditorsMenu());
    addCommand(QStringLiteral("Contents"), &MDIForm1::ContentsMenu_Click);
    menuBar()->addMenu(createWindowMenu());
    addCommand(QStringLiteral("dalvoke online"), &MDIForm1::Sponsor_Click);
    addCommand(QStringLiteral("<"), &MDIForm1::SearchBack_Click);
    addCommand(QStringLiteral("Search   >"), &MDIForm1::SearchForward_Click);
}

QMenu* MDIForm1::createEditorsMenu() {
    auto* menu = new QMenu(QStringLiteral("Editors and Programming"), this);
    menu->setObjectName(QStringLiteral("EditorsMenu"));
    addItems(*menu, EditorItems, [this](int index) { editor_Click(index); });
    menu->addSeparator();
    QMenu* trainer = menu->addMenu(QStringLiteral("Instruction Set Trainer"));
    addItems(*trainer, TrainerItems, [this](int page) { trainer_Click(page); });
    return menu;
}

QMenu* MDIForm1::createWindowMenu() {
    winMenu_ = new QMenu(QStringLiteral("Window"), this);
    winMenu_->setObjectName(QStringLiteral("WinMenu"));
    const auto command = [this](int index) { CasWindows_Click(index); };
    addItems(
        *winMenu_,
        std::array<MenuItem, 4>{
            {{2, "Cascade Windows"}, {3, "-"}, {4, "About Quorinth : FREE Download"}, {5, "-"}}},
        command);
    winMenu_->addMenu(createInformationMenu());
    addItems(*winMenu_, std::array<MenuItem, 2>{{{10, "-"}, {11, "Acknowledgement"}}}, command);
    connect(winMenu_, &QMenu::aboutToShow, this, &MDIForm1::listOpenWindows);
    return winMenu_;
}

QMenu* MDIForm1::createInformationMenu() {
    auto* menu = new QMenu(QStringLiteral("Additional Information"), this);
    addItems(*menu, InformationItems, [this](int index) { InfoSubMenu_Click(index); });
    return menu;
}

// A menu-bar title that is itself the command.
void MDIForm1::addCommand(const QString& caption, void (MDIForm1::*command)()) {
    connect(menuBar()->addAction(caption), &QAction::triggered, this, command);
}

// The list of open child windows below the items of "Window", the active one checked.
void MDIForm1::listOpenWindows() {
    for (QAction* action : windowListActions_) {
        winMenu_->removeAction(action);
        action->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (windows.isEmpty()) {
        return;
    }
    windowListActions_.push_back(winMenu_->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isHidden()) {
            continue;
        }
        QString caption = window->windowTitle();
        caption.replace(u'&', QStringLiteral("&&")); // an ampersand of a caption is no shortcut
        QAction* action = winMenu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(caption));
        action->setCheckable(true);
        action->setChecked(window == area_->activeSubWindow());
        connect(action, &QAction::triggered, this,
                [this, window = QPointer<QMdiSubWindow>(window)] {
                    if (Form* form = FindFormOfWindow(window)) {
                        form->bringToFront();
                    } else if (window) {
                        area_->setActiveSubWindow(window);
                    }
                });
        windowListActions_.push_back(action);
    }
}

void MDIForm1::MDIForm_Load() {
    ProductTitle = QString::fromLatin1(ProductName);
    DrawStretchY = 1.0f;
    setWindowTitle(ProductTitle + " : FREE download software.");
    LoadContentsList();
    ParagraphBreak = QStringLiteral("\n\n");
    HideToolbar();
    startupMaximised_ = true;
    sizingFollowsFrame_ = true;
    showMaximized();
    MDIForm_Resize(); // the first showing
    webPage_.show();
    webPage_.bringToFront();
    aboutBox_.show();
    aboutBox_.bringToFront();
    InitWindowSize();
}

void MDIForm1::LoadContentsList() {
    contents_.show();
    contents_.bringToFront();
    contents_.setCaption("Contents : " + ProductTitle);
}

void MDIForm1::Toolbar1_ButtonClick(int button) {
    RESUME_NEXT(ToolbarAction(button));
}

void MDIForm1::editor_Click(int index) {
    Form* editor = FindForm(editorWindowName(index));
    if (!editor) {
        return; // not built yet
    }
    OutputStyle = 0;
    editor->show();
    editor->bringToFront();
}

void MDIForm1::trainer_Click(int page) {
    auto* trainer = dynamic_cast<TopicWindow*>(FindForm(TrainerWindowName));
    if (!trainer) {
        return; // not built
    }
    OutputStyle = 0;
    trainer->showPage(page);
}

void MDIForm1::ContentsMenu_Click() {
    contents_.show();
    contents_.bringToFront();
    cascadeChildWindows();
}

// Arranges the open child windows in steps of a title bar from the frame's top-left corner, in
// their stacking order, each keeping its size (a maximised one is restored to its own). A window
// that would reach past the frame's right or bottom edge starts the steps again at the top-left,
// so that every window's title bar and controls stay on the screen however many are open. Restoring
// a maximised window makes it active for a moment, which must not reach its activation handler
// (the web page window would maximise itself again); the window active before stays active and
// in front.
void MDIForm1::cascadeChildWindows() {
    QMdiSubWindow* active = area_->activeSubWindow();
    {
        const QSignalBlocker quiet(area_);
        const QSize room = area_->viewport()->size();
        QPoint place(0, 0);
        for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::StackingOrder)) {
            if (window->isHidden() || window->isMinimized()) {
                continue;
            }
            if (window->isMaximized()) {
                window->showNormal();
            }
            const int step =
                window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
            // A window larger than the frame passes an edge wherever it stands: it keeps stepping.
            const bool fitsTheFrame =
                window->width() <= room.width() && window->height() <= room.height();
            if (fitsTheFrame && (place.x() + window->width() > room.width() ||
                                 place.y() + window->height() > room.height())) {
                place = QPoint(0, 0);
            }
            window->move(place);
            window->raise();
            place += QPoint(step, step);
        }
    }
    if (active) {
        active->raise();
        area_->setActiveSubWindow(active);
    }
}

void MDIForm1::CasWindows_Click(int index) {
    switch (index) {
    case 2:
        RESUME_NEXT(cascadeChildWindows());
        break;
    case 4:
        // Opened from the menu the box stays until the frame closes it.
        RESUME_NEXT(aboutBox_.show());
        RESUME_NEXT(aboutBox_.Timer1().stop());
        break;
    case 11: {
        const NotesPage acknowledgement = Acknowledgement();
        RESUME_NEXT(Theory::instance().setCaption(acknowledgement.caption));
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            NotesText[paragraph] = acknowledgement.paragraphs[paragraph - 1];
        }
        RESUME_NEXT(showNotes());
        break;
    }
    default:
        break;
    }
}

void MDIForm1::InfoSubMenu_Click(int index) {
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        NotesText[paragraph].clear();
    }
    Theory& notes = Theory::instance();
    if (const std::optional<NotesPage> topic = HelpTopic(index)) {
        notes.setCaption(topic->caption);
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            NotesText[paragraph] = topic->paragraphs[paragraph - 1];
        }
    }
    showNotes();
}

void MDIForm1::showNotes() {
    Theory& notes = Theory::instance();
    notes.bringToFront();
    notes.show();
}

void MDIForm1::Sponsor_Click() {
    webPage_.show();
    webPage_.bringToFront();
}

void MDIForm1::SearchBack_Click() {
    SearchBack();
}

void MDIForm1::SearchForward_Click() {
    SearchForward();
}

void MDIForm1::MDIForm_Click() {
    aboutBox_.unload();
    UnloadForm(QStringLiteral("Theory"));
    UnloadForm(QStringLiteral("CalcForm"));
    HideForm(QStringLiteral("Plotform"));
}

void MDIForm1::MDIForm_Resize() {
    UnloadForm(QStringLiteral("InputForm"));
    aboutBox_.unload();
    UnloadForm(QStringLiteral("Theory"));
    UnloadForm(QStringLiteral("CalcForm"));
    HideForm(QStringLiteral("Plotform"));
}

void MDIForm1::MDIForm_QueryUnload() {
    UnloadForm(QStringLiteral("CalcForm"));
    aboutBox_.unload();
    HideForm(QStringLiteral("Plotform"));
    UnloadForm(QStringLiteral("InputForm"));
    UnloadForm(QStringLiteral("Theory"));
}

// Ends the program; the windows still loaded go with it, without further events.
void MDIForm1::MDIForm_Unload() {
    QCoreApplication::quit();
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (startupMaximised_ && isMaximized()) {
        SkipFailure([this] { followMaximisedFrame(); });
        return;
    }
    RESUME_NEXT(MDIForm_Resize());
}

void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMaximized()) {
        startupMaximised_ = false;
    }
}

// A window manager maximises the frame some time after start-up asked for it. Until the first
// topic window opens, the topic window size and the about box's place follow the frame as it
// now is, so that they are worked out from the maximised frame rather than from the first guess.
void MDIForm1::followMaximisedFrame() {
    if (!sizingFollowsFrame_) {
        return;
    }
    EnlargeLevel = 0;
    InitWindowSize();
    if (aboutBox_.isLoaded()) {
        aboutBox_.centreOnFrame();
    }
}

// The floating windows close first; then every open child window is asked, and one refusal
// keeps the frame and every window still open as they are.
void MDIForm1::closeEvent(QCloseEvent* event) {
    RESUME_NEXT(MDIForm_QueryUnload());
    if (!childWindowsAgreeToClose()) {
        event->ignore();
        return;
    }
    event->accept();
    MDIForm_Unload();
}

bool MDIForm1::childWindowsAgreeToClose() {
    for (Form* form : RegisteredForms()) {
        if (!form->isLoaded() || form->kind() != FormKind::MdiChild) {
            continue;
        }
        bool agrees = true;
        RESUME_NEXT(agrees = form->Form_QueryUnload());
        if (!agrees) {
            return false;
        }
    }
    return true;
}

// A press on the frame's empty background, not on a child window.
bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!area_->viewport()->childAt(press->position().toPoint())) {
            RESUME_NEXT(MDIForm_Click());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quorinth
