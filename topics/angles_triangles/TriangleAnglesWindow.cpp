/*
 * Builds the eight-page design of the Triangle Angles window and keeps the state its pages share:
 * the octagon size, the scale factor and the draggable aeroplane picture of the locus page.
 * prepareOnLoad makes the picture inside Picture1 and hides it, and the locus page's defaults hook
 * shows it at its set-up place. A drop on Picture1 moves it along x. Every results call re-places
 * it in Picture1's logical units before the base class redraws the page.
 */
#include "topics/angles_triangles/TriangleAnglesWindow.h"

#include "platform/DragPicture.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/core/Numeric.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>

namespace quorinth {

namespace {

// The two masks differ only by MaskCalc, so pages given WithoutWorking (congruent, locus,
// enlargement) get no Calc button.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
constexpr std::int32_t WithoutWorking = MaskPrint | MaskCopy | MaskNotes;
// 495 twips is converted to pixels in prepareOnLoad for the square picture; ObjectSetUpLeft is the
// logical x at which the locus page's defaults show it.
constexpr int ObjectSizeTwips = 495;
constexpr float ObjectSetUpLeft = 45;

const QString NewAngles = "New Angles";
const QString Maximise = "Maximise";
const QString Minimise = "Minimise";
const QString ScaleUp = "Scale UP";
const QString ScaleDown = "Scale DOWN";
const QString LocusTip = "Drag the object in the direction of travel.";

// The object of the locus page: a small aeroplane, seen from above, flying right.
QPixmap AeroplaneIcon(int size) {
    QPixmap icon(size, size);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below are laid out on a 32 by 32 grid; this scale makes them fill a picture of
    // any requested size.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRoundedRect(QRectF(3, 14, 27, 4), 2, 2);                   // fuselage
    painter.drawPolygon(QPolygonF({{14, 15}, {20, 15}, {12, 3}, {9, 3}})); // wings
    painter.drawPolygon(QPolygonF({{14, 17}, {20, 17}, {12, 29}, {9, 29}}));
    painter.drawPolygon(QPolygonF({{3, 15}, {6, 15}, {3, 9}, {1, 9}})); // tail
    painter.drawPolygon(QPolygonF({{3, 17}, {6, 17}, {3, 23}, {1, 23}}));
    return icon;
}

} // namespace

TriangleAnglesWindow::TriangleAnglesWindow(const Edition& edition)
    : TopicWindow(designOf(*this, edition)), edition_(edition) {}

// The lambdas capture the window by reference and run later. The function reads the edition
// parameter rather than edition_, because it runs in the base initializer before edition_ is set.
TopicWindow::Design TriangleAnglesWindow::designOf(TriangleAnglesWindow& window,
                                                   const Edition& edition) {
    const QStringList triggers = {NewAngles};
    const QStringList scaling = {ScaleUp, ScaleDown};
    return {.name = edition.name,
            .title = "TRIANGLE ANGLES",
            .slot = edition.slot,
            .stretch = 1.0f,
            .valuePairs = 0,
            .drawsWorking = true,
            .pages = {
                {.title = "Triangle Interior Angles.",
                 .draw = [&window] { window.DrawInteriorAngles(); },
                 .notes = edition.notes[InteriorAnglesPage],
                 .toolbar = WithWorking,
                 .actions = triggers},
                {.title = "Congruent Triangles.",
                 .draw = [&window] { window.DrawCongruentTriangles(); },
                 .notes = edition.notes[CongruentPage],
                 .toolbar = WithoutWorking,
                 .actions = triggers},
                {.title = "Quadrilateral Interior Angles.",
                 .draw = [&window] { window.DrawQuadrilateralAngles(); },
                 .notes = edition.notes[QuadrilateralPage],
                 .toolbar = WithWorking,
                 .actions = triggers},
                {.title = "Exterior Angles.",
                 .draw = [&window] { window.DrawExteriorAngles(); },
                 .notes = edition.notes[ExteriorAnglesPage],
                 .toolbar = WithWorking,
                 .actions = triggers},
                {.title = "Octagonal Angles.",
                 .draw = [&window] { window.DrawOctagonAngles(); },
                 .notes = edition.notes[OctagonPage],
                 .toolbar = WithWorking,
                 .actions = QStringList{Maximise, Minimise}},
                {.title = "Locus or Loci.",
                 .draw = [&window] { window.DrawLocus(); },
                 .notes = edition.notes[LocusPage],
                 .toolbar = WithoutWorking,
                 .actions = QStringList(),
                 .defaults = [&window] { window.showObject(ObjectSetUpLeft, window.ObjectTop); }},
                {.title = "Enlargement.",
                 .draw = [&window] { window.DrawEnlargement(); },
                 .notes = edition.notes[EnlargementPage],
                 .toolbar = WithoutWorking,
                 .actions = scaling},
                {.title = "Negative Scale Factor.",
                 .draw = [&window] { window.DrawNegativeScaleFactor(); },
                 .notes = edition.notes[NegativeScalePage],
                 .toolbar = WithWorking,
                 .actions = scaling,
                 .offsetX = 75},
            }};
}

// Only the picture is hidden here; its place in objectLeft_ and objectTop_ is kept until
// showObject or a drop changes it.
void TriangleAnglesWindow::setDefaults() {
    OctagonSize = 100;
    ObjectX = 300;
    ObjectTop = 85;
    ScaleFactor = 3;
    if (object_) {
        object_->hide();
    }
}

void TriangleAnglesWindow::triggerClicked(int page, int index) {
    CurrentForm = this;
    // Index 0 (New Angles, Maximise, Scale UP) steps +1, index 1 steps -1, and any other index
    // leaves the values alone. On pages 0 to 3 neither branch applies, so the click only redraws.
    const int step = index == 0 ? 1 : index == 1 ? -1 : 0;
    if (page == OctagonPage) {
        // The octagon size moves in tens, clamped to 50..200; for example, Maximise at 200 stays
        // at 200.
        OctagonSize = std::int16_t(std::clamp(OctagonSize + 10 * step, 50, 200));
    } else if (page == EnlargementPage || page == NegativeScalePage) {
        ScaleFactor = std::int16_t(std::clamp(ScaleFactor + step, 1, 5));
    }
    results();
}

void TriangleAnglesWindow::prepareOnLoad() {
    // The callback turns the drop point from pixels into Picture1's logical units, the same units
    // placeObject multiplies back into pixels.
    object_ = new DragPicture(*Picture1(), [this](DragPicture& source, QPointF point) {
        PictureBox* picture = Picture1();
        Picture1_DragDrop(&source, float(point.x() / picture->pixelsPerUnitX()),
                          float(point.y() / picture->pixelsPerUnitY()));
    });
    const int size = TwipsToPixels(ObjectSizeTwips);
    object_->resize(size, size);
    object_->setPixmap(AeroplaneIcon(size));
    object_->setStyleSheet("background: white; border: none;");
    object_->hide();
}

DragPicture* TriangleAnglesWindow::Picture2() const {
    return loadedControl(object_);
}

void TriangleAnglesWindow::showObject(float left, float top) {
    // The place is stored even while no picture exists, so a later placeObject uses it.
    objectLeft_ = left;
    objectTop_ = top;
    if (object_) {
        placeObject();
        object_->show();
    }
}

void TriangleAnglesWindow::placeObject() {
    PictureBox* picture = Picture1();
    if (!object_ || !picture) {
        return;
    }
    // The values are rounded half to even. For example, 45 units at 1.5 pixels per unit is 67.5,
    // which moves the picture to pixel 68.
    object_->move(int(RoundHalfEven(objectLeft_ * picture->pixelsPerUnitX())),
                  int(RoundHalfEven(objectTop_ * picture->pixelsPerUnitY())));
}

bool TriangleAnglesWindow::results() {
    if (PictureBox* picture = Picture1()) {
        // The tooltip is cleared on every redraw; the picture is placed before the base class
        // draws so it follows any change of Picture1's scale.
        picture->setToolTip(QString());
    }
    placeObject();
    return TopicWindow::results();
}

// The drop's y is ignored: the object only slides along x and keeps objectTop_. Drops from other
// sources, or on other pages, only redraw.
void TriangleAnglesWindow::Picture1_DragDrop(QWidget* source, float x, float) {
    if (page() == LocusPage && source && source == object_) {
        ObjectX = x;
        objectLeft_ = x;
        placeObject();
    }
    results();
}

} // namespace quorinth
