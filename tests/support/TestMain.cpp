// The main of every test program: the program's application object on Qt's offscreen platform
// with the program's font substitutions, so widgets and font metrics behave as in the program.
// A fault that reaches the last resort fails the running test, and the skip record is kept and
// starts empty for every test.

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/core/Errors.h"

#include <gmock/gmock.h>

namespace {

class SkipRecordPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { quorinth::ClearRecordedSkips(); }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quorinth::Application application(argc, argv);
    quorinth::InstallFontSubstitutions();
    quorinth::SetFaultHandler(
        [](const std::string& what) { ADD_FAILURE() << "unexpected failure: " << what; });
    quorinth::KeepSkipRecord(true);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SkipRecordPerTest);
    return RUN_ALL_TESTS();
}
