/*
 * Builds the widgets the editors share. Each Make function creates a child of the given parent,
 * sets its geometry from a rectangle already in pixels (callers convert twips with TwipsRect), and
 * returns it for the caller to keep, while the parent owns it. MakeToolbar registers the editor
 * icon resources before any icon is looked up, and it numbers its actions for one click callback.
 * SetBackground and SetTextColour change a copy of the widget's palette and set it back, so the
 * roles they leave alone keep their colours.
 */
#include "tools/EditorControls.h"

#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

// The editors' toolbar pictures are compiled into the tools' library; a static library's
// resources must be registered by hand.
static void registerEditorIcons() {
    Q_INIT_RESOURCE(editor_icons);
}

namespace quorinth {

QFrame* MakePanel(QWidget& parent, const QRect& twips) {
    auto* panel = new QFrame(&parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(twips);
    return panel;
}

QPushButton* MakeButton(QWidget& parent, const QString& caption, const QRect& twips) {
    auto* button = new QPushButton(caption, &parent);
    button->setGeometry(twips);
    return button;
}

QLabel* MakeLabel(QWidget& parent, const QString& text, const QRect& twips) {
    auto* label = new QLabel(&parent);
    // PlainText makes text with angle brackets or entities show exactly as written, rather than
    // letting Qt decide whether it looks like rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(twips);
    return label;
}

ResultLabel* MakeResultLabel(QWidget& parent, const QRect& twips, const QFont& font) {
    auto* label = new ResultLabel(parent, font);
    label->setGeometry(twips);
    return label;
}

QLineEdit* MakeTextBox(QWidget& parent, const QRect& twips, const QFont& font) {
    auto* box = new QLineEdit(&parent);
    box->setGeometry(twips);
    box->setFont(font);
    return box;
}

ValueLabel* MakeValueLabel(QWidget& parent, int index, const QRect& twips, const QColor& back,
                           const QColor& text) {
    auto* label = new ValueLabel(index, &parent);
    label->setGeometry(twips);
    // The Box style draws the border that marks a value label.
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackground(*label, back);
    SetTextColour(*label, text);
    return label;
}

QToolBar* MakeToolbar(QWidget& parent, int widthTwips, std::initializer_list<ToolbarButton> buttons,
                      std::function<void(int button)> clicked) {
    registerEditorIcons();
    auto* toolbar = new QToolBar(&parent);
    // The toolbar is 420 twips high at the parent's top left; only its width differs between
    // editors.
    toolbar->setGeometry(TwipsRect(0, 0, widthTwips, 420));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Buttons are numbered in the order given, starting at 1, so the second button in the list
    // reports 2.
    int number = 1;
    for (const ToolbarButton& button : buttons) {
        QAction* action = toolbar->addAction(QIcon(button.icon), button.text);
        QObject::connect(action, &QAction::triggered, toolbar,
                         [clicked, number] { clicked(number); });
        ++number;
    }
    return toolbar;
}

void SetBackground(QWidget& widget, const QColor& colour) {
    // Without auto-fill, a plain widget does not paint its Window colour. Base is set as well so
    // that entry boxes take the same colour.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget.setPalette(palette);
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    // WindowText colours labels and Text colours entry boxes, so one call serves either kind of
    // widget.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace quorinth
