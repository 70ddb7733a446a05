#pragma once

// A plain frame window: a multiple-document area for the child windows and the toolbar of seven
// buttons, installed as the host of every form and as the toolkit's toolbar. It stands in for the
// program's frame window until that exists, and hosts windows in tests.

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QMdiArea;

namespace quorinth {

class FormHost;

class FrameHost : public QMainWindow {
    Q_OBJECT

public:
    FrameHost();
    ~FrameHost() override;

    QMdiArea& area() const { return *area_; }
    // Toolbar button 1 to 7.
    QAction& toolbarButton(int button) const;

signals:
    void toolbarButtonClicked(int button);

protected:
    // Closing the frame unloads every loaded window first; one that refuses keeps the frame open.
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* area_;
    std::array<QAction*, 7> buttons_{};
    std::unique_ptr<FormHost> formHost_;
    FormHost* previousHost_;
};

} // namespace quorinth
