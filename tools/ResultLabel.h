#pragma once

// A result an editor shows in a box, read whole whatever its length.

#include <QFont>
#include <QLabel>
#include <QString>

namespace quorinth {

// Where an editor shows a result: a white label with a border whose text always reads whole. It
// shows a text in its own font where the text fits the box, else in the largest smaller size down
// to the smallest a page text is fitted in, and where it fits in none, a number in it with as many
// figures as fit there and its exponent: 2^70 reads 1.18059162071741E+21 in a smaller font or
// 1.180592E+21, never 1.1805916207174. What the editor worked out stays its result, whatever
// shows.
class ResultLabel : public QLabel {
public:
    ResultLabel(QWidget& parent, const QFont& font);

    void showResult(const QString& result);
    const QString& result() const { return result_; }

private:
    // The most figures a double's text holds.
    static constexpr int MostFigures = 15;

    // The width inside the box's border, and the width a text takes there with its blanks.
    int textRoom() const;
    int lineWidth(const QString& text, const QFont& font) const;
    bool fits(const QString& text, const QFont& font) const;
    QFont fontOfSize(int points) const;

    QFont font_;
    QString result_;
};

// The text with its first number written in exponent form to the given significant figures,
// trailing zeros of the mantissa dropped (" = 1180591620717411303424.00" to 4 figures reads
// " = 1.181E+21"); a text without a number as it stands.
QString WithFewerFigures(const QString& text, int figures);

} // namespace quorinth
