/*
 * Interprets draw strings. DrawCommands normalises the text, then a DrawStringRun walks it one
 * character at a time, keeping the pen point in picture units, the scale and the draw and move
 * switches. Direction letters and 'm' read their numbers with NumberAt and go through move, which
 * draws a line, advances the pen, or both, as the switches say. Afterwards the picture's current y
 * is set from the pen, and the pen style, width and colour are reset.
 */
#include "toolkit/DrawCommands.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace quorinth {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number at the start of text[from...]: an optional sign, then digits with at most one point.
// 0 when there is none; an infinity when it is too large for a double.
float NumberAt(const QString& text, qsizetype from) {
    QString number;
    qsizetype i = from;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        number += text[i++];
    }
    bool hasPoint = false;
    bool hasDigit = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            hasDigit = true;
        } else if (text[i] == u'.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
        number += text[i];
    }
    // A bare sign or no digits gives 0, so a lone "u" moves by nothing.
    if (!hasDigit) {
        return 0;
    }
    if (number.endsWith(u'.')) {
        number.chop(1);
    }
    bool ok = false;
    // The C locale reads '.' as the decimal point whatever the user's locale is.
    const double value = QLocale::c().toDouble(number, &ok);
    // A value beyond float range becomes a signed infinity, which move later rejects with
    // NumberOverflow.
    if (!ok || std::abs(value) > std::numeric_limits<float>::max()) {
        return number.startsWith(u'-') ? -std::numeric_limits<float>::infinity()
                                       : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// The moves by one length: right and down are positive.
struct Direction {
    char16_t letter;
    float x;
    float y;
};

// Each letter is a unit step, so a diagonal moves v on both axes: "e5" goes 5 right and 5 up, not
// 5 along the slant.
constexpr Direction Directions[] = {
    {u'u', 0, -1}, {u'd', 0, 1}, {u'l', -1, 0}, {u'r', 1, 0},
    {u'e', 1, -1}, {u'f', 1, 1}, {u'g', -1, 1}, {u'h', -1, -1},
};

const Direction* FindDirection(char16_t letter) {
    for (const Direction& direction : Directions) {
        if (direction.letter == letter) {
            return &direction;
        }
    }
    return nullptr;
}

// One call's interpreter: the pen point in picture units, the scale and the two prefix switches.
class DrawStringRun {
public:
    // The start point is mapped as PicturePoint maps it: x is shifted by DrawOffsetX and y is
    // multiplied by DrawStretchY.
    DrawStringRun(PictureBox& surface, float x, float y)
        : surface_(surface), penX_(x + DrawOffsetX), penY_(y * DrawStretchY) {}

    void run(const QString& text) {
        // Every index is tried as a command, so the digits of an argument are read again here and
        // fall through to the default case.
        for (qsizetype i = 0; i < text.size(); ++i) {
            command(text, i);
        }
    }

    float penY() const { return penY_; }

private:
    void command(const QString& text, qsizetype at) {
        const auto value = [&] { return NumberAt(text, at + 1); };
        const char16_t letter = text[at].unicode();
        if (const Direction* direction = FindDirection(letter)) {
            const float length = value() * static_cast<float>(scale_);
            // Only the vertical part is stretched; with scale 3 and stretch 2, "d4" moves 0 across
            // and 24 down in picture units.
            move(length * direction->x, length * direction->y * DrawStretchY);
            return;
        }
        switch (letter) {
        // A blank ends a b or n prefix by turning both switches back on; the blanks that
        // DrawCommands adds make each run start and end with both on.
        case u' ':
            drawing_ = true;
            moving_ = true;
            break;
        case u'b':
            drawing_ = false;
            break;
        case u'n':
            moving_ = false;
            break;
        case u'c':
            SetPenColour(ToInt32(value()));
            break;
        case u'w':
            surface_.setDrawWidth(ToInt16(value()));
            break;
        case u'y':
            surface_.setDrawStyle(ToInt16(value()));
            break;
        case u's':
            // The scale applies to later moves only, and "s0" makes every later move zero length.
            scale_ = ToInt32(value());
            break;
        case u'm':
            relativeMove(text, at);
            break;
        default:
            break; // digits, signs, points, commas and other letters do nothing
        }
    }

    void relativeMove(const QString& text, qsizetype at) {
        // The comma is searched for anywhere after the 'm', so the second number is whatever
        // follows the next comma.
        const qsizetype comma = text.indexOf(u',', at + 1);
        if (comma < 0) {
            throw StatementFailed("a relative move in a draw string needs a comma");
        }
        const auto scale = static_cast<float>(scale_);
        move(NumberAt(text, at + 1) * scale, NumberAt(text, comma + 1) * scale * DrawStretchY);
    }

    void move(float dx, float dy) {
        // This check runs before drawing, so an infinite length leaves no line behind.
        if (!std::isfinite(dx) || !std::isfinite(dy)) {
            throw NumberOverflow();
        }
        if (drawing_) {
            // With moving off, a line is drawn but the pen stays put, so several strokes can fan
            // out from one point.
            surface_.line(penX_, penY_, penX_ + dx, penY_ + dy);
        }
        if (moving_) {
            penX_ += dx;
            penY_ += dy;
        }
    }

    PictureBox& surface_;
    float penX_;
    float penY_;
    std::int32_t scale_ = 1;
    bool drawing_ = true;
    bool moving_ = true;
};

} // namespace

void DrawCommands(float x, float y, const QString& commands) {
    PictureBox& surface = CurrentSurface();
    DrawStringRun pen(surface, x, y);
    // The string is trimmed, lowercased and padded with blanks, so case does not matter and the
    // switches begin and end on.
    pen.run(" " + commands.trimmed().toLower() + " ");
    if (DrawStretchY == 0) {
        throw StatementFailed("the vertical stretch is 0");
    }
    // The pen's y is turned back into logical units; x is left where the surface's last line put
    // it.
    surface.setCurrentY(pen.penY() / DrawStretchY);
    surface.setDrawStyle(SolidLine);
    surface.setDrawWidth(1);
    surface.setForeColor(Qt::black);
}

QString NumText(std::int32_t n) {
    return QString::number(n);
}

} // namespace quorinth
