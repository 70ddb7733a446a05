// Quorinth: an interactive mathematics tutor.

#include "platform/Fonts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorinth"));
    quorinth::InstallFontSubstitutions();

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Quorinth : FREE download software."));
    frame.showMaximized();
    return application.exec();
}
