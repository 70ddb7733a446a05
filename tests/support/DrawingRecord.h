#pragma once

// Reading what the drawing routines left in a picture's record, for every test: the items of a
// kind, texts by their wording, at their logical positions or on a row, and stacked fractions, at
// the vertical stretch the picture was drawn with.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace quorinth {

// A circle or disc, or an arc or sector whose sweep (anticlockwise from its start to its end, a
// whole turn where the two are equal) falls short of a whole turn by less than 2 degrees: an arc
// from a mark's start of 1 degree round to an angle of 0 looks like a whole circle too.
inline bool RunsAWholeTurn(const DrawRecord& item) {
    if (item.kind == DrawKind::Circle) {
        return true;
    }
    if (item.kind != DrawKind::Arc && item.kind != DrawKind::Sector) {
        return false;
    }
    constexpr double Turn = 2 * std::numbers::pi;
    const double sweep = item.endAngle - item.startAngle;
    return (sweep <= 0 ? sweep + Turn : sweep) > Turn - 2 * std::numbers::pi / 180;
}

class DrawingRecord {
public:
    // The stretch of most topic pages.
    static constexpr float DefaultStretch = 1.28f;

    explicit DrawingRecord(const PictureBox& picture, float stretch = DefaultStretch)
        : picture_(&picture), stretch_(stretch) {}

    // The picture y of a logical y.
    double rowY(double y) const { return RoundHalfEven(y * stretch_); }

