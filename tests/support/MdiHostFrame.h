#pragma once

// A shown frame window whose host places the forms while it lives, as the program's frame does:
// child windows in its multiple-document area, floating windows in a window of their own under a
// caption bar.

#include "toolkit/FormHost.h"

#include <QMainWindow>
#include <QMdiArea>

namespace quorinth {

class MdiHostFrame {
public:
    MdiHostFrame() : host(frame, *area) {
        frame.setCentralWidget(area);
        frame.resize(900, 700);
        frame.show();
        previous_ = InstallFormHost(&host);
    }
    ~MdiHostFrame() { InstallFormHost(previous_); }
    MdiHostFrame(const MdiHostFrame&) = delete;
    MdiHostFrame& operator=(const MdiHostFrame&) = delete;

    QMainWindow frame;
    QMdiArea* area = new QMdiArea;
    MdiFormHost host;

private:
    FormHost* previous_ = nullptr;
};

} // namespace quorinth
