// Quorinth: an interactive mathematics tutor.

#include "frame/MDIForm1.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "quiz/AssessmentMaths.h"
#include "tools/ToolWindows.h"
#include "topics/TopicWindowList.h"

#include <QIcon>

// The frame lives on main's stack, so it lasts as long as the event loop does.
int main(int argc, char** argv) {
    quorinth::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorinth"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorinth.svg")));
    quorinth::InstallFontSubstitutions();
    quorinth::CreateTopicWindows();
    quorinth::RegisterToolWindows();
    quorinth::RegisterQuizWindow();

    quorinth::MDIForm1 frame;
    frame.MDIForm_Load();
    // exec runs the event loop until the application quits, and its status becomes the process's
    // exit code.
    return application.exec();
}
