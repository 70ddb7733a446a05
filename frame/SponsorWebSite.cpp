#include "frame/SponsorWebSite.h"

#include "toolkit/Toolbar.h"

#include <QIcon>

// The sponsors page and the toolbar pictures are compiled into the frame's library; a static
// library's resources must be registered by hand (registering them twice does nothing more).
static void registerFrameResources() {
    Q_INIT_RESOURCE(icons);
}

namespace quorinth {

namespace {

// The window's designed outer size, in twips.
constexpr int DesignWidth = 9855;
constexpr int DesignHeight = 8100;

// Design sizes, in pixels.
constexpr int ToolbarHeight = 31;
constexpr int StatusBarHeight = 17;
const QRect BrowserDesign(8, 24, 633, 457);
const QRect ProgressBarDesign(88, 5, 169, 17);

struct ButtonDesign {
    const char* text;
    const char* icon;
};
constexpr std::array<ButtonDesign, 3> ButtonDesigns{{
    {"Back", ":/icons/back.svg"},
    {"Forward", ":/icons/forward.svg"},
    {"Home", ":/icons/home.svg"},
}};

} // namespace

// The sponsors page ships with the program, in its resources.
QUrl DefaultSponsorPage() {
    return QUrl(QStringLiteral("qrc:/pages/Sponsors.htm"));
}

SponsorWebSite::SponsorWebSite(const QUrl& sponsorPage)
    : Form(QStringLiteral("SponsorWebSite"), QString()), sponsorPage_(sponsorPage) {
    registerFrameResources();
    setSize(DesignWidth, DesignHeight); // its size whenever it is not maximised
}

QAction* SponsorWebSite::ToolbarButton(int button) const {
    return button >= BackButton && button <= HomeButton ? loadedControl(buttons_[button - 1])
                                                        : nullptr;
}

void SponsorWebSite::createWidgets(QWidget& client) {
    webBrowser1_ = new WebBrowser(&client);
    webBrowser1_->setGeometry(BrowserDesign);
    createToolbar(client);
    statusBar1_ = new QStatusBar(&client);
    statusBar1_->setSizeGripEnabled(false);
    statusPanel1_ = new QLabel(statusBar1_);
    statusPanel1_->setTextFormat(Qt::PlainText);
    statusPanel1_->setAccessibleName(QStringLiteral("Address"));
    statusBar1_->addWidget(statusPanel1_);
    connectBrowser();
}

void SponsorWebSite::createToolbar(QWidget& client) {
    toolbar1_ = new QToolBar(&client);
    toolbar1_->setMovable(false);
    NameToolbar(*toolbar1_, QStringLiteral("Web page toolbar"));
    toolbar1_->setFixedHeight(ToolbarHeight);
    for (int button = BackButton; button <= HomeButton; ++button) {
        const ButtonDesign& design = ButtonDesigns[button - 1];
        QAction* action = toolbar1_->addAction(QIcon(design.icon), design.text);
        connect(action, &QAction::triggered, this,
                [this, button] { Toolbar1_ButtonClick(button); });
        buttons_[button - 1] = action;
    }
    progressBar1_ = new QProgressBar(toolbar1_);
    progressBar1_->setGeometry(ProgressBarDesign);
    progressBar1_->setTextVisible(false);
    progressBar1_->setAccessibleName(QStringLiteral("Page loading"));
    progressBar1_->hide();
}

void SponsorWebSite::connectBrowser() {
    WebBrowser* browser = webBrowser1_;
    connect(browser, &WebBrowser::beforeNavigate, this,
            &SponsorWebSite::WebBrowser1_BeforeNavigate2);
    connect(browser, &WebBrowser::downloadBegin, this, &SponsorWebSite::WebBrowser1_DownloadBegin);
    connect(browser, &WebBrowser::downloadComplete, this,
            &SponsorWebSite::WebBrowser1_DownloadComplete);
    connect(browser, &WebBrowser::progressChange, this,
            &SponsorWebSite::WebBrowser1_ProgressChange);
    connect(browser, &WebBrowser::commandStateChange, this,
            &SponsorWebSite::WebBrowser1_CommandStateChange);
    connect(browser, &WebBrowser::navigateComplete, this,
            &SponsorWebSite::WebBrowser1_NavigateComplete2);
}

void SponsorWebSite::Form_Load() {
    webBrowser1_->navigate(sponsorPage_);
}

// A page still loading would report to controls that are gone: the browser stops reporting
// before the window's widgets go.
void SponsorWebSite::Form_Unload() {
    webBrowser1_->disconnect(this);
}

void SponsorWebSite::Form_Activate() {
    if (window()) {
        window()->showMaximized();
    }
}

void SponsorWebSite::Form_Resize() {
    if (!WebBrowser1()) {
        return;
    }
    alignBars();
    WebBrowser& browser = *webBrowser1_;
    RESUME_NEXT(browser.resize(innerWidth() - 2 * browser.x(), browser.height()));
    SkipFailure(
        [&] { browser.resize(browser.width(), innerHeight() - browser.y() - browser.x() - 10); });
    RESUME_NEXT(statusPanel1_->setFixedWidth(browser.width() + 9));
}

// The toolbar keeps to the top of the window and the status bar to its bottom.
void SponsorWebSite::alignBars() {
    toolbar1_->setGeometry(0, 0, innerWidth(), ToolbarHeight);
    statusBar1_->setGeometry(0, innerHeight() - StatusBarHeight, innerWidth(), StatusBarHeight);
}

void SponsorWebSite::Toolbar1_ButtonClick(int button) {
    RESUME_NEXT(statusPanel1_->clear());
    switch (button) {
    case BackButton:
        RESUME_NEXT(webBrowser1_->goBack());
        break;
    case ForwardButton:
        RESUME_NEXT(webBrowser1_->goForward());
        break;
    case HomeButton:
        RESUME_NEXT(webBrowser1_->navigate(sponsorPage_));
        break;
    default:
        break;
    }
}

void SponsorWebSite::WebBrowser1_BeforeNavigate2(const QUrl& address, bool& cancel) {}

void SponsorWebSite::WebBrowser1_DownloadBegin() {
    progressBar1_->show();
}

void SponsorWebSite::WebBrowser1_DownloadComplete() {
    progressBar1_->hide();
}

// The additions keep the maximum above 0 and turn the final progress of -1 into 0; a value
// beyond the maximum is refused by the bar.
void SponsorWebSite::WebBrowser1_ProgressChange(int progress, int maximum) {
    RESUME_NEXT(progressBar1_->setMaximum(maximum + 1));
    RESUME_NEXT(progressBar1_->setValue(progress + 1));
}

void SponsorWebSite::WebBrowser1_CommandStateChange(int command, bool enabled) {
    if (command == WebBrowser::GoForwardCommand) {
        ToolbarButton(ForwardButton)->setEnabled(enabled);
    } else if (command == WebBrowser::GoBackCommand) {
        ToolbarButton(BackButton)->setEnabled(enabled);
    }
}

void SponsorWebSite::WebBrowser1_NavigateComplete2(const QUrl& address) {
    if (address != sponsorPage_) {
        statusPanel1_->setText(address.toString());
    }
}

} // namespace quorinth
