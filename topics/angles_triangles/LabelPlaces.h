#pragma once

// Labels of a figure kept apart, in size 8 on CurrentPicture in logical units: each stands at its
// own place where that is clear of the places taken before it, else at the first of the steps
// from there that is clear and inside the picture. Corners, tips or sides close together would
// otherwise print their labels over each other. Unlike FirstPlaceClearOfTexts, it keeps clear of
// the places it was given and took only, not of every text on the picture: a label's place is
// taken before it is printed, and the page's own lines of text do not move the figure's labels.

#include <QPoint>
#include <QRectF>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace quorinth {

class LabelPlaces {
public:
    // A line of the labels' font and a unit between lines: the step to the row above or below.
    static int Row();
    // The steps a row below, a row above, two rows below and two above.
    static std::array<QPoint, 4> RowSteps();

    // A place kept clear, such as a text printed at a fixed place.
    void reserve(QPoint at, const QString& text, bool bold);
    // Where the text is to stand, taken from now on: at where that is clear, else at moved by the
    // first step that gives a clear place, else at.
    QPoint take(QPoint at, const QString& text, bool bold, std::span<const QPoint> steps);

private:
    std::vector<QRectF> taken_;
};

} // namespace quorinth
