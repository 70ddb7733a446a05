#pragma once

// The web page window: a child window of the frame, always maximised when it becomes active,
// holding a web browser on the maker's sponsors page with Back, Forward and Home buttons, a
// progress bar while a page loads and a status line with the address of the page reached.

#include "platform/WebBrowser.h"
#include "toolkit/Form.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <array>

namespace quorinth {

// The maker's sponsors page, "Sponsors.htm" in the program's own resources.
QUrl DefaultSponsorPage();

class SponsorWebSite : public Form {
    Q_OBJECT

public:
    enum Button { BackButton = 1, ForwardButton = 2, HomeButton = 3 };

    // sponsorPage: the page loaded first and by Home (tests give one on a local server).
    explicit SponsorWebSite(const QUrl& sponsorPage = DefaultSponsorPage());

    const QUrl& SponsorPage() const { return sponsorPage_; }

    // The controls; null while the window is closed. Toolbar buttons are 1 to 3.
    QToolBar* Toolbar1() const { return loadedControl(toolbar1_); }
    QAction* ToolbarButton(int button) const;
    QProgressBar* ProgressBar1() const { return loadedControl(progressBar1_); }
    WebBrowser* WebBrowser1() const { return loadedControl(webBrowser1_); }
    QStatusBar* StatusBar1() const { return loadedControl(statusBar1_); }
    // Panel 1 of the status bar, showing addresses.
    QLabel* StatusPanel1() const { return loadedControl(statusPanel1_); }

    // Starts loading the sponsors page.
    void Form_Load() override;
    // Maximises the window.
    void Form_Activate() override;
    // Keeps the browser filling the window between the toolbar and the status bar.
    void Form_Resize() override;
    // Stops the browser's events from reaching the window once it unloads.
    void Form_Unload() override;

    // Back, Forward or Home, after clearing the status line.
    void Toolbar1_ButtonClick(int button);

    // The browser's events.
    void WebBrowser1_BeforeNavigate2(const QUrl& address, bool& cancel);
    void WebBrowser1_DownloadBegin();
    void WebBrowser1_DownloadComplete();
    void WebBrowser1_ProgressChange(int progress, int maximum);
    void WebBrowser1_CommandStateChange(int command, bool enabled);
    void WebBrowser1_NavigateComplete2(const QUrl& address);

protected:
    void createWidgets(QWidget& client) override;

private:
    void createToolbar(QWidget& client);
    void connectBrowser();
    void alignBars();

    QUrl sponsorPage_;
    QPointer<QToolBar> toolbar1_;
    std::array<QPointer<QAction>, 3> buttons_{};
    QPointer<QProgressBar> progressBar1_;
    QPointer<WebBrowser> webBrowser1_;
    QPointer<QStatusBar> statusBar1_;
    QPointer<QLabel> statusPanel1_;
};

} // namespace quorinth
