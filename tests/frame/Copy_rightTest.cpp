#include "frame/Copy_right.h"

#include <QFont>
#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::HasSubstr;

struct LabelDesign {
    int index;
    QRect pixels;
    double points;
    bool italic;
    QColor colour;
    Qt::Alignment alignment;
};

class Copy_rightTest : public testing::Test {
protected:
    ~Copy_rightTest() override {
        // Unloading here and then running the deletions queued with deleteLater means a box left
        // shown by one test does not carry into the next.
        box.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Copy_right box;
};

TEST_F(Copy_rightTest, ShowingItSwitchesTheFiveSecondTimerOnAndATickClosesItForGood) {
    box.show();
    ASSERT_TRUE(box.isVisible());
    EXPECT_TRUE(box.Timer1().isActive());
    EXPECT_EQ(box.Timer1().interval(), 5000);

    // Calling the slot directly plays the tick without waiting the five seconds.
    box.Timer1_Timer();
    EXPECT_FALSE(box.isLoaded());
    EXPECT_FALSE(box.Timer1().isActive());

    box.show(); // each showing loads the box again and restarts its timer
    EXPECT_TRUE(box.Timer1().isActive());
}

TEST_F(Copy_rightTest, IsABoxWithoutTitleBarOrCloseButtonOfItsDesignedSize) {
    box.show();
    const Qt::WindowFlags flags = box.window()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    // 553 by 403 pixels, with SSPanel1 filling it from the top-left corner.
    EXPECT_EQ(box.window()->size(), QSize(553, 403));
    EXPECT_EQ(box.SSPanel1()->geometry(), QRect(0, 0, 553, 403));
    EXPECT_EQ(box.window()->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(Copy_rightTest, LabelsAreRedWithTheirDesignedPlaceFontAndColour) {
    const QColor white(255, 255, 255);
    // Each row gives a label index, its geometry in pixels, point size, italic flag, text colour
    // and alignment, listed from top to bottom.
    const std::vector<LabelDesign> designs{
        {0, {8, 16, 537, 81}, 39.75, true, QColor(255, 255, 0), Qt::AlignCenter},
        {4, {16, 104, 177, 17}, 8.25, false, white, Qt::AlignLeft | Qt::AlignVCenter},
        {3, {16, 128, 521, 57}, 15.75, false, QColor(0, 255, 255), Qt::AlignCenter},
        {1, {24, 200, 513, 33}, 9.75, false, white, Qt::AlignCenter},
        {2, {16, 240, 521, 73}, 9.75, false, white, Qt::AlignCenter},
        {6, {64, 328, 425, 65}, 8.25, false, white, Qt::AlignCenter},
    };
    box.show();
    for (const LabelDesign& design : designs) {
        const QLabel* label = box.Label(design.index);
        ASSERT_NE(label, nullptr) << design.index;
        EXPECT_EQ(label->geometry(), design.pixels) << design.index;
        EXPECT_EQ(label->font().family(), "Comic Sans MS") << design.index;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), design.points) << design.index;
        EXPECT_EQ(label->font().italic(), design.italic) << design.index;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), design.colour) << design.index;
        // Every label has the same red background, whatever its text colour.
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0)) << design.index;
        EXPECT_EQ(label->alignment(), design.alignment) << design.index;
    }
    // Index 5 has no label, so the accessor gives null rather than another label.
    EXPECT_EQ(box.Label(5), nullptr);
}

TEST_F(Copy_rightTest, LoadingWritesTheNameDateTermsAndTheMakersThreeContactLines) {
    box.show();
    EXPECT_EQ(box.Label(0)->text(), "'Quorinth'");
    EXPECT_EQ(box.Label(4)->text(), "Published 05 Jan 07");
    EXPECT_EQ(box.Label(1)->text(), "");
    // Label 3 holds two lines, one newline between them, while label 1 is left empty.
    EXPECT_EQ(box.Label(3)->text().count('\n'), 1);
    EXPECT_FALSE(box.Label(2)->text().isEmpty());

    // The contact label must split into exactly three lines at its newlines.
    const QStringList contact = box.Label(6)->text().split('\n');
    ASSERT_EQ(contact.size(), 3);
    EXPECT_THAT(contact[0].toStdString(), HasSubstr("dalvoke"));
    EXPECT_THAT(contact[2].toStdString(), HasSubstr(".example"));
}

} // namespace
} // namespace quorinth
