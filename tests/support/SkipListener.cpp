#include "support/SkipListener.h"

#include "platform/core/Errors.h"

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <vector>

namespace quorinth {

namespace {

// What the running test skipped and declared.
struct TestSkips {
    std::vector<std::string> skipped;
    std::vector<std::string> declared;
};

TestSkips& runningTest() {
    static TestSkips skips;
    return skips;
}

bool declared(const std::string& reason) {
    const std::vector<std::string>& reasons = runningTest().declared;
    return std::any_of(reasons.begin(), reasons.end(),
                       [&](const std::string& prefix) { return reason.starts_with(prefix); });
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
        runningTest().skipped.push_back(message.mid(SkipLine.size()).toStdString());
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

void ExpectSkippedStatement(const std::string& reason) {
    ASSERT_FALSE(reason.empty()) << "an expected skip names the reason its statement fails with";
    runningTest().declared.push_back(reason);
}

void SkipListener::OnTestStart(const testing::TestInfo&) {
    runningTest() = {};
    ClearRecordedSkips();
}

void SkipListener::OnTestEnd(const testing::TestInfo&) {
    for (const std::string& reason : runningTest().skipped) {
        if (!declared(reason)) {
            ADD_FAILURE() << "a statement was skipped: \"" << reason
                          << "\"; a test that expects it says ExpectSkippedStatement(\"" << reason
                          << "\")";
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
