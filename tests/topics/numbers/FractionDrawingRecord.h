#pragma once

// Reading what the Fractions window's drawing routines left in a picture's record: texts at their
// logical positions and stacked fractions on their rows, at the window's vertical stretch.

#include "platform/PictureBox.h"
#include "toolkit/Numeric.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {

class FractionDrawingRecord {
public:
    static constexpr float Stretch = 1.28f;

    explicit FractionDrawingRecord(const PictureBox& picture) : picture_(&picture) {}

    // The picture y of a logical y.
    static double rowY(double y) { return RoundHalfEven(y * Stretch); }

    std::vector<DrawRecord> of(DrawKind kind) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : picture_->record()) {
            if (item.kind == kind) {
                found.push_back(item);
            }
        }
        return found;
    }

    QStringList texts() const {
        QStringList found;
        for (const DrawRecord& item : of(DrawKind::Text)) {
            found << item.text;
        }
        return found;
    }

    bool has(const QString& text) const { return texts().contains(text); }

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
    // bar's span.
    testing::AssertionResult fraction(const QString& numerator, const QString& denominator,
                                      double y, int size, double fromX = 0,
                                      double toX = 701) const {
        const double barY = (y + size - 1) * Stretch;
        for (const DrawRecord& bar : of(DrawKind::Line)) {
            if (std::abs(bar.from.y() - barY) > 0.01 || bar.to.y() != bar.from.y() ||
                bar.from.x() < fromX || bar.from.x() >= toX) {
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
};

} // namespace quorinth
