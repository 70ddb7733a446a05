#pragma once

// The window model. Every child window of the program (topic windows, the contents window, the
// floating notes, calculations and chart windows, the value dialog, the editors, the quiz) is a
// Form: an object that lives for the whole run and keeps its own data, while its widgets exist
// only while it is loaded. Showing an unloaded form loads it (builds its widgets, then runs its
// load handler); unloading it destroys the widgets and their drawings but keeps the data, so the
// next showing runs the load handler anew with the data of before.

#include "platform/Twips.h"
#include "platform/core/Errors.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace quorinth {

class ChartControl;
class PictureBox;
class ValueLabel;

// How "Show calculations." shows a window's working: in the calculations window, or inside the
// window's picture by drawing the page again (results) or by setting it up again (Proc_1).
enum class WorkingShown { InCalculationsWindow, InPictureRedrawn, InPictureSetUpAgain };

// How the frame hosts a loaded form: as a child window inside the frame, or as a tool window that
// floats above the frame without a close box.
enum class FormKind { MdiChild, FloatingTool };

class Form : public QObject {
    Q_OBJECT

public:
    // Registers the form under its exact name (see FindForm).
    Form(const QString& name, const QString& caption, FormKind kind = FormKind::MdiChild);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    FormKind kind() const { return kind_; }
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Loads the form when it is not loaded, then makes it visible and active.
    void show();
    // Makes the form invisible; it stays loaded.
    void hide();
    // Loads the form without showing it, as using one of its controls does; a loaded form stays
    // as it is.
    void ensureLoaded() {
        if (!loaded_) {
            load();
        }
    }
    // Asks Form_QueryUnload, then runs Form_Unload, hides the window and destroys its widgets once
    // control is back in the event loop. Returns false when the form refused; unloading an
    // unloaded form does nothing and returns true.
    bool unload();
    bool isLoaded() const { return loaded_; }
    bool isVisible() const;
    // Raises the window above its siblings (and makes a child window the active one).
    void bringToFront();

    // The size and position, in twips. While the form is unloaded they are kept and given to the
    // window when it is next loaded, so each reads what the other writes. Sizes are carried out
    // in whole pixels. A child window's size includes its frame; a floating window's is that of
    // its controls' area, without the caption bar and border the host frames it with; a top-level
    // window's decoration belongs to the window manager and is not counted. The position is that
    // of the outer window's top-left corner.
    int width() const;
    int height() const;
    int left() const;
    int top() const;
    void setWidth(int twips);
    void setHeight(int twips);
    void setSize(int widthTwips, int heightTwips);
    void setLeft(int twips);
    void setTop(int twips);
    void move(int leftTwips, int topTwips);

    // The inner (client) area in pixels; 0 while unloaded.
    int innerWidth() const;
    int innerHeight() const;

    // The outer window (the child window frame or the top-level window) and the widget holding
    // the controls; both null while unloaded.
    QWidget* window() const { return window_; }
    QWidget* client() const { return client_; }

    // Event handlers. The host raises them (load on loading, activation, resize, closing by the
    // user or by the frame); tests may call them directly where the offscreen platform does not
    // raise them. A handler skips a statement that fails by design (SkipFailure); the host
    // runs each through RunEventHandler, the last resort for anything else.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // Returns false to refuse closing.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

    // The public operations of a topic window. Each returns false when this window lacks the
    // operation, so that callers simply skip it.
    virtual bool Proc_1() { return false; }
    virtual bool results() { return false; }
    virtual bool TheoryButton() { return false; }

    // What the toolkit needs to know of the window, said by the window itself. Whether it is
    // sized, laid out and scaled as a topic window (the chart window, the quiz, the BASIC window
    // and the editors are not, and hide the toolbar); and how it shows its working.
    virtual bool sizedAsTopic() const { return true; }
    virtual WorkingShown workingShown() const { return WorkingShown::InCalculationsWindow; }
    // Whether the toolkit's copy takes a picture of the window's own choosing, whatever CopySource
    // says: such a window (the graph editor: its chart while it shows, else its Picture1) puts it
    // on the clipboard and returns true; the others return false.
    virtual bool CopyOwnPicture() { return false; }

    // The named controls; null when the window lacks them or is not loaded (see loadedControl).
    virtual PictureBox* Picture1() const { return nullptr; }
    virtual PictureBox* Calcbox() const { return nullptr; }
    virtual QFrame* Panel3D1() const { return nullptr; }
    virtual QLabel* SSPanel1() const { return nullptr; }
    virtual QPushButton* SelectButton(int index) const { return nullptr; }
    virtual ValueLabel* InputLabel(int index) const { return nullptr; }
    virtual QPushButton* Trigger(int index) const { return nullptr; }
    virtual ChartControl* MSChart1() const { return nullptr; }

protected:
    // Builds the form's controls as children of client; called at every loading, before
    // Form_Load.
    virtual void createWidgets(QWidget& client) {}

    // A control of the loaded form, null while the form is unloaded (its widgets may still be on
    // their way out). Control accessors return their controls through it.
    template <typename Control> Control* loadedControl(const QPointer<Control>& control) const {
        return loaded_ ? control.data() : nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void applyGeometry();
    void fixFloatingSize(QSize size);
    void keepGeometry();
    const QWidget& sizedWidget() const;

    QString name_;
    QString caption_;
    FormKind kind_;
    bool loaded_ = false;
    QRect geometryTwips_;
    QPointer<QWidget> window_;
    QPointer<QWidget> client_;
};

// The form registered last under exactly this name (case included), or null.
Form* FindForm(const QString& name);
// The form whose outer window is window, or null.
Form* FindFormOfWindow(const QWidget* window);
// Hides or unloads the form of that name; a form that does not exist or is not open is left as it
// is.
void HideForm(const QString& name);
void UnloadForm(const QString& name);
// Every form that exists, in the order they were made.
const std::vector<Form*>& RegisteredForms();

} // namespace quorinth
