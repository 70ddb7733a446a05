/*
 * Shows an editor's result in a framed white label so that it reads whole, while result_ keeps the
 * full text. showResult tries the text in font_, then in a smaller size chosen through
 * FittingSize, then through WithFewerFigures with fewer and fewer figures. Every try is measured
 * by fits against textRoom, the width inside the frame.
 */
#include "tools/ResultLabel.h"

#include "toolkit/PageText.h"
#include "tools/EditorControls.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

namespace quorinth {

ResultLabel::ResultLabel(QWidget& parent, const QFont& font) : QLabel(&parent), font_(font) {
    setTextFormat(Qt::PlainText);
    setFont(font);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackground(*this, Qt::white);
}

void ResultLabel::showResult(const QString& result) {
    result_ = result;
    // FittingSize gets font_'s point size, the room, and a width measure for each size; its answer
    // is used only where the result does not fit in font_.
    const int size = FittingSize(int(font_.pointSizeF()), textRoom(),
                                 [&](int points) { return lineWidth(result, fontOfSize(points)); });
    QFont shownFont = fits(result, font_) ? font_ : fontOfSize(size);
    QString shown = result;
    // Each try shortens the full result, not the previous try. The loop stops at the first text
    // that fits, or after one figure.
    for (int figures = MostFigures - 1; !fits(shown, shownFont) && figures > 0; --figures) {
        shown = WithFewerFigures(result, figures);
    }
    setFont(shownFont);
    setText(shown);
}

int ResultLabel::textRoom() const {
    return contentsRect().width() - 2 * margin();
}

// A bordered label without an indent of its own sets its text half an "x" in from the left; the
// text keeps as much room from the right border, so its last figure never touches it.
int ResultLabel::lineWidth(const QString& text, const QFont& font) const {
    const QFontMetrics metrics(font);
    // A negative indent on a framed label stands for half an x advance less the margin; doubling
    // the indent counts that gap on both sides.
    const int indent = this->indent() >= 0 || frameWidth() == 0
                           ? this->indent()
                           : metrics.horizontalAdvance(u'x') / 2 - margin();
    return 2 * std::max(indent, 0) + metrics.horizontalAdvance(text);
}

bool ResultLabel::fits(const QString& text, const QFont& font) const {
    return lineWidth(text, font) <= textRoom();
}

QFont ResultLabel::fontOfSize(int points) const {
    QFont font = font_;
    font.setPointSize(points);
    return font;
}

QString WithFewerFigures(const QString& text, int figures) {
    static const QRegularExpression Number(R"(-?(\d+\.?\d*|\.\d+)(E[+-]?\d+)?)");
    const QRegularExpressionMatch number = Number.match(text);
    if (!number.hasMatch()) {
        return text;
    }
    // A precision of figures - 1 digits after the point gives that many significant figures: 4
    // turns 1180591620717411303424 into 1.181E+21, and the regex below turns 1.500E+03 into
    // 1.5E+03.
    QString exponentForm = QString::number(number.captured().toDouble(), 'E', figures - 1);
    static const QRegularExpression TrailingZeros(R"(\.?0+E)");
    exponentForm.replace(TrailingZeros, "E");
    return text.left(number.capturedStart()) + exponentForm + text.mid(number.capturedEnd());
}

} // namespace quorinth
