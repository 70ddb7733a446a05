#pragma once

// A fixture for tests of windows: shared state and toolbar as at the start of a run, a shown
// frame that hosts the forms, and every message box captured.

#include "frame/MDIForm1.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "toolkit/Form.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {

class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Resizes the frame so that its outer height reads twips (a multiple of 15).
    void setFrameHeight(int twips);

    MDIForm1 frame;
    MessageCapture messages;
};

// A child window with the named controls of a topic window at their designed places (the real
// TopicWindowGeometry) and none of its behaviour: for testing the services that act on
// CurrentForm's controls.
class BareTopicForm : public Form {
public:
    explicit BareTopicForm(const QString& name = "BareTopic", int valuePairs = 4, int triggers = 3);

    PictureBox* Picture1() const override { return loadedControl(picture_); }
    PictureBox* Calcbox() const override { return loadedControl(calcbox_); }
    QFrame* Panel3D1() const override { return loadedControl(panel_); }
    QLabel* SSPanel1() const override { return loadedControl(captionPanel_); }
    QPushButton* SelectButton(int index) const override;
    ValueLabel* InputLabel(int index) const override;
    QPushButton* Trigger(int index) const override;
    bool sizedAsTopic() const override { return topicSized; }
    WorkingShown workingShown() const override { return working; }

    // What the stand-in says of itself (a topic window showing its working in the calculations
    // window unless a test changes it).
    bool topicSized = true;
    WorkingShown working = WorkingShown::InCalculationsWindow;

protected:
    void createWidgets(QWidget& client) override;

private:
    int valuePairs_;
    int triggerCount_;
    QPointer<PictureBox> picture_;
    QPointer<PictureBox> calcbox_;
    QPointer<QFrame> panel_;
    QPointer<QLabel> captionPanel_;
    std::vector<QPointer<QPushButton>> selectButtons_;
    std::vector<QPointer<ValueLabel>> inputLabels_;
    std::vector<QPointer<QPushButton>> triggers_;
};

} // namespace quorinth
