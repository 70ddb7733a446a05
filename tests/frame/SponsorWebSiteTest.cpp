/*
 * Checks the SponsorWebSite window, a web browser with a toolbar, status panel and progress bar,
 * against pages served by a LocalHttpServer that the test owns. The fixture starts the window on
 * the server's sponsors page. Its helpers show the window, follow links by emitting the browser's
 * anchorClicked signal, and wait until the browser stops loading. The tests cover the status line,
 * the back and forward buttons, the progress bar while a held-back page downloads, a load that
 * ends after the window has gone, a page that cannot be reached, and the layout on resize.
 */
#include "frame/SponsorWebSite.h"

#include "support/LocalHttpServer.h"
#include "support/SkipListener.h"

#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::HasSubstr;

class SponsorWebSiteTest : public testing::Test {
protected:
    // The sponsors page links to a second page, which gives the window a history to go back and
    // forward through.
    SponsorWebSiteTest() {
        server.addPage("/Sponsors.htm", "<p>Our sponsors</p><a href=\"/maths.htm\">maths</a>");
        server.addPage("/maths.htm", "<p>Maths links</p>");
    }
    // The window is unloaded and its deferred deletes are run here, in the body, while the server
    // member still exists. Members are destroyed only after the body.
    ~SponsorWebSiteTest() override {
        window.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openWindow() {
        window.show();
        waitForPage();
    }
    void waitForPage() {
        // WaitUntil polls while running events. An ASSERT failure here ends only this helper, and
        // the caller's later checks then fail on their own.
        ASSERT_TRUE(WaitUntil([&] { return !window.WebBrowser1()->isLoading(); }));
    }
    void followLink(const char* link) {
        // Emitting the browser's link signal is what a clicked link does. A relative link resolves
        // against the page shown, so "/maths.htm" reaches the test server.
        emit window.WebBrowser1()->anchorClicked(QUrl(link));
        waitForPage();
    }
    std::string pageText() const { return window.WebBrowser1()->toPlainText().toStdString(); }
    QString status() const { return window.StatusPanel1()->text(); }
    bool enabled(int button) const { return window.ToolbarButton(button)->isEnabled(); }

    LocalHttpServer server;
    SponsorWebSite window{server.url("/Sponsors.htm")};
};

TEST_F(SponsorWebSiteTest, OpensOnTheSponsorsPageLeavingTheStatusLineEmpty) {
    openWindow();
    EXPECT_THAT(pageText(), HasSubstr("Our sponsors"));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window.caption(), "");
}

// The page the program ships: it names the program, its maker and the terms of use, and opens
// without any network; its link to the maker's site loads through the same safe view.
TEST(ShippedSponsorsPage, NamesTheProgramItsMakerAndItsTermsAndOpensAtStartAndByHome) {
    LocalHttpServer maker;
    maker.addPage("/", "<p>The maker's site</p>");
    // Built without an address, the window opens the page shipped with the program, which needs no
    // server.
    SponsorWebSite window;
    window.show();
    const auto waitForPage = [&] {
        ASSERT_TRUE(WaitUntil([&] { return !window.WebBrowser1()->isLoading(); }));
    };
    waitForPage();
    const std::string page = window.WebBrowser1()->toPlainText().toStdString();
    EXPECT_THAT(page, HasSubstr("Quorinth"));
    EXPECT_THAT(page, HasSubstr("made by dalvoke"));
    EXPECT_THAT(page, HasSubstr("Free to use, free to share. Not to be sold or changed."));
    EXPECT_THAT(page, HasSubstr("free of charge"));
    EXPECT_EQ(window.StatusPanel1()->text(), "");

    emit window.WebBrowser1()->anchorClicked(maker.url("/"));
    waitForPage();
    EXPECT_THAT(window.WebBrowser1()->toPlainText().toStdString(), HasSubstr("The maker's site"));

    window.Toolbar1_ButtonClick(SponsorWebSite::HomeButton);
    waitForPage();
    EXPECT_THAT(window.WebBrowser1()->toPlainText().toStdString(), HasSubstr("made by dalvoke"));
    EXPECT_EQ(window.StatusPanel1()->text(), "");
    window.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SponsorWebSiteTest, TheStatusLineShowsEveryPageReachedExceptTheSponsorsPage) {
    openWindow();
    followLink("/maths.htm");
    // The status line shows the full URL of a page reached through a link.
    EXPECT_EQ(status(), server.url("/maths.htm").toString());

    window.Toolbar1_ButtonClick(SponsorWebSite::HomeButton);
    // The status is cleared by the click itself, before the sponsors page has finished loading.
    EXPECT_EQ(status(), ""); // cleared at the click
    waitForPage();
    EXPECT_THAT(pageText(), HasSubstr("Our sponsors"));
    EXPECT_EQ(status(), "");
}