    std::vector<DrawRecord> of(DrawKind kind) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : picture_->record()) {
            if (item.kind == kind) {
                found.push_back(item);
            }
        }
        return found;
    }

    // The whole circles drawn in a colour number: circles and discs, and arcs and sectors that
    // run a whole turn (equal ends, or ends all but a turn apart).
    std::vector<DrawRecord> wholeCircles(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : picture_->record()) {
            if (item.colour == ColourFromNumber(colour) && RunsAWholeTurn(item)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // The lines drawn in a colour number, in the order drawn.
    std::vector<DrawRecord> lines(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& line : of(DrawKind::Line)) {
            if (line.colour == ColourFromNumber(colour)) {
                found.push_back(line);
            }
        }
        return found;
    }

    // The texts in the order drawn, as items and as their wording.
    std::vector<DrawRecord> textItems() const { return of(DrawKind::Text); }
    QStringList texts() const {
        QStringList found;
        for (const DrawRecord& item : textItems()) {
            found << item.text;
        }
        return found;
    }

    bool has(const QString& text) const { return texts().contains(text); }
    int count(const QString& text) const { return int(texts().count(text)); }

    // The first text reading exactly so, or null.
    const DrawRecord* find(const QString& text) const {
        for (const DrawRecord& item : picture_->record()) {
            if (item.kind == DrawKind::Text && item.text == text) {
                return &item;
            }
        }
        return nullptr;
    }

    // The first text reading exactly so; a test failure and an empty item when there is none.
    DrawRecord text(const QString& text) const {
        if (const DrawRecord* item = find(text)) {
            return *item;
        }
        ADD_FAILURE() << "no text \"" << text.toStdString() << "\"";
        return {};
    }

    // The texts at the picture y, in the order drawn.
    std::vector<DrawRecord> row(double pictureY) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : textItems()) {
            if (item.from.y() == pictureY) {
                found.push_back(item);
            }
        }
        return found;
    }

    // The texts drawn right after the first text reading label, at most count of them.
    std::vector<QString> textsAfter(const QString& label, int count) const {
        const QStringList all = texts();
        std::vector<QString> following;
        for (qsizetype index = all.indexOf(label) + 1;
             index > 0 && index < all.size() && int(following.size()) < count; ++index) {
            following.push_back(all[index]);
        }
        return following;
    }

    // The text printed with its top-left corner at the logical (x, y).
    testing::AssertionResult textAt(const QString& text, double x, double y) const {
        for (const DrawRecord& item : of(DrawKind::Text)) {
            if (item.text == text && item.from == QPointF(x, rowY(y))) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure()
               << "no \"" << text.toStdString() << "\" at (" << x << ", " << y
               << "); texts: " << texts().join(" | ").toStdString();
    }

    // The colour of the text printed with its top-left corner at the logical (x, y); a test
    // failure and an invalid colour when there is none.
    QColor colourAt(const QString& text, double x, double y) const {
        for (const DrawRecord& item : textItems()) {
            if (item.text == text && item.from == QPointF(x, rowY(y))) {
                return item.colour;
            }
        }
        ADD_FAILURE() << "no \"" << text.toStdString() << "\" at (" << x << ", " << y << ")";
        return {};
    }

    // The text printed on the row of the logical y, at or right of x.
    testing::AssertionResult textOnRow(const QString& text, double y, double fromX = 0) const {
        for (const DrawRecord& item : of(DrawKind::Text)) {
            if (item.text == text && item.from.y() == rowY(y) && item.from.x() >= fromX) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "no \"" << text.toStdString() << "\" on row " << y
                                           << "; texts: " << texts().join(" | ").toStdString();
    }

    // A stacked fraction printed at the logical y in the given size, its bar starting at or right
    // of fromX and before toX: the numerator above the bar, the denominator on it, both over the
    // bar's span. The bar lies at y + size − 1, or up to 2 units higher over a small denominator.
    testing::AssertionResult fraction(const QString& numerator, const QString& denominator,
                                      double y, int size, double fromX = 0,
                                      double toX = 701) const {
        const double barY = (y + size - 1) * stretch_;
        for (const DrawRecord& bar : of(DrawKind::Line)) {
            if (bar.from.y() > barY + 0.01 || bar.from.y() < barY - 2 * stretch_ - 0.01 ||
                bar.to.y() != bar.from.y() || bar.from.x() < fromX || bar.from.x() >= toX) {
                continue;
            }
            if (over(bar, numerator, barY - 30, barY - 5) &&
                over(bar, denominator, barY - 3, barY + 3)) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure()
               << "no fraction " << numerator.toStdString() << "/" << denominator.toStdString()
               << " on row " << y << " from x " << fromX
               << "; texts: " << texts().join(" | ").toStdString();
    }

private:
    bool over(const DrawRecord& bar, const QString& text, double top, double bottom) const {
        for (const DrawRecord& item : of(DrawKind::Text)) {
            if (item.text == text && item.from.y() >= top && item.from.y() <= bottom &&
                item.from.x() >= bar.from.x() && item.from.x() <= bar.to.x()) {
                return true;
            }
        }
        return false;
    }

    const PictureBox* picture_;
    float stretch_;
};

// Where a text of CurrentPicture ends, in logical units: its left edge plus its width in the font
// it was printed in, rounded as the text routines round it. The next piece of a row that starts
// "CX + gap" stands at TextEnd + gap.
inline double TextEnd(const DrawRecord& item) {
    SetTextFont(std::int16_t(item.fontSize - EnlargeLevel - 1), item.bold);
    return item.from.x() + RoundHalfEven(CurrentSurface().textWidth(item.text));
}

// The width of one blank in the font a text of CurrentPicture was printed in, rounded as the text
// routines round widths: the room a list leaves after an item's comma.
inline double BlankWidthAfter(const DrawRecord& item) {
    SetTextFont(std::int16_t(item.fontSize - EnlargeLevel - 1), item.bold);
    return RoundHalfEven(CurrentSurface().textWidth(" "));
}

// CurrentPicture in the font a text of it was printed in.
inline PictureBox& SurfaceInFontOf(const DrawRecord& item) {
    PictureBox& surface = CurrentSurface();
    surface.setFontName(item.fontName);
    surface.setFontSize(item.fontSize);
    surface.setFontBold(item.bold);
    surface.setFontItalic(item.italic);
    return surface;
}

// The box a text of CurrentPicture covers, in picture units: from its top-left corner, as wide as
// the text and as tall as a line of the font it was printed in.
inline QRectF TextPlace(const DrawRecord& item) {
    const PictureBox& surface = SurfaceInFontOf(item);
    return QRectF(item.from, QSizeF(surface.textWidth(item.text), surface.textHeight()));
}

// The box the letters of a part of a text of CurrentPicture cover, in picture units: the part
// standing after `before` in the text, in the font the text was printed in.
inline QRectF InkPlace(const DrawRecord& item, const QString& before, const QString& part) {
    const PictureBox& surface = SurfaceInFontOf(item);
    return surface.textInk(part).translated(item.from + QPointF(surface.textWidth(before), 0));
}

// The box an item of CurrentPicture covers, in picture units: between a line's or box's two
// points, around the part of a circle, arc or sector that is drawn (its centre too where a radius
// is drawn), a text's TextPlace, and a point's place.
inline QRectF ItemPlace(const DrawRecord& item) {
    switch (item.kind) {
    case DrawKind::Text:
        return TextPlace(item);
    case DrawKind::Line:
    case DrawKind::Box:
        return QRectF(item.from, item.to).normalized();
    case DrawKind::Point:
        return QRectF(item.from, item.from);
    case DrawKind::Circle:
    case DrawKind::Arc:
    case DrawKind::Sector:
        break;
    }
    constexpr double Quarter = std::numbers::pi / 2;
    const double start = item.kind == DrawKind::Circle ? 0 : item.startAngle;
    double sweep = item.kind == DrawKind::Circle ? 4 * Quarter : item.endAngle - start;
    if (sweep <= 0) {
        sweep += 4 * Quarter;
    }
    const auto onArc = [&item](double angle) {
        return item.from +
               QPointF(item.radiusX() * std::cos(angle), -item.radiusY() * std::sin(angle));
    };
    QPointF least = onArc(start);
    QPointF most = least;
    const auto take = [&least, &most](QPointF point) {
        least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
        most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
    };
    take(onArc(start + sweep));
    // The arc's furthest points left, right, up and down, where the sweep passes them.
    for (double angle = std::ceil(start / Quarter) * Quarter; angle < start + sweep;
         angle += Quarter) {
        take(onArc(angle));
    }
    if (item.kind == DrawKind::Sector || item.radiusToStart || item.radiusToEnd) {
        take(item.from);
    }
    return QRectF(least, most);
}

// Whether a line, or an arc taken a degree at a time with the radii a sector or arc draws to its
// ends, passes through a place: the drawn outline itself, not the box around it.
inline bool OutlineCrosses(const DrawRecord& stroke, const QRectF& place) {
    if (stroke.kind == DrawKind::Line) {
        return LineCrosses({stroke.from, stroke.to}, place);
    }
    double sweep = stroke.endAngle - stroke.startAngle;
    if (sweep <= 0) {
        sweep += 2 * std::numbers::pi;
    }
    const auto onArc = [&stroke](double angle) {
        return stroke.from +
               QPointF(stroke.radiusX() * std::cos(angle), -stroke.radiusY() * std::sin(angle));
    };
    const bool sector = stroke.kind == DrawKind::Sector;
    if ((sector || stroke.radiusToStart) &&
        LineCrosses({stroke.from, onArc(stroke.startAngle)}, place)) {
        return true;
    }
    if ((sector || stroke.radiusToEnd) &&
        LineCrosses({stroke.from, onArc(stroke.startAngle + sweep)}, place)) {
        return true;
    }
    const double step = std::numbers::pi / 180;
    for (double angle = stroke.startAngle; angle < stroke.startAngle + sweep; angle += step) {
        const double next = std::min(angle + step, stroke.startAngle + sweep);
        if (LineCrosses({onArc(angle), onArc(next)}, place)) {
            return true;
        }
    }
    return false;
}

// Two items of CurrentPicture that cover no common part of it (their ItemPlace boxes, a text's
// from its width in its font); the failure names both.
inline testing::AssertionResult ItemsApart(const DrawRecord& first, const DrawRecord& second) {
    const QRectF firstPlace = ItemPlace(first);
    const QRectF secondPlace = ItemPlace(second);
    if (!firstPlace.intersects(secondPlace)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "\"" << first.text.toStdString() << "\" at (" << firstPlace.left() << ", "
           << firstPlace.top() << ") to (" << firstPlace.right() << ", " << firstPlace.bottom()
           << ") meets \"" << second.text.toStdString() << "\" (kind " << int(second.kind)
           << ") at (" << secondPlace.left() << ", " << secondPlace.top() << ") to ("
           << secondPlace.right() << ", " << secondPlace.bottom() << ")";
}

// The item of CurrentPicture that comes nearest to an edge of it, and how far inside it stays:
// negative for one that reaches outside.
struct NearestToEdge {
    DrawRecord item;
    double room = 0;
};

inline NearestToEdge ItemNearestToEdge() {
    const PictureBox& surface = CurrentSurface();
    NearestToEdge nearest{.item = {},
                          .room = std::max(surface.scaleWidth(), surface.scaleHeight())};
    for (const DrawRecord& item : surface.record()) {
        const QRectF place = ItemPlace(item);
        const double room =
            std::min({place.left(), place.top(), surface.scaleWidth() - place.right(),
                      surface.scaleHeight() - place.bottom()});
        if (room < nearest.room) {
            nearest = {item, room};
        }
    }
    return nearest;
}

// The strokes of the first root sign among lines drawn in one colour, in the order drawn: its
// hook, its rising stroke (the first line that climbs to the right) and its top line.
struct RootSignStrokes {
    QLineF hook;
    QLineF rising;
    QLineF topLine;
};

inline std::optional<RootSignStrokes> FirstRootSign(const std::vector<DrawRecord>& lines) {
    for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
        const DrawRecord& line = lines[index];
        if (line.to.y() < line.from.y() && line.to.x() > line.from.x()) {
            const auto stroke = [&lines](std::size_t at) {
                return QLineF(lines[at].from, lines[at].to);
            };
            return RootSignStrokes{stroke(index - 1), stroke(index), stroke(index + 1)};
        }
    }
    return std::nullopt;
}

// An item of CurrentPicture by its kind, wording and the box it covers, for a failure message.
inline std::string Described(const DrawRecord& item) {
    const QRectF place = ItemPlace(item);
    return "item of kind " + std::to_string(int(item.kind)) + " \"" + item.text.toStdString() +
           "\" covering (" + std::to_string(place.left()) + ", " + std::to_string(place.top()) +
           ") to (" + std::to_string(place.right()) + ", " + std::to_string(place.bottom()) + ")";
}

// Measures texts of a surface as it shows them: a text's width in its own font at the surface's
// present size and scale, on a scratch surface alike, so the surface's drawing state stays as it
// is.
class TextMeasure {
public:
    explicit TextMeasure(const PictureBox& surface) {
        scratch_.resize(surface.size());
        scratch_.setScale(surface.scaleWidth(), surface.scaleHeight());
    }

    // Where the text ends on the right, in the surface's units.
    double right(const DrawRecord& text) {
        scratch_.setFontName(text.fontName);
        scratch_.setFontSize(text.fontSize);
        scratch_.setFontBold(text.bold);
        scratch_.setFontItalic(text.italic);
        return text.from.x() + scratch_.textWidth(text.text);
    }

private:
    PictureBox scratch_;
};

// The texts of a surface that end right of x, in its units, each described with where it ends.
inline std::vector<std::string> TextsEndingPast(const PictureBox& surface, double x) {
    TextMeasure measure(surface);
    std::vector<std::string> past;
    for (const DrawRecord& item : surface.record()) {
        if (item.kind == DrawKind::Text && measure.right(item) > x) {
            past.push_back(QStringLiteral("\"%1\" from %2 to %3")
                               .arg(item.text)
                               .arg(item.from.x())
                               .arg(measure.right(item))
                               .toStdString());
        }
    }
    return past;
}

} // namespace quorinth
