#pragma once

// The body both Triangle Angles windows run on: random triangles with their interior and exterior
// angles, congruent triangles, a random quadrilateral, the angles of an octagon, a locus traced by
// an object the reader drags across the figure, and enlargement by a positive and a negative
// scale factor. The two windows differ only by the data of their Edition.

#include "frame/TopicWindow.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>

namespace quorinth {

class DragPicture;

class TriangleAnglesWindow : public TopicWindow {
    Q_OBJECT

public:
    // The pages, in contents order.
    enum Page {
        InteriorAnglesPage = 0,
        CongruentPage = 1,
        QuadrilateralPage = 2,
        ExteriorAnglesPage = 3,
        OctagonPage = 4,
        LocusPage = 5,
        EnlargementPage = 6,
        NegativeScalePage = 7,
    };

    // Clears the picture's tooltip, places the object picture and draws the page.
    bool results() override;
    // Page 5 with the object picture: the object moves to the drop's x; every page then redraws.
    void Picture1_DragDrop(QWidget* source, float x, float y) override;

    // A line of the given length from (x, y) at the angle in degrees (90 straight up, 270
    // straight down), its label in bold beside its end.
    static void DrawRay(std::int16_t x, std::int16_t y, float length, std::int16_t angle,
                        std::int32_t colour, const QString& label);

    // The object picture of page 5; null while the window is not loaded.
    DragPicture* Picture2() const;

    std::int16_t OctagonSize = 100; // page 4: centre to vertex, 50 to 200
    float ObjectX = 300;            // page 5: the object's left x after the last drop
    float ObjectTop = 85;           // page 5: the object's top at set-up
    std::int16_t ScaleFactor = 3;   // pages 6 and 7: 1 to 5

    // What sets one Triangle Angles window apart from the other.
    struct Edition {
        QString name;
        std::optional<std::int16_t> slot; // for a window no contents chapter serves
        std::array<std::array<QString, 4>, 8> notes;
        int workingHeight;       // Calcbox on pages 0, 2, 4 and 7, in pixels (page 3: 167)
        int internalX;           // page 3: the x of "Internal."
        bool drawerPlacesObject; // page 5's drawer puts the object at objectTopAtDrawing
        float objectTopAtDrawing;
        bool locusPointsFilled;  // page 5: A and B as circles in the picture's fill, not dots
        int travelY;             // page 5: the y of "Direction of travel << >>"
        bool imageSizesFromLeft; // page 6: the image's sizes start at their x, not end there
        QString distanceUnit;    // page 7: after the distances d1 and d2
        std::int32_t constructionColour; // pages 6 and 7: the dotted lines from object to image
        QString octagonSidesProduct;     // page 4: the working's first line after "135°"
    };

protected:
    explicit TriangleAnglesWindow(const Edition& edition);

    void triggerClicked(int page, int index) override;
    // Makes the object picture inside Picture1, hidden.
    void prepareOnLoad() override;

private:
    static Design designOf(TriangleAnglesWindow& window, const Edition& edition);

    void setDefaults() override;
    // Puts the object picture at its logical place on Picture1, whatever the picture's scale.
    void placeObject();
    void showObject(float left, float top);

    // Pages 0 to 3: a new random figure at every drawing.
    void DrawInteriorAngles();
    void DrawCongruentTriangles();
    void DrawQuadrilateralAngles();
    void DrawExteriorAngles();
    // Pages 4 to 7.
    void DrawOctagonAngles();
    void DrawLocus();
    void DrawEnlargement();
    void DrawNegativeScaleFactor();

    Edition edition_;
    QPointer<DragPicture> object_;
    float objectLeft_ = 45; // the object picture's place, in Picture1's logical units
    float objectTop_ = 85;
};

} // namespace quorinth
