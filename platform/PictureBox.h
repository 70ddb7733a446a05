#pragma once

// The retained drawing surface of the topic windows, the hidden working surface, the chart legend
// strip and the printing scratch picture.
//
// The surface works in its own units: pixels until a logical scale is set, then a fixed logical
// width and height over whatever pixel size the widget has. Everything drawn is kept as a display
// list in those units, so the drawing survives resizing and replays sharply onto the screen, an
// image or a printer through one paint routine. The same list is the record tests read.
//
// On screen the surface keeps the pixels of its last rendering at the widget's size and device
// pixel ratio: an expose paints those pixels, and only a change of the drawing, the size, the
// scale or the back colour renders the list again. That rendering composes each run of items
// thinner than a device pixel as the antialiasing painter would, but from the last item back, so
// a pixel that later items have covered is not visited again and a figure of many thousand such
// items costs about what it shows. Images and printing replay the whole list as vectors.
//
// Like the picture controls the program was designed for, the surface keeps a drawing state (pen
// colour, width and line style, fill style and colour, font, current position) that each operation
// uses and some operations move. A value the surface refuses throws StatementFailed.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace quorinth {

// Line styles; 5 draws nothing visible and 6 is solid drawn inside a figure's outline.
enum LineStyle : int {
    SolidLine = 0,
    DashLine = 1,
    DotLine = 2,
    DashDotLine = 3,
    DashDotDotLine = 4,
    InvisibleLine = 5,
    InsideSolidLine = 6,
};

// Fill styles by their numbers: solid, none, and the hatches, drawn in the fill colour over what
// lies beneath.
enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    UpwardDiagonal = 4, // lines rising from left to right
    DiagonalCross = 7,  // lines rising and falling, crossing
};

// How the pen combines with what is already drawn: the copy pen paints over it; the not-xor pen
// paints the inverse of the pen colour combined by exclusive or with it, so that drawing over a
// figure marks it while its lines and texts stay readable.
enum DrawMode : int {
    NotXorPen = 10,
    CopyPen = 13,
};

enum class DrawKind {
    Line,   // from -> to
    Box,    // corners from and to; filled with fill when it has one
    Circle, // the whole circle or ellipse about from
    Arc,    // the arc about from, with a radius to an end where the flags say so
    Sector, // the arc closed by both radii; filled with fill when it has one
    Point,  // at from, penWidth pixels across
    Text,   // text with its top-left corner at from
};

// One drawn item, in the surface's units at the time it was drawn.
struct DrawRecord {
    DrawKind kind = DrawKind::Line;
    QPointF from;
    QPointF to;
    QColor colour;
    int penWidth = 1; // pixels
    int lineStyle = SolidLine;
    std::optional<QColor> fill;             // empty: not filled
    FillStyle fillStyle = FillStyle::Solid; // how fill is laid: solid or a hatch
    // Circles, arcs and sectors: the radius in horizontal units, the aspect (vertical over
    // horizontal radius) and the angles in radians, anticlockwise from 3 o'clock on screen.
    double radius = 0;
    double aspect = 1;
    double startAngle = 0;
    double endAngle = 0;
    bool radiusToStart = false;
    bool radiusToEnd = false;
    // Texts.
    QString text;
    QString fontName;
    double fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int drawMode = CopyPen;

    // The horizontal and vertical radii of a circle, arc or sector, both in horizontal units.
    double radiusX() const { return aspect < 1 ? radius : radius / aspect; }
    double radiusY() const { return aspect < 1 ? radius * aspect : radius; }
};

