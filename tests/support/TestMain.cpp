// The main of every test program: the program's application object on Qt's offscreen platform
// with the program's font substitutions, so widgets and font metrics behave as in the program.
// A fault that reaches the last resort fails the running test, and so does a skipped statement
// the test did not declare (support/SkipListener.h).

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/core/Errors.h"
#include "support/SkipListener.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quorinth::Application application(argc, argv);
    quorinth::InstallFontSubstitutions();
    quorinth::SetFaultHandler(
        [](const std::string& what) { ADD_FAILURE() << "unexpected failure: " << what; });
    testing::InitGoogleMock(&argc, argv);
    quorinth::InstallSkipListener();
    return RUN_ALL_TESTS();
}
