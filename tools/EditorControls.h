#pragma once

// The controls the editors build alike: buttons, labels, boxes and value pairs placed in twips,
// and labels that show their text as plain text.

#include "platform/Twips.h"
#include "tools/ResultLabel.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;

namespace quorinth {

class ValueLabel;

// The value labels' light cyan.
inline const QColor LightCyan(128, 255, 255);

// The Arial font at the given point size.
inline QFont Arial(double points) {
    QFont font("Arial");
    font.setPointSizeF(points);
    return font;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

QFrame* MakePanel(QWidget& parent, const QRect& twips);
QPushButton* MakeButton(QWidget& parent, const QString& caption, const QRect& twips);
// A label showing its text as plain text, never as markup.
QLabel* MakeLabel(QWidget& parent, const QString& text, const QRect& twips);
// Where an editor shows a result (see ResultLabel).
ResultLabel* MakeResultLabel(QWidget& parent, const QRect& twips, const QFont& font);

QLineEdit* MakeTextBox(QWidget& parent, const QRect& twips, const QFont& font);
// A bordered value label in the given colours.
ValueLabel* MakeValueLabel(QWidget& parent, int index, const QRect& twips, const QColor& back,
                           const QColor& text = Qt::black);

// An editor's own toolbar across the top of its window: buttons numbered from 1, each a text and
// a picture of editor_icons.qrc (":/editor-icons/notes.svg").
struct ToolbarButton {
    QString text;
    QString icon;
};
QToolBar* MakeToolbar(QWidget& parent, int widthTwips, std::initializer_list<ToolbarButton> buttons,
                      std::function<void(int button)> clicked);

void SetBackground(QWidget& widget, const QColor& colour);
void SetTextColour(QWidget& widget, const QColor& colour);

} // namespace quorinth