TEST_F(SponsorWebSiteTest, BackAndForwardAreEnabledOnlyWhenThereIsAPageToGoTo) {
    openWindow();
    EXPECT_FALSE(enabled(SponsorWebSite::BackButton));
    EXPECT_FALSE(enabled(SponsorWebSite::ForwardButton));

    followLink("/maths.htm");
    EXPECT_TRUE(enabled(SponsorWebSite::BackButton));
    EXPECT_FALSE(enabled(SponsorWebSite::ForwardButton));

    window.Toolbar1_ButtonClick(SponsorWebSite::BackButton);
    waitForPage();
    EXPECT_THAT(pageText(), HasSubstr("Our sponsors"));
    EXPECT_FALSE(enabled(SponsorWebSite::BackButton));
    EXPECT_TRUE(enabled(SponsorWebSite::ForwardButton));

    // With nowhere to go, going back fails and the click skips it: it only clears the status line.
    {
        // ExpectedSkip expects a statement that fails with this message and is skipped. The click
        // goes on and only clears the status line.
        const ExpectedSkip nowhereToGo("there is no page to go back to");
        window.Toolbar1_ButtonClick(SponsorWebSite::BackButton);
    }
    // No load was started, because the failing step was skipped.
    EXPECT_FALSE(window.WebBrowser1()->isLoading());
}

TEST_F(SponsorWebSiteTest, TheProgressBarShowsOnlyWhileAPageDownloads) {
    server.addPage("/long.htm", QByteArray(4000, 'x'));
    // The server holds the page back, so the download stays in progress long enough to see the
    // bar.
    server.holdBack("/long.htm");
    openWindow();
    EXPECT_FALSE(window.ProgressBar1()->isVisibleTo(window.client()));

    emit window.WebBrowser1()->anchorClicked(QUrl("/long.htm"));
    ASSERT_TRUE(WaitUntil([&] { return window.ProgressBar1()->value() > 1; }));
    EXPECT_TRUE(window.WebBrowser1()->isLoading());
    EXPECT_TRUE(window.ProgressBar1()->isVisibleTo(window.client()));
    // The maximum is one above the 4000-byte size of the page, and the value stops at 2001 while
    // the page is held back.
    EXPECT_EQ(window.ProgressBar1()->maximum(), 4001);
    EXPECT_EQ(window.ProgressBar1()->value(), 2001);

    server.release();
    waitForPage();
    EXPECT_FALSE(window.ProgressBar1()->isVisibleTo(window.client()));
    // Once the load ends, the bar is hidden and reset to 0 for the next download.
    EXPECT_EQ(window.ProgressBar1()->value(), 0);
}

// The window unloaded while a page still loads: the load's end and its button states arrive for
// controls that are gone, and do nothing.
TEST_F(SponsorWebSiteTest, APageThatEndsLoadingAfterTheWindowUnloadedReachesNothing) {
    server.addPage("/long.htm", QByteArray(4000, 'x'));
    server.holdBack("/long.htm");
    openWindow();
    emit window.WebBrowser1()->anchorClicked(QUrl("/long.htm"));
    ASSERT_TRUE(WaitUntil([&] { return window.ProgressBar1()->value() > 1; }));

    window.unload();
    server.release();
    // The predicate never holds, so WaitUntil just runs the event loop for 300 ms and lets the
    // late load signals arrive.
    constexpr int PumpMs = 300;
    WaitUntil([] { return false; }, PumpMs);
    EXPECT_FALSE(window.isLoaded());
    // The toolbar buttons are gone after unload, which is why those signals must find nothing to
    // update.
    EXPECT_EQ(window.ToolbarButton(SponsorWebSite::BackButton), nullptr);
}

TEST_F(SponsorWebSiteTest, AnUnreachableSponsorsPageShowsAPlainPageAndTheWindowStaysUsable) {
    // A window of its own on an address nothing listens on, built without the fixture's server
    // page.
    SponsorWebSite unreachable{UnreachableLocalAddress()};
    unreachable.show();
    ASSERT_TRUE(WaitUntil([&] { return !unreachable.WebBrowser1()->isLoading(); }));
    EXPECT_THAT(unreachable.WebBrowser1()->toPlainText().toStdString(),
                HasSubstr("This page cannot be reached."));
    EXPECT_EQ(unreachable.StatusPanel1()->text(), "");

    // Navigating after the failure still loads a page, so the error page left the browser usable.
    unreachable.WebBrowser1()->navigate(server.url("/maths.htm"));
    ASSERT_TRUE(WaitUntil([&] { return !unreachable.WebBrowser1()->isLoading(); }));
    EXPECT_THAT(unreachable.WebBrowser1()->toPlainText().toStdString(), HasSubstr("Maths links"));
    unreachable.unload();
}

TEST_F(SponsorWebSiteTest, TheBrowserKeepsFillingTheWindowWhenItIsResized) {
    openWindow();
    for (const QSize size : {QSize(900, 700), QSize(500, 300)}) {
        window.client()->resize(size);
        window.Form_Resize();
        const QRect browser = window.WebBrowser1()->geometry();
        // The browser keeps equal left and right margins, its bottom margin is 10 more than its
        // left one, and the status panel is 9 wider than the browser, at both sizes.
        EXPECT_EQ(window.innerWidth() - browser.right() - 1, browser.left()) << size.width();
        EXPECT_EQ(window.innerHeight() - browser.bottom() - 1, browser.left() + 10) << size.width();
        EXPECT_EQ(window.StatusPanel1()->width(), browser.width() + 9) << size.width();
    }
}

} // namespace
} // namespace quorinth
