#include "toolkit/PageText.h"

#include "toolkit/TextSurfaceFixture.h"

#include <QStringList>

namespace quorinth {
namespace {

using PageTextTest = TextSurfaceTest;

// The count of lines is the count PrintFittedPieces prints: one where the pieces fit, at a
// smaller size if need be, else as many as the wrap breaks them into.
TEST_F(PageTextTest, FittedLineCountIsTheLinesTheFittedPiecesArePrintedOn) {
    const LineWrap wrap{.size = SmallestFittedSize, .step = 11};
    const QStringList cases[] = {
        {"=", "7", "× 7", "× 7"},
        QStringList(12, "× 12345"),
        QStringList(27, "× 1000000000000000"),
    };
    for (const QStringList& pieces : cases) {
        SCOPED_TRACE(pieces.join(' ').toStdString());
        picture.cls();
        const int lines = FittedLineCount(150, pieces, 10, true, PictureTextLimit(), wrap);
        PrintFittedPieces(150, 160, pieces, 0, 10, true, PictureTextLimit(), wrap);
        EXPECT_EQ(int(records(DrawKind::Text).size()), lines);
    }
    EXPECT_GT(FittedLineCount(150, cases[2], 10, true, PictureTextLimit(), wrap), 2);
}

} // namespace
} // namespace quorinth
