#pragma once

// A test fixture for the text, fraction and figure routines: CurrentPicture is a 701 × 405 picture
// at one logical unit to the pixel, so positions follow from the fonts' own measured widths, and a
// second picture of the same scale measures texts without drawing.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "toolkit/SharedState.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {

class TextSurfaceTest : public testing::Test {
protected:
    TextSurfaceTest() {
        ResetSharedState();
        for (PictureBox* surface : {&picture, &ruler}) {
            surface->resize(701, 405);
            surface->setScale(701, 405);
        }
        CurrentPicture = &picture;
        DrawStretchY = 1.0f;
    }
    ~TextSurfaceTest() override { ResetSharedState(); }

    double width(const QString& text, double points, bool bold = false,
                 const QString& face = QStringLiteral("Comic Sans MS")) {
        ruler.setFontName(face);
        ruler.setFontSize(points);
        ruler.setFontBold(bold);
        return ruler.textWidth(text);
    }
    std::int16_t roundedWidth(const QString& text, double points, bool bold = false) {
        return ToInt16(width(text, points, bold));
    }
    double lineHeight(double points, bool bold = false) {
        ruler.setFontName(QStringLiteral("Comic Sans MS"));
        ruler.setFontSize(points);
        ruler.setFontBold(bold);
        return ruler.textHeight();
    }

    std::vector<DrawRecord> records(DrawKind kind) const {
        return DrawingRecord(picture, 1.0f).of(kind);
    }
    DrawRecord textRecord(const QString& text) const {
        return DrawingRecord(picture, 1.0f).text(text);
    }

    PictureBox picture;
    PictureBox ruler;
};

} // namespace quorinth
