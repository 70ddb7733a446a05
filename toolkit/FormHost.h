#pragma once

// How loaded forms are placed in the frame, and the frame's facts the toolkit needs. The frame
// installs a host; without one (in tests of single windows) a form becomes a top-level window of
// its own and the frame's size reads 0.

#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace quorinth {

class Form;

class FormHost {
public:
    virtual ~FormHost() = default;

    // Puts the freshly built client widget of form in its window and returns that outer window.
    virtual QWidget* hostWindow(Form& form, QWidget* client) = 0;
    // Makes the form's outer window the active one.
    virtual void activate(QWidget* window) = 0;
    // The frame window's outer size in twips.
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
};

// Installs the host (null removes it); returns the one installed before.
FormHost* InstallFormHost(FormHost* host);
FormHost* InstalledFormHost();

// The frame's outer size in twips, 0 without a host.
int FrameWidth();
int FrameHeight();

// The host of a multiple-document frame: child windows become sub-windows of the frame's area,
// floating tool windows float above the frame window under a caption bar of their own, without a
// button (see CaptionBar.h). A sub-window that
// becomes active raises its form's Form_Activate.
class MdiFormHost : public FormHost {
public:
    MdiFormHost(QWidget& frameWindow, QMdiArea& area);

    QWidget* hostWindow(Form& form, QWidget* client) override;
    void activate(QWidget* window) override;
    int frameWidth() const override;
    int frameHeight() const override;

private:
    QWidget& frameWindow_;
    QMdiArea& area_;
};

// The mouse pointer over the whole program: the hourglass while a page draws.
enum class MousePointer { Default, Hourglass };
void SetMousePointer(MousePointer pointer);
MousePointer CurrentMousePointer();

} // namespace quorinth
