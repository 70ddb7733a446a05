#pragma once

// The on-screen keypad of the equation, graph and algebra editors: one family of keys Digits(i)
// with which an expression is built by mouse clicks alone. A key's index decides what it does;
// most keys add their caption to the working text KeypadText. The three windows differ in their
// keys, in where the working text shows and in how it reaches an expression: the window gives
// the keypad its edit box and the hooks below.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

class QLineEdit;
class QPushButton;
class QWidget;

namespace quorinth {

enum class KeypadWindow { Equation, Graph, Algebra };

// What a window adds to the keys' common behaviour.
struct KeypadHooks {
    // Before any key acts (the graph editor enables its commit button; the algebra editor also
    // colours the rows).
    std::function<void()> beforeKey = {};
    // After a key that shows the working text (the editors' Label6).
    std::function<void()> afterShow = {};
    // After Clear (the equation editor empties its expression and result).
    std::function<void()> cleared = {};
    // Graph editor, "Edit 1." to "Edit 3.": the text of expression box n (0 to 2).
    std::function<QString(int n)> expressionText = {};
    // Graph editor: the commit button's caption after "Edit N.".
    std::function<void(const QString& caption)> commitCaption = {};
};

class ExpressionKeypad : public QObject {
    Q_OBJECT

public:
    ExpressionKeypad(KeypadWindow window, KeypadHooks hooks);

    // The key's caption in this window, empty when the window has no key of that index.
    static QString KeyCaption(KeypadWindow window, int index);

    // Builds the keys as children of frame in the window's rows, the first row at top (twips
    // inside the frame), and places the commit button (Enter, MoveTo) at its place among them.
    // The edit box shows the working text. Called at every loading of the window.
    void createKeys(QWidget& frame, int topTwips, QPushButton& commit, QLineEdit& editBox);
    QPushButton* Digits(int index) const;

    // The keypad state as at loading.
    void reset();

    // A click on Digits(index).
    void Digits_Click(int index);

    QString KeypadText;
    std::int16_t ExponentPending = 0;
    std::int16_t KeypadTarget = 0;
    QString KeypadClip;

private:
    void insert(const QString& text);
    void showWorkingText();
    void cut();
    void paste(const QString& text);
    void copy();

    KeypadWindow window_;
    KeypadHooks hooks_;
    QPointer<QLineEdit> editBox_;
    std::map<int, QPointer<QPushButton>> keys_;
};

} // namespace quorinth
