#include "toolkit/Form.h"

#include "toolkit/FloatingWindow.h"
#include "toolkit/FormHost.h"

#include <QCloseEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

std::vector<Form*>& registry() {
    static std::vector<Form*> forms;
    return forms;
}

// Handlers raised by Qt events must not let a failure into Qt's event loop.
void raiseHandler(Form& form, void (Form::*handler)()) {
    RunEventHandler([&] { (form.*handler)(); });
}

} // namespace

Form::Form(const QString& name, const QString& caption, FormKind kind)
    : name_(name), caption_(caption), kind_(kind) {
    registry().push_back(this);
}

Form::~Form() {
    // Out of the registry and unloaded first: destroying the window can activate another one,
    // whose handlers must not find this form.
    std::erase(registry(), this);
    loaded_ = false;
    if (QWidget* window = std::exchange(window_, nullptr)) {
        window->disconnect(this);
        delete window;
    }
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (window_) {
        window_->setWindowTitle(caption);
    }
}

void Form::show() {
    if (!loaded_) {
        load();
    }
    if (!window_) {
        return; // the load handler unloaded the form again
    }
    window_->show();
    bringToFront();
}

void Form::hide() {
    if (window_) {
        window_->hide();
    }
}

bool Form::unload() {
    if (!loaded_) {
        return true;
    }
    if (!Form_QueryUnload()) {
        return false;
    }
    Form_Unload();
    keepGeometry();
    loaded_ = false;
    client_ = nullptr;
    // The widgets go once control returns to the event loop: unloading is often asked for from
    // inside an event of one of them (a button click, the window's own close).
    if (QWidget* window = std::exchange(window_, nullptr)) {
        window->disconnect(this);
        window->hide();
        window->deleteLater();
    }
    return true;
}

bool Form::isVisible() const {
    return window_ && !window_->isHidden();
}

void Form::bringToFront() {
    if (!window_) {
        return;
    }
    if (kind_ == FormKind::MdiChild) {
        FloatingWindow::makeWayForChildWindow();
    }
    window_->raise();
    if (FormHost* host = InstalledFormHost()) {
        host->activate(window_);
    } else {
        window_->activateWindow();
    }
}

int Form::width() const {
    return window_ ? sizedWidget().width() * TwipsPerPixel : geometryTwips_.width();
}

int Form::height() const {
    return window_ ? sizedWidget().height() * TwipsPerPixel : geometryTwips_.height();
}

int Form::left() const {
    return window_ ? window_->pos().x() * TwipsPerPixel : geometryTwips_.left();
}

int Form::top() const {
    return window_ ? window_->pos().y() * TwipsPerPixel : geometryTwips_.top();
}

void Form::setWidth(int twips) {
    setSize(twips, height());
}

void Form::setHeight(int twips) {
    setSize(width(), twips);
}

void Form::setSize(int widthTwips, int heightTwips) {
    geometryTwips_.setSize({widthTwips, heightTwips});
    if (!window_) {
        return;
    }
    const QSize size(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    if (kind_ == FormKind::FloatingTool) {
        fixFloatingSize(size);
    } else {
        window_->resize(size);
    }
}

void Form::setLeft(int twips) {
    move(twips, top());
}

void Form::setTop(int twips) {
    move(left(), twips);
}

void Form::move(int leftTwips, int topTwips) {
    geometryTwips_.moveTo(leftTwips, topTwips);
    if (window_) {
        window_->move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    }
}

// What setSize sizes and width() and height() read, so that a size kept while the form is
// unloaded comes back the same: a floating window's controls area (the caption bar and border the
// host frames it with come on top of it), any other window's outer window.
const QWidget& Form::sizedWidget() const {
    return kind_ == FormKind::FloatingTool ? *client_ : *window_;
}

int Form::innerWidth() const {
    return client_ ? client_->width() : 0;
}

int Form::innerHeight() const {
    return client_ ? client_->height() : 0;
}

// Events are told apart by their type first: the watched widgets may be in their destructors.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (!loaded_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == client_) {
            raiseHandler(*this, &Form::Form_Resize);
        }
        return false;
    case QEvent::WindowActivate:
        if (watched == window_ && window_->isWindow()) {
            raiseHandler(*this, &Form::Form_Activate);
        }
        return false;
    case QEvent::Close:
        if (watched != window_) {
            return false;
        }
        // Closing by the user goes through unload, which may refuse.
        event->ignore();
        RunEventHandler([this] { unload(); });
        return true;
    default:
        return false;
    }
}

void Form::load() {
    auto* client = new QWidget;
    client->setObjectName(name_);
    createWidgets(*client);
    client_ = client;
    FormHost* host = InstalledFormHost();
    window_ = host ? host->hostWindow(*this, client) : client;
    window_->setWindowTitle(caption_);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->installEventFilter(this);
    client->installEventFilter(this);
    // A window destroyed with its parent (the frame closing) leaves the form unloaded.
    connect(window_, &QObject::destroyed, this, [this] {
        loaded_ = false;
        client_ = nullptr;
    });
    loaded_ = true;
    applyGeometry();
    raiseHandler(*this, &Form::Form_Load);
}

void Form::applyGeometry() {
    if (geometryTwips_.width() > 0 && geometryTwips_.height() > 0) {
        setSize(geometryTwips_.width(), geometryTwips_.height());
    } else if (kind_ == FormKind::FloatingTool) {
        fixFloatingSize(client_->size()); // until the window sizes itself
    }
    move(geometryTwips_.left(), geometryTwips_.top());
}

// A floating window has a fixed border: the user can neither resize nor maximise it. The size is
// that of its controls' area; a caption bar the host frames it with comes on top, at once.
void Form::fixFloatingSize(QSize size) {
    client_->setFixedSize(size);
    if (QLayout* frame = window_->layout(); frame && window_ != client_) {
        frame->activate();
    }
}

void Form::keepGeometry() {
    geometryTwips_ = QRect(left(), top(), width(), height());
}

Form* FindForm(const QString& name) {
    const auto& forms = registry();
    const auto found = std::find_if(forms.rbegin(), forms.rend(),
                                    [&](const Form* form) { return form->name() == name; });
    return found == forms.rend() ? nullptr : *found;
}

Form* FindFormOfWindow(const QWidget* window) {
    const auto& forms = registry();
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const Form* form) {
        return window && form->window() == window;
    });
    return found == forms.end() ? nullptr : *found;
}

void HideForm(const QString& name) {
    if (Form* form = FindForm(name)) {
        form->hide();
    }
}

void UnloadForm(const QString& name) {
    if (Form* form = FindForm(name)) {
        form->unload();
    }
}

const std::vector<Form*>& RegisteredForms() {
    return registry();
}

} // namespace quorinth
