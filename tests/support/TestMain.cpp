// The main of every test program: an application object on Qt's offscreen platform with the
// program's font substitutions, so widgets and font metrics behave as in the program.

#include "platform/Fonts.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quorinth::InstallFontSubstitutions();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
