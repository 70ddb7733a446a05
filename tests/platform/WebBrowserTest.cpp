#include "platform/WebBrowser.h"

#include "platform/core/Errors.h"
#include "support/LocalHttpServer.h"

#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Converting to std::string lets gtest print both addresses readably when they differ.
std::string text(const QUrl& address) {
    return address.toString().toStdString();
}

// Records the browser's events as short texts, in order.
class BrowserTest : public testing::Test {
protected:
    // Signals are connected before any test navigates, so no event is missed. commandStateChange
    // treats any command other than GoBackCommand as the forward command.
    BrowserTest() {
        server.addPage("/a.htm", "<p>Page A</p><a href=\"b.htm\">on</a>");
        server.addPage("/b.htm", "<p>Page B</p>");
        QObject::connect(&browser, &WebBrowser::downloadBegin,
                         [this] { events.push_back("begin"); });
        QObject::connect(&browser, &WebBrowser::downloadComplete,
                         [this] { events.push_back("complete"); });
        QObject::connect(&browser, &WebBrowser::navigateComplete, [this](const QUrl& address) {
            events.push_back("reached " + address.path().toStdString());
            reached.push_back(address.toString().toStdString());
        });
        QObject::connect(
            &browser, &WebBrowser::commandStateChange, [this](int command, bool enabled) {
                (command == WebBrowser::GoBackCommand ? backEnabled : forwardEnabled) = enabled;
            });
    }

    // Navigates and waits for the navigation to complete.
    void load(const QUrl& address) {
        // Counting before navigate makes the wait end on a new navigateComplete, not on one left
        // over from an earlier load. A timeout fails the assertion; that returns from load only,
        // and the test body carries on.
        const size_t before = reached.size();
        browser.navigate(address);
        ASSERT_TRUE(WaitUntil([&] { return reached.size() > before; })) << text(address);
    }
    // Used after a link click or a history step, where no count of reached addresses is tracked.
    void waitForPage() {
        ASSERT_TRUE(WaitUntil([&] { return !browser.isLoading(); }));
    }

    LocalHttpServer server;
    WebBrowser browser;
    std::vector<std::string> events;
    std::vector<std::string> reached; // the addresses reached
    // Both states start true, so a false value can only come from a commandStateChange signal.
    bool backEnabled = true;
    bool forwardEnabled = true;
};

TEST_F(BrowserTest, ShowsAFetchedPageAndReportsTheDownloadAndTheAddressReached) {
    load(server.url("/a.htm"));

    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("Page A"));
    EXPECT_EQ(text(browser.address()), text(server.url("/a.htm")));
    // The events must come in this order: download begin, download complete, then the address
    // reached.
    EXPECT_THAT(events, ElementsAre("begin", "complete", "reached /a.htm"));
}

TEST_F(BrowserTest, FollowsRelativeLinksAndGoesBackAndForwardThroughTheHistory) {
    load(server.url("/a.htm"));
    EXPECT_FALSE(backEnabled);
    EXPECT_FALSE(forwardEnabled);

    // The relative link is resolved against the current page, so it reaches /b.htm.
    emit browser.anchorClicked(QUrl("b.htm"));
    waitForPage();
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("Page B"));
    EXPECT_TRUE(backEnabled);
    EXPECT_FALSE(forwardEnabled);

    browser.goBack();
    waitForPage();
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("Page A"));
    EXPECT_FALSE(backEnabled);
    EXPECT_TRUE(forwardEnabled);
    // At the start of the history, going back again throws StatementFailed.
    EXPECT_THROW(browser.goBack(), StatementFailed);

    browser.goForward();
    waitForPage();
    EXPECT_EQ(text(browser.address()), text(server.url("/b.htm")));
    EXPECT_THROW(browser.goForward(), StatementFailed);
}

// The failed address still counts as reached and takes a history entry, which is why back is
// enabled after the next load.
TEST_F(BrowserTest, AnUnreachablePageIsReplacedByAPlainPageAndTheBrowserStaysUsable) {
    const QUrl nowhere = UnreachableLocalAddress();
    load(nowhere);
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("This page cannot be reached."));
    EXPECT_EQ(reached.back(), text(nowhere));

    load(server.url("/a.htm"));
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("Page A"));
    EXPECT_TRUE(backEnabled);
}