// A system colour (Windows numbering, 0 to 24; 15 is the button face) from the application's
// palette. Any other index throws StatementFailed.
QColor SystemColour(int index);
constexpr int ButtonFaceColourIndex = 15;

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // True while the surface at this address exists: a reference kept past its window's closing
    // can be told from a live one instead of being drawn through.
    static bool exists(const PictureBox* picture);

    // Scale. setScale fixes a logical width and height that stay when the widget is resized.
    // setScaleHeight and setScaleWidth change one side; on a surface still in pixels the other side
    // is fixed at its present pixel count. setPixelScale goes back to one unit per pixel.
    void setScale(double width, double height);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    void setPixelScale();
    bool isPixelScale() const { return !logicalSize_; }
    double scaleWidth() const;
    double scaleHeight() const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    void setBackColor(const QColor& colour);
    QColor backColor() const { return backColour_; }

    // The picture the surface shows on its back colour, under the drawing: an image placed unscaled
    // at the top-left corner, cut off where the surface ends. Clearing the drawing keeps it; a null
    // image removes it.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Drawing state.
    void setForeColor(const QColor& colour) { foreColour_ = colour; }
    QColor foreColor() const { return foreColour_; }
    void setDrawWidth(int pixels); // below 1 is refused
    int drawWidth() const { return drawWidth_; }
    void setDrawStyle(int style); // LineStyle 0 to 6; anything else is refused
    int drawStyle() const { return drawStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    int drawMode() const { return drawMode_; }
    void setDrawMode(int mode); // NotXorPen or CopyPen; anything else is refused
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillColor(const QColor& colour) { fillColour_ = colour; }
    QColor fillColor() const { return fillColour_; }

    void setCurrentX(double x) { current_.setX(x); }
    void setCurrentY(double y) { current_.setY(y); }
    double currentX() const { return current_.x(); }
    double currentY() const { return current_.y(); }

    void setFontName(const QString& name) { font_.setFamily(name); }
    void setFontSize(double points) { font_.setPointSizeF(points); }
    void setFontBold(bool bold) { font_.setBold(bold); }
    void setFontItalic(bool italic) { font_.setItalic(italic); }
    void setFontUnderline(bool underline) { font_.setUnderline(underline); }
    QString fontName() const { return font_.family(); }
    double fontSize() const { return font_.pointSizeF(); }
    bool fontBold() const { return font_.bold(); }
    bool fontItalic() const { return font_.italic(); }
    bool fontUnderline() const { return font_.underline(); }

    // Drawing. A colour argument that is left out means the pen colour. Lines and boxes leave the
    // current position at their end point, circles and arcs at their centre, points at the point.
    void cls(); // forgets the drawing and puts the current position at the origin
    void line(double x1, double y1, double x2, double y2,
              std::optional<QColor> colour = std::nullopt);
    void lineTo(double x, double y, std::optional<QColor> colour = std::nullopt);
    void lineBy(double dx, double dy, std::optional<QColor> colour = std::nullopt);
    // The outline in the pen's width and style, its inside filled by the fill style and colour.
    void box(double x1, double y1, double x2, double y2,
             std::optional<QColor> colour = std::nullopt);
    // The rectangle filled with the colour, whatever the fill style.
    void filledBox(double x1, double y1, double x2, double y2,
                   std::optional<QColor> colour = std::nullopt);
    // The radius is in horizontal units; aspect is the vertical over the horizontal radius (below
    // 1 the radius is the horizontal one, from 1 up the vertical one).
    void circle(double x, double y, double radius, double aspect = 1,
                std::optional<QColor> colour = std::nullopt);
    // The arc anticlockwise from start to end (radians). A negative angle draws a radius to that
    // end; with both negative the sector is closed and filled by the fill style.
    void arc(double x, double y, double radius, double start, double end, double aspect = 1,
             std::optional<QColor> colour = std::nullopt);
    void pset(double x, double y, std::optional<QColor> colour = std::nullopt);

    // Prints the text in the font and pen colour with its top-left corner at the current position,
    // then steps to the next line: x back to 0, y one line of this font below the text's top.
    void printText(const QString& text);
    double textWidth(const QString& text) const;
    // The line height of the font, whatever the text.
    double textHeight(const QString& text = QString()) const;
    // How far below a text's top its ink starts in the font: the line height for a text without
    // ink.
    double textInkTop(const QString& text) const;
    // How far below a text's top its ink ends in the font: 0 for a text without ink.
    double textInkBottom(const QString& text) const;
    // How far right of a text's start its ink ends in the font: its width, or further where its
    // last letter overhangs it (a raised "²").
    double textInkEnd(const QString& text) const;
    // The box a text's letters cover in the font, from its start and the top of its line: the
    // place a stroke through them or a sign beside them is measured from. An empty box for a text
    // without ink.
    QRectF textInk(const QString& text) const;

    // The box an item covers at the present scale, in the surface's units: a text as wide as it
    // is in its own font and one line of it high, a circle, arc or sector its whole ellipse, a
    // line or box between its two points, a point its place.
    QRectF itemBounds(const DrawRecord& item) const;
    // The box every item of the drawing lies in (an empty box for no drawing).
    QRectF drawingBounds() const;

    // The drawing at the widget's pixel size, on the back colour.
    QImage image() const;
    // Paints the back colour and the drawing into target: the one routine for screen, image and
    // printer.
    void paintTo(QPainter& painter, const QRectF& target) const;

    const std::vector<DrawRecord>& record() const { return record_; }

    // How many times the kept screen pixels have been rendered from the drawing list.
    int renderCount() const { return renderCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct LogicalSize {
        double width;
        double height;
    };

    // A new item at the end of the drawing, in the pen's width and style and the given colour or
    // the pen's.
    DrawRecord& append(DrawKind kind, const std::optional<QColor>& colour);
    std::optional<QColor> currentFill() const;
    // Fills the item by the fill style and colour.
    void fillByStyle(DrawRecord& r) const;
    // The kept pixels no longer show the drawing; the widget repaints.
    void drawingChanged();
    void renderKeptPixels(const QSize& devicePixels, double ratio);
    // Paints the back colour and the drawing into target; with condensed set, each run of items
    // thinner than a target pixel is composed into one layer of pixels.
    void paintRecords(QPainter& painter, const QRectF& target, bool condensed) const;
    double pixelWidth() const;
    double pixelHeight() const;

    std::optional<LogicalSize> logicalSize_;
    QColor backColour_ = Qt::white;
    QImage picture_;
    QColor foreColour_ = Qt::black;
    int drawWidth_ = 1;
    int drawStyle_ = SolidLine;
    int drawMode_ = CopyPen;
    FillStyle fillStyle_ = FillStyle::Transparent;
    QColor fillColour_ = Qt::black;
    QPointF current_;
    QFont font_;
    std::vector<DrawRecord> record_;
    QImage keptPixels_;
    bool keptPixelsStale_ = true;
    int renderCount_ = 0;
};

} // namespace quorinth
