/*
 * Sets up and tears down the window fixture and builds BareTopicForm's controls. The fixture
 * resets shared state, seeds the random stream and shows the frame. Its destructor unloads every
 * registered form, runs the deferred deletions and resets the state again. BareTopicForm places
 * its pictures, panel and caption at TopicWindowGeometry's twip rectangles converted to pixels,
 * then creates the numbered buttons and labels inside the panel. Its accessors hand out a control
 * only through loadedControl.
 */
#include "support/WindowTestSupport.h"

#include "frame/TopicWindow.h"
#include "platform/PictureBox.h"
#include "toolkit/Form.h"
#include "toolkit/FormHost.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

namespace quorinth {

namespace {

// An out-of-range index, negative or past the end, yields a reference to a static null pointer, so
// a caller looping over indices sees null past the last control.
template <typename Control>
const QPointer<Control>& at(const std::vector<QPointer<Control>>& controls, int index) {
    static const QPointer<Control> none;
    return index >= 0 && index < int(controls.size()) ? controls[index] : none;
}

// Each coordinate is converted separately with TwipsToPixels.
QRect pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

} // namespace

WindowTest::WindowTest() {
    ResetSharedState();
    // Random pages draw from the run's seed (the one that shuffles the tests), never from the
    // clock, so that a value they draw, and any failure it shows, comes back run after run.
    SeedRandomStream(std::uint32_t(testing::UnitTest::GetInstance()->random_seed()));
    frame.resize(1200, 900);
    frame.show();
}

// Every window is closed before the frame goes, as when the program ends.
WindowTest::~WindowTest() {
    // The loop runs over a copy of the registry, so unloading a form cannot change the list being
    // walked.
    const std::vector<Form*> forms = RegisteredForms();
    for (Form* form : forms) {
        form->unload();
    }
    // Widgets queued with deleteLater are destroyed now, before the state reset, so they cannot
    // outlive the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetSharedState();
}

void WindowTest::setFrameHeight(int twips) {
    // The frame's decoration is subtracted so the outer height matches. If TwipsPerPixel were 15
    // and the decoration 30 pixels, 9000 twips would give an outer 600 and an inner 570 pixels.
    const int decoration = frame.frameGeometry().height() - frame.height();
    frame.resize(frame.width(), twips / TwipsPerPixel - decoration);
}

BareTopicForm::BareTopicForm(const QString& name, int valuePairs, int triggers)
    : Form(name, name), valuePairs_(valuePairs), triggerCount_(triggers) {
    setSize(TopicWindowGeometry::Width, TopicWindowGeometry::Height);
}

QPushButton* BareTopicForm::SelectButton(int index) const {
    return loadedControl(at(selectButtons_, index));
}

ValueLabel* BareTopicForm::InputLabel(int index) const {
    return loadedControl(at(inputLabels_, index));
}

QPushButton* BareTopicForm::Trigger(int index) const {
    return loadedControl(at(triggers_, index));
}

void BareTopicForm::createWidgets(QWidget& client) {
    picture_ = new PictureBox(&client);
    picture_->setGeometry(pixels(TopicWindowGeometry::Picture));
    calcbox_ = new PictureBox(&client);
    calcbox_->setGeometry(pixels(TopicWindowGeometry::Calcbox));
    calcbox_->hide();
    panel_ = new QFrame(&client);
    panel_->setGeometry(pixels(TopicWindowGeometry::Panel));
    captionPanel_ = new QLabel(&client);
    captionPanel_->setGeometry(pixels(TopicWindowGeometry::CaptionPanel));
    // The lists are cleared so that creating the widgets again does not leave pointers to earlier
    // controls before the new ones.
    selectButtons_.clear();
    inputLabels_.clear();
    triggers_.clear();
    for (int index = 0; index < valuePairs_; ++index) {
        // Buttons and labels are children of the panel and get no geometry here; each label is
        // given its index.
        selectButtons_.emplace_back(new QPushButton(panel_));
        inputLabels_.emplace_back(new ValueLabel(index, panel_));
    }
    for (int index = 0; index < triggerCount_; ++index) {
        triggers_.emplace_back(new QPushButton(panel_));
    }
}

} // namespace quorinth