// Events are cleared after the first load, so any begin or complete from the refused addresses
// would show. Each address is tried both by navigate and by a link click.
TEST_F(BrowserTest, OnlyWebAddressesAndTheProgramsOwnPagesAreFollowed) {
    load(server.url("/a.htm"));
    events.clear();
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/a.htm",
                                "javascript:alert(1)", "about:blank", "mailto:a@b.example"}) {
        browser.navigate(QUrl(address));
        emit browser.anchorClicked(QUrl(address));
        EXPECT_FALSE(browser.isLoading()) << address;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("Page A"));
}

TEST_F(BrowserTest, APageCannotMakeTheBrowserFetchImagesOrReadLocalFiles) {
    server.addPage("/pictures.htm", "<p>Pictures</p><img src=\"/picture.png\">"
                                    "<img src=\"file:///etc/hostname\">");
    load(server.url("/pictures.htm"));

    // The server saw only the page request itself, so neither image was fetched.
    EXPECT_EQ(server.requests().join(u',').toStdString(), "/pictures.htm");
}

// One byte over MaxPageBytes is enough to trigger the "too large" page. The octet-stream content
// type triggers "cannot be shown", and its body is never displayed.
TEST_F(BrowserTest, WhatIsNotAPageIsNeitherShownNorSavedAndAnOversizedPageIsDropped) {
    server.addPage("/setup.exe", "MZ binary", "application/octet-stream");
    server.addPage("/huge.htm", QByteArray(WebBrowser::MaxPageBytes + 1, 'x'));

    load(server.url("/setup.exe"));
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("This page cannot be shown."));
    EXPECT_THAT(browser.toPlainText().toStdString(), testing::Not(HasSubstr("MZ binary")));

    load(server.url("/huge.htm"));
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("too large"));
}

TEST_F(BrowserTest, ARedirectReportsTheAddressFinallyReached) {
    server.addRedirect("/old.htm", server.url("/b.htm").toString());
    load(server.url("/old.htm"));

    // Both the navigateComplete address and browser.address() report the redirect target, not
    // /old.htm.
    EXPECT_EQ(reached.back(), text(server.url("/b.htm")));
    EXPECT_EQ(text(browser.address()), text(server.url("/b.htm")));
}

// The test expects the held-back response to stop at half the body, reported as (10000, 20000)
// while loading. After release the final report is (-1, 20000).
TEST_F(BrowserTest, ProgressRunsUpToTheLengthAndEndsAtMinusOne) {
    const QByteArray body(20000, 'p');
    server.addPage("/long.htm", body);
    server.holdBack("/long.htm");
    std::vector<std::pair<int, int>> progress;
    QObject::connect(&browser, &WebBrowser::progressChange,
                     [&](int done, int maximum) { progress.emplace_back(done, maximum); });

    browser.navigate(server.url("/long.htm"));
    ASSERT_TRUE(WaitUntil([&] { return !progress.empty() && progress.back().first > 0; }));
    EXPECT_TRUE(browser.isLoading());
    EXPECT_EQ(progress.back(), std::make_pair(int(body.size() / 2), int(body.size())));

    server.release();
    waitForPage();
    EXPECT_EQ(progress.back(), std::make_pair(-1, int(body.size())));
}

// The slow page is requested before /b.htm is loaded, so its later release must be ignored.
TEST_F(BrowserTest, ANewNavigationDropsTheLoadStillRunning) {
    server.addPage("/slow.htm", QByteArray(1000, 's'));
    server.holdBack("/slow.htm");
    browser.navigate(server.url("/slow.htm"));
    ASSERT_TRUE(WaitUntil([&] { return server.requests().contains("/slow.htm"); }));

    load(server.url("/b.htm"));
    server.release();
    // The predicate never holds, so this simply waits out the 100 ms timeout to give the released
    // response time to arrive.
    WaitUntil([] { return false; }, 100);

    EXPECT_THAT(reached, ElementsAre(text(server.url("/b.htm"))));
    // The dropped load still reports begin and complete, but it never reaches an address and adds
    // no history entry, so back stays disabled.
    EXPECT_THAT(events, ElementsAre("begin", "complete", "begin", "complete", "reached /b.htm"));
    EXPECT_FALSE(backEnabled);
}

} // namespace
} // namespace quorinth
