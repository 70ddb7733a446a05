#pragma once

// The frame window: the start-up window of the program, holding every other window as a child
// window. It carries the menus (editors, contents, window list, about box, help topics, the web
// page window, topic stepping), the seven-button toolbar on which the toolkit acts for the
// active topic window, and it is the host in which every form is placed. Its load handler is the
// start-up of the whole program; closing it ends the program unless a child window refuses.

#include "frame/Copy_right.h"
#include "frame/MathsTreeIndex.h"
#include "frame/SponsorWebSite.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace quorinth {

class FormHost;

class MDIForm1 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* ProductName = "Quorinth";

    // programFolder: where the search file lies; sponsorPage: the web page window's page. Tests
    // give their own. Building the frame installs it as the host of the forms and as the
    // toolkit's toolbar; it shows nothing until MDIForm_Load.
    explicit MDIForm1(const QString& programFolder = QCoreApplication::applicationDirPath(),
                      const QUrl& sponsorPage = DefaultSponsorPage());
    ~MDIForm1() override;

    // The start-up: shared state, captions, the contents window, the toolbar hidden, the frame
    // shown maximised, the web page window and the about box in front, the topic window size.
    void MDIForm_Load();

    // Shows the contents window in front, captioned "Contents : " and the product title.
    void LoadContentsList();
    // Hands toolbar button 1 to 7 to the toolbar actions.
    void Toolbar1_ButtonClick(int button);

    // The menu commands; the indexes are those of the menu items.
    void editor_Click(int index);
    // "Instruction Set Trainer": shows the trainer at the instruction's page.
    void trainer_Click(int page);
    void ContentsMenu_Click();
    void CasWindows_Click(int index);
    void InfoSubMenu_Click(int index);
    void Sponsor_Click();
    void SearchBack_Click();
    void SearchForward_Click();

    // The frame's events.
    void MDIForm_Click();
    void MDIForm_Resize();
    void MDIForm_QueryUnload();
    void MDIForm_Unload();

    // The frame's own windows and controls.
    MathsTreeIndex& contentsWindow() { return contents_; }
    SponsorWebSite& webPageWindow() { return webPage_; }
    Copy_right& aboutBox() { return aboutBox_; }
    QMdiArea& area() const { return *area_; }
    QToolBar& Toolbar1() const { return *toolbar1_; }
    // Toolbar button 1 to 7.
    QAction& toolbarButton(int button) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createToolbar();
    void createMenus();
    QMenu* createEditorsMenu();
    QMenu* createWindowMenu();
    QMenu* createInformationMenu();
    void addCommand(const QString& caption, void (MDIForm1::*command)());
    void listOpenWindows();
    void cascadeChildWindows();
    void followMaximisedFrame();
    bool childWindowsAgreeToClose();
    void showNotes();

    QMdiArea* area_;
    QToolBar* toolbar1_ = nullptr;
    std::array<QAction*, 7> toolbarButtons_{};
    QMenu* winMenu_ = nullptr;
    std::vector<QAction*> windowListActions_;
    std::unique_ptr<FormHost> formHost_;
    FormHost* previousHost_ = nullptr;
    // Set while the frame is still maximised as start-up showed it: resizes that only complete
    // that showing (a window manager maximises asynchronously) leave the about box open.
    bool startupMaximised_ = false;
    // Set from start-up until the first topic window opens: the shared topic window size follows
    // the frame's maximised height.
    bool sizingFollowsFrame_ = false;

    MathsTreeIndex contents_;
    SponsorWebSite webPage_;
    Copy_right aboutBox_;
};

} // namespace quorinth
