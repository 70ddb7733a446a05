#include "support/SkipListener.h"

#include "platform/core/Errors.h"

#include <QLoggingCategory>
#include <QString>
#include <utility>
#include <vector>

namespace quorinth {

namespace {

// A statement the running test skipped, and whether a scoped declaration (ExpectedSkip) took it.
struct Skip {
    std::string reason;
    bool scoped = false;
};

// What the running test skipped and declared for the whole test.
struct TestSkips {
    std::vector<Skip> skipped;
    std::vector<std::string> declared;
};

TestSkips& runningTest() {
    static TestSkips skips;
    return skips;
}

// The skip log's line, as RecordSkip writes it.
const QString SkipLine = QStringLiteral("statement skipped: ");

// The skip log's name, taken before the filter below is installed: the filter runs while Qt
// registers a category, and must not register one itself.
const char* skipLogName = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
QtMessageHandler previousHandler = nullptr;

// The skip log's debug lines stay on whatever the logging rules say.
void keepSkipLog(QLoggingCategory* category) {
    if (previousFilter) {
        previousFilter(category);
    }
    if (qstrcmp(category->categoryName(), skipLogName) == 0) {
        category->setEnabled(QtDebugMsg, true);
    }
}

// Takes the skip log's lines; every other message goes on as before.
void readSkipLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg && qstrcmp(context.category, skipLogName) == 0 &&
        message.startsWith(SkipLine)) {
        runningTest().skipped.push_back({message.mid(SkipLine.size()).toStdString()});
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

void ExpectSkippedStatement(const std::string& reason) {
    ASSERT_FALSE(reason.empty()) << "an expected skip names the reason its statement fails with";
    runningTest().declared.push_back(reason);
}

ExpectedSkip::ExpectedSkip(std::string reason)
    : reason_(std::move(reason)), firstSkip_(runningTest().skipped.size()) {}

// Takes every skip of its kind recorded while it lived, and fails the test when there was none.
ExpectedSkip::~ExpectedSkip() {
    if (reason_.empty()) {
        return;
    }
    std::vector<Skip>& skipped = runningTest().skipped;
    bool met = false;
    for (std::size_t index = firstSkip_; index < skipped.size(); ++index) {
        Skip& skip = skipped[index];
        if (!skip.scoped && skip.reason.starts_with(reason_)) {
            skip.scoped = true;
            met = true;
        }
    }
    if (!met) {
        ADD_FAILURE() << "ExpectedSkip(\"" << reason_
                      << "\") was declared, but no statement was skipped for it in its scope";
    }
}

void SkipListener::OnTestStart(const testing::TestInfo&) {
    runningTest() = {};
    ClearRecordedSkips();
}

void SkipListener::OnTestEnd(const testing::TestInfo&) {
    const std::vector<std::string>& declared = runningTest().declared;
    std::vector<bool> met(declared.size(), false);
    for (const Skip& skip : runningTest().skipped) {
        if (skip.scoped) {
            continue;
        }
        bool covered = false;
        for (std::size_t index = 0; index < declared.size(); ++index) {
            if (skip.reason.starts_with(declared[index])) {
                met[index] = covered = true;
            }
        }
        if (!covered) {
            ADD_FAILURE() << "a statement was skipped: \"" << skip.reason
                          << "\"; a test that expects it declares ExpectedSkip(\"" << skip.reason
                          << "\") in the case that skips, or ExpectSkippedStatement(\""
                          << skip.reason << "\") for the whole test";
        }
    }
    for (std::size_t index = 0; index < declared.size(); ++index) {
        if (!met[index]) {
            ADD_FAILURE() << "ExpectSkippedStatement(\"" << declared[index]
                          << "\") was declared, but the test skipped no statement for it";
        }
    }
}

void InstallSkipListener() {
    KeepSkipRecord(true);
    skipLogName = SkipLog().categoryName();
    previousFilter = QLoggingCategory::installFilter(keepSkipLog);
    previousHandler = qInstallMessageHandler(readSkipLog);
    testing::UnitTest::GetInstance()->listeners().Append(new SkipListener);
}

} // namespace quorinth
