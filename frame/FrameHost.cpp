/*
 * Builds the frame: a multiple-document area as the central widget, and a toolbar whose seven
 * actions report clicks through toolbarButtonClicked and follow the toolkit's visibility changes.
 * It also creates a form host, installs it for the frame's lifetime and puts the previous host
 * back when the frame is destroyed.
 */
#include "frame/FrameHost.h"

#include "toolkit/Form.h"
#include "toolkit/FormHost.h"
#include "toolkit/Toolbar.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QToolBar>

namespace quorinth {

FrameHost::FrameHost()
    : area_(new QMdiArea(this)), formHost_(std::make_unique<MdiFormHost>(*this, *area_)) {
    setCentralWidget(area_);
    QToolBar* toolbar = addToolBar("Toolbar");
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        QAction* action = toolbar->addAction(ToolbarButtonText(button));
        action->setToolTip(ToolbarButtonText(button));
        action->setVisible(IsToolbarButtonVisible(button));
        connect(action, &QAction::triggered, this,
                [this, button] { emit toolbarButtonClicked(button); });
        buttons_[button - 1] = action;
    }
    SetToolbarListener(
        [this](int button, bool visible) { toolbarButton(button).setVisible(visible); });
    previousHost_ = InstallFormHost(formHost_.get());
}

FrameHost::~FrameHost() {
    // Detaches the listener first, because it refers to this frame's actions.
    SetToolbarListener({});
    InstallFormHost(previousHost_);
}

QAction& FrameHost::toolbarButton(int button) const {
    return *buttons_.at(button - 1);
}

void FrameHost::closeEvent(QCloseEvent* event) {
    // Loops over the list returned here, so forms that unload during the loop do not change it.
    // Any forms unloaded before one refuses stay unloaded.
    const std::vector<Form*> forms = RegisteredForms();
    for (Form* form : forms) {
        if (!form->unload()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

} // namespace quorinth
