#include "platform/PictureBox.h"

#include "platform/core/Errors.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <unordered_set>

namespace quorinth {

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;
constexpr double ScreenDotsPerInch = 96; // 15 twips to the pixel
constexpr double PointsPerInch = 72;

struct SystemColourRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows system colour indices 0 to 24 and the palette entries that play their part here.
constexpr std::array<SystemColourRole, 25> SystemColourRoles{{
    {QPalette::Active, QPalette::Button},            // scroll bar
    {QPalette::Active, QPalette::Dark},              // desktop
    {QPalette::Active, QPalette::Highlight},         // active caption
    {QPalette::Inactive, QPalette::Highlight},       // inactive caption
    {QPalette::Active, QPalette::Window},            // menu
    {QPalette::Active, QPalette::Base},              // window background
    {QPalette::Active, QPalette::Shadow},            // window frame
    {QPalette::Active, QPalette::WindowText},        // menu text
    {QPalette::Active, QPalette::Text},              // window text
    {QPalette::Active, QPalette::HighlightedText},   // caption text
    {QPalette::Active, QPalette::Window},            // active border
    {QPalette::Inactive, QPalette::Window},          // inactive border
    {QPalette::Active, QPalette::Dark},              // application workspace
    {QPalette::Active, QPalette::Highlight},         // highlight
    {QPalette::Active, QPalette::HighlightedText},   // highlighted text
    {QPalette::Active, QPalette::Button},            // button face
    {QPalette::Active, QPalette::Dark},              // button shadow
    {QPalette::Disabled, QPalette::Text},            // grey text
    {QPalette::Active, QPalette::ButtonText},        // button text
    {QPalette::Inactive, QPalette::HighlightedText}, // inactive caption text
    {QPalette::Active, QPalette::Light},             // button highlight
    {QPalette::Active, QPalette::Shadow},            // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 3D light
    {QPalette::Active, QPalette::ToolTipText},       // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},       // tooltip background
}};

// An angle's magnitude within one turn; a negative angle only marks a radius.
double ArcAngle(double angle) {
    const double magnitude = std::fmod(std::abs(angle), FullTurn);
    return magnitude == 0 && angle != 0 ? FullTurn : magnitude;
}

double ToDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

Qt::PenStyle QtPenStyle(int lineStyle, int width) {
    // Wide lines are always solid, as on the platform the program was designed for.
    if (width > 1 && lineStyle != InvisibleLine) {
        return Qt::SolidLine;
    }
    switch (lineStyle) {
    case DashLine:
        return Qt::DashLine;
    case DotLine:
        return Qt::DotLine;
    case DashDotLine:
        return Qt::DashDotLine;
    case DashDotDotLine:
        return Qt::DashDotDotLine;
    case InvisibleLine:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

void RequireUsableScale(double value) {
    if (value == 0 || !std::isfinite(value)) {
        throw StatementFailed("a picture scale must be a finite non-zero number");
    }
}

// Why an item whose position, size or angle is not a finite number is refused.
constexpr char NonFiniteDrawingReason[] = "a drawing position or size is not a finite number";

// The one guard every drawn item passes: a position, size or angle that is not a finite number
// (a page's division by zero or overflow) is refused, so it never reaches the painter.
void RequireFinite(std::initializer_list<double> values) {
    if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); })) {
        throw StatementFailed(NonFiniteDrawingReason);
    }
}

// Maps the surface's units onto a paint target.
class Mapping {
public:
    Mapping(const QRectF& target, double scaleWidth, double scaleHeight, double pixelHeight)
        : origin_(target.topLeft()), unitX_(target.width() / scaleWidth),
          unitY_(target.height() / scaleHeight), pixel_(target.height() / pixelHeight) {}

    QPointF point(const QPointF& p) const {
        return origin_ + QPointF(p.x() * unitX_, p.y() * unitY_);
    }
    QRectF ellipse(const DrawRecord& r) const {
        const double rx = std::abs(r.radiusX() * unitX_);
        const double ry = std::abs(r.radiusY() * unitX_);
        const QPointF centre = point(r.from);
        return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
    }
    // Pen widths and font sizes are in the surface's pixels.
    double pixels(double surfacePixels) const { return surfacePixels * pixel_; }

private:
    QPointF origin_;
    double unitX_;
    double unitY_;
    double pixel_;
};

QPainterPath ArcPath(const DrawRecord& r, const QRectF& rect, const QPointF& centre) {
    const double start = ToDegrees(r.startAngle);
    double span = ToDegrees(r.endAngle - r.startAngle);
    if (span <= 0) {
        span += 360; // anticlockwise round to the end; equal angles give the whole turn
    }
    QPainterPath path;
    if (r.radiusToStart) {
        path.moveTo(centre);
    } else {
        path.arcMoveTo(rect, start);
    }
    path.arcTo(rect, start, span);
    if (r.radiusToEnd) {
        path.lineTo(centre);
    }
    if (r.kind == DrawKind::Sector) {
        path.closeSubpath();
    }
    return path;
}

// A font at its size in the surface's pixels times pixelScale.
QFont PixelFont(const QFont& font, double pixelScale) {
    QFont scaled = font;
    const double pixels = std::round(font.pointSizeF() * ScreenDotsPerInch / PointsPerInch);
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * pixelScale))));
    return scaled;
}

// The font a text was printed in.
QFont TextFont(const DrawRecord& r) {
    QFont font(r.fontName);
    font.setPointSizeF(r.fontSize);
    font.setBold(r.bold);
    font.setItalic(r.italic);
    font.setUnderline(r.underline);
    return font;
}

// The brush of an item's fill; a hatch keeps its spacing in the surface's pixels on any target.
QBrush FillBrush(const DrawRecord& r, const Mapping& map) {
    if (!r.fill) {
        return Qt::NoBrush;
    }
    switch (r.fillStyle) {
    case FillStyle::UpwardDiagonal:
    case FillStyle::DiagonalCross: {
        QBrush hatch(*r.fill, r.fillStyle == FillStyle::UpwardDiagonal ? Qt::BDiagPattern
                                                                       : Qt::DiagCrossPattern);
        hatch.setTransform(QTransform::fromScale(map.pixels(1), map.pixels(1)));
        return hatch;
    }
    default:
        return QBrush(*r.fill);
    }
}

void PaintFigure(QPainter& painter, const Mapping& map, const DrawRecord& r) {
    painter.setCompositionMode(r.drawMode == NotXorPen ? QPainter::RasterOp_NotSourceXorDestination
                                                       : QPainter::CompositionMode_SourceOver);
    QPen pen(r.colour, map.pixels(r.penWidth), QtPenStyle(r.lineStyle, r.penWidth), Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(FillBrush(r, map));
    switch (r.kind) {
    case DrawKind::Line:
        painter.drawLine(map.point(r.from), map.point(r.to));
        break;
    case DrawKind::Box:
        painter.drawRect(QRectF(map.point(r.from), map.point(r.to)).normalized());
        break;
    case DrawKind::Circle:
        painter.drawEllipse(map.ellipse(r));
        break;
    case DrawKind::Arc:
    case DrawKind::Sector:
        painter.drawPath(ArcPath(r, map.ellipse(r), map.point(r.from)));
        break;
    case DrawKind::Point:
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawPoint(map.point(r.from));
        break;
    case DrawKind::Text: {
        const QFont scaled = PixelFont(TextFont(r), map.pixels(1));
        painter.setFont(scaled);
        const QPointF topLeft = map.point(r.from);
        painter.drawText(topLeft + QPointF(0, QFontMetricsF(scaled).ascent()), r.text);
        break;
    }
    }
}

// How much of the pixel from `pixel` to `pixel + 1` the stretch from `from` to `to` covers.
float Overlap(double from, double to, int pixel) {
    return static_cast<float>(
        std::max(0.0, std::min(to, pixel + 1.0) - std::max(from, double(pixel))));
}

// Where a thin item covers along one axis: one stretch, or two whose shares of a pixel add up
// (the two edges of an outline, which the antialiasing painter counts twice where they overlap).
struct Span {
    double from = 0;
    double to = 0;
    double secondFrom = 0;
    double secondTo = 0;

    bool twofold() const { return secondTo > secondFrom; }
    double start() const { return twofold() ? std::min(from, secondFrom) : from; }
    double end() const { return twofold() ? std::max(to, secondTo) : to; }
    float share(int pixel) const {
        return std::min(1.0f, Overlap(from, to, pixel) + Overlap(secondFrom, secondTo, pixel));
    }
};

// One coat of paint: where it covers and its colour (with alpha; fully transparent shows
// nothing).
struct Coat {
    Span x;
    Span y;
    QRgb colour = 0;
};

// An item thinner than a target pixel, as the painter lays it: its fill, then its pen, whose
// edges across a thin box are its sides and whose edges along it are its ends.
struct ThinItem {
    Coat fill;
    Coat sides;
    Coat ends;
};

// The rectangle with two corners at a and b.
QRectF Spanning(const QPointF& a, const QPointF& b) {
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

bool IsFinite(const QRectF& area) {
    return std::isfinite(area.left()) && std::isfinite(area.right()) && std::isfinite(area.top()) &&
           std::isfinite(area.bottom());
}

// A box's pen edges of pen width, its left and right ones from its top to its bottom or its top
// and bottom ones from its left to its right.
Coat BoxEdges(const QRectF& box, double penPixels, QRgb colour, Qt::Orientation edges) {
    const double half = penPixels / 2;
    if (edges == Qt::Vertical) {
        return {{box.left() - half, box.left() + half, box.right() - half, box.right() + half},
                {box.top(), box.bottom()},
                colour};
    }
    return {{box.left(), box.right()},
            {box.top() - half, box.top() + half, box.bottom() - half, box.bottom() + half},
            colour};
}

// A line shorter than a pixel: its pen covers its length and pen width across it.
Coat ShortLinePen(const QRectF& extent, double penPixels, QRgb colour) {
    const double half = penPixels / 2;
    if (extent.width() >= extent.height()) {
        return {
            {extent.left(), extent.right()}, {extent.top() - half, extent.bottom() + half}, colour};
    }
    return {{extent.left() - half, extent.right() + half}, {extent.top(), extent.bottom()}, colour};
}

// The thinness of a box from which the antialiasing painter shows the ends of its outline.
constexpr double VisibleEnds = 0.25;

// A box narrower or lower than a pixel, or a line shorter than one, with a solid pen or none.
// Larger items, other kinds and dashed pens, whose gaps show, are drawn as figures.
std::optional<ThinItem> AsThinItem(const DrawRecord& r, const Mapping& map) {
    if ((r.kind != DrawKind::Box && r.kind != DrawKind::Line) || r.drawMode != CopyPen) {
        return std::nullopt;
    }
    if (r.fill && r.fillStyle != FillStyle::Solid) {
        return std::nullopt; // a hatch shows its lines, not a coat
    }
    const Qt::PenStyle penStyle = QtPenStyle(r.lineStyle, r.penWidth);
    if (penStyle != Qt::SolidLine && penStyle != Qt::NoPen) {
        return std::nullopt;
    }
    const QPointF from = map.point(r.from);
    const QPointF to = map.point(r.to);
    const QRectF extent = Spanning(from, to);
    if (!IsFinite(extent)) {
        return std::nullopt;
    }
    const QRgb penColour = penStyle == Qt::SolidLine ? r.colour.rgba() : 0;
    const double penPixels = map.pixels(r.penWidth);
    if (r.kind == DrawKind::Box && (extent.width() < 1 || extent.height() < 1)) {
        const Coat fill{{extent.left(), extent.right()},
                        {extent.top(), extent.bottom()},
                        r.fill ? r.fill->rgba() : 0};
        // The sides reach across the thin box; its ends are as short as it is thin, and from
        // below a quarter of a pixel the painter shows nothing of them.
        const bool narrow = extent.width() < 1;
        const Qt::Orientation sides = narrow ? Qt::Vertical : Qt::Horizontal;
        const Qt::Orientation ends = narrow ? Qt::Horizontal : Qt::Vertical;
        const double thinness = narrow ? extent.width() : extent.height();
        const QRgb endColour = thinness < VisibleEnds ? 0 : penColour;
        return ThinItem{fill, BoxEdges(extent, penPixels, penColour, sides),
                        BoxEdges(extent, penPixels, endColour, ends)};
    }
    if (r.kind == DrawKind::Line && QLineF(from, to).length() < 1) {
        return ThinItem{{}, ShortLinePen(extent, penPixels, penColour), {}};
    }
    return std::nullopt;
}

bool Contains(const QRect& outer, const QRect& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() &&
           outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

// A run of thin items drawn one after another, composed as the antialiasing painter composes
// them: each pixel takes each item's colour by the share of the pixel the item covers, over what
// lay beneath. The items are laid from the last one back, and a pixel the later items have
// covered all but invisibly is not visited again, so a pixel that many thousand items fall in
// costs only the few that show.
class ThinLayer {
    // The pixels from first to end (past the last) that a stretch reaches.
    struct PixelRange {
        int first = 0;
        int end = 0;
    };
    struct PixelRanges {
        std::array<PixelRange, 2> ranges;
        int count = 0;
        const PixelRange* begin() const { return ranges.data(); }
        const PixelRange* end() const { return ranges.data() + count; }
    };
    // The colour laid so far, premultiplied, and the share of what lies beneath that still shows.
    struct Pixel {
        float red = 0;
        float green = 0;
        float blue = 0;
        float beneath = 1;
    };
    // Rows from first to end that every coat so far has covered alike, so they hold one row of
    // pixels between them: the rows of a thin box's middle then cost as much as one.
    struct Band {
        int first;
        int end;
        std::vector<Pixel> pixels;
    };

public:
    explicit ThinLayer(const QRect& bounds)
        : bounds_(bounds), bands_{{bounds.top(), bounds.bottom() + 1,
                                   std::vector<Pixel>(static_cast<std::size_t>(bounds.width()))}} {}

    // Lays the item beneath those laid so far: its pen, then its fill.
    void layBeneath(const ThinItem& item) {
        layBeneath(item.ends);
        layBeneath(item.sides);
        layBeneath(item.fill);
    }

    // The layer's pixels, premultiplied, to be drawn over what lies beneath.
    QImage image() const {
        QImage image(bounds_.size(), QImage::Format_ARGB32_Premultiplied);
        const auto level = [](float share) { return static_cast<int>(share * 255 + 0.5f); };
        for (const Band& band : bands_) {
            for (int y = band.first; y < band.end; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y - bounds_.top()));
                for (const Pixel& pixel : band.pixels) {
                    const int alpha = std::clamp(level(1 - pixel.beneath), 0, 255);
                    *line++ = qRgba(std::min(level(pixel.red), alpha),
                                    std::min(level(pixel.green), alpha),
                                    std::min(level(pixel.blue), alpha), alpha);
                }
            }
        }
        return image;
    }

private:
    void layBeneath(const Coat& coat) {
        const float opacity = static_cast<float>(qAlpha(coat.colour)) / 255;
        if (opacity == 0) {
            return;
        }
        for (const PixelRange& rows : pixelRanges(coat.y, bounds_.top(), bounds_.bottom() + 1)) {
            for (const PixelRange& columns :
                 pixelRanges(coat.x, bounds_.left(), bounds_.right() + 1)) {
                layBeneath(coat, opacity, columns, rows);
            }
        }
    }

    // Lays the coat over the pixels of the ranges that the items laid so far leave showing.
    void layBeneath(const Coat& coat, float opacity, const PixelRange& columns,
                    const PixelRange& rows) {
        const QRect area(columns.first, rows.first, columns.end - columns.first,
                         rows.end - rows.first);
        if (area.isEmpty() || Contains(settled_, area)) {
            return;
        }
        // A row the coat covers in part differs from its neighbours from now on. Thin items one
        // after another most often reach the same rows, already split.
        if (rows.first != splitRows_.first || rows.end != splitRows_.end) {
            splitAt(rows.first);
            splitAt(rows.first + 1);
            splitAt(rows.end - 1);
            splitAt(rows.end);
            splitRows_ = rows;
        }
        columnShares_.clear();
        for (int x = columns.first; x < columns.end; ++x) {
            columnShares_.push_back(coat.x.share(x));
        }
        const float red = static_cast<float>(qRed(coat.colour)) / 255;
        const float green = static_cast<float>(qGreen(coat.colour)) / 255;
        const float blue = static_cast<float>(qBlue(coat.colour)) / 255;
        bool settled = true;
        for (auto band = bandAt(rows.first); band != bands_.end() && band->first < rows.end;
             ++band) {
            const float rowShare = coat.y.share(band->first);
            Pixel* pixel = &band->pixels[std::size_t(columns.first - bounds_.left())];
            for (const float columnShare : columnShares_) {
                if (pixel->beneath >= Invisible) {
                    const float share = Coverage(columnShare * rowShare) * opacity * pixel->beneath;
                    pixel->red += share * red;
                    pixel->green += share * green;
                    pixel->blue += share * blue;
                    pixel->beneath -= share;
                    settled = settled && pixel->beneath < Invisible;
                }
                ++pixel;
            }
        }
        if (settled) {
            settled_ = area; // most often the next item's pixels too
        }
    }

    std::vector<Band>::iterator bandAt(int row) {
        return std::prev(std::upper_bound(bands_.begin(), bands_.end(), row,
                                          [](int y, const Band& band) { return y < band.first; }));
    }

    // Makes row the first of a band.
    void splitAt(int row) {
        if (row <= bounds_.top() || row > bounds_.bottom()) {
            return;
        }
        const auto band = bandAt(row);
        if (band->first == row) {
            return;
        }
        Band lower{row, band->end, band->pixels};
        band->end = row;
        bands_.insert(std::next(band), std::move(lower));
    }

    // The pixel ranges of bounds from first to end that a span reaches: one, or two where its
    // stretches lie apart.
    static PixelRanges pixelRanges(const Span& span, int first, int end) {
        const auto range = [&](double from, double to) {
            // From first up, a whole part is the floor.
            const double start = std::clamp(from, double(first), double(end)) - first;
            const double stop = std::clamp(to, double(first), double(end)) - first;
            const int whole = static_cast<int>(stop);
            return PixelRange{first + static_cast<int>(start), first + whole + (whole < stop)};
        };
        const PixelRange one = range(span.from, span.to);
        if (!span.twofold()) {
            return {{one}, 1};
        }
        const PixelRange two = range(span.secondFrom, span.secondTo);
        if (two.first <= one.end && one.first <= two.end) {
            return {{PixelRange{std::min(one.first, two.first), std::max(one.end, two.end)}}, 1};
        }
        return {{one, two}, 2};
    }

    // The share of a pixel an item covers in the painter's 256 steps: a share below half a step
    // leaves the pixel as it was, however many such items fall in it.
    static float Coverage(float share) {
        return static_cast<float>(static_cast<int>(share * 255 + 0.5f)) / 255;
    }

    // Below this share what lies beneath changes no colour level.
    static constexpr float Invisible = 1.0f / 512;

    QRect bounds_;
    std::vector<Band> bands_; // in order, from the top row to the bottom one
    std::vector<float> columnShares_;
    QRect settled_;        // pixels that show nothing more of what lies beneath
    PixelRange splitRows_; // the rows bands were last split at
};

// How the kept pixels show the drawn items: each item as its figure, or, for a run of thin items
// one after another, as a layer of pixels drawn where the run's first item is.
struct CondensedItems {
    enum Show : std::uint8_t { AsFigure, AsLayer, InLayer };
    struct Layer {
        QPoint at;
        QImage pixels;
    };
    std::vector<Show> shows;   // one per item
    std::vector<Layer> layers; // one per run, in drawing order
};

// The area the coats of thin items reach.
struct Reach {
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::lowest();

    void add(const ThinItem& item) {
        for (const Coat* coat : {&item.fill, &item.sides, &item.ends}) {
            if (qAlpha(coat->colour) != 0) {
                left = std::min(left, coat->x.start());
                right = std::max(right, coat->x.end());
                top = std::min(top, coat->y.start());
                bottom = std::max(bottom, coat->y.end());
            }
        }
    }
    // The whole pixels of bounds it reaches.
    QRect pixels(const QRect& bounds) const {
        if (left > right || top > bottom) {
            return {};
        }
        const QRectF near = QRectF(bounds).adjusted(-1, -1, 1, 1);
        return QRectF(QPointF(left, top), QPointF(right, bottom))
                   .intersected(near)
                   .toAlignedRect() &
               bounds;
    }
};

// Composes the run of thin items from first to end into one layer.
CondensedItems::Layer ComposeRun(const std::vector<DrawRecord>& records, std::size_t first,
                                 std::size_t end, const Reach& reach, const Mapping& map,
                                 const QRect& bounds) {
    const QRect pixels = reach.pixels(bounds);
    if (pixels.isEmpty()) {
        return {};
    }
    ThinLayer layer(pixels);
    for (std::size_t index = end; index-- > first;) {
        layer.layBeneath(*AsThinItem(records[index], map));
    }
    return {pixels.topLeft(), layer.image()};
}

// Finds the runs of thin items one after another and composes each into its layer.
CondensedItems CondenseThinItems(const std::vector<DrawRecord>& records, const Mapping& map,
                                 const QRect& bounds) {
    CondensedItems items{std::vector(records.size(), CondensedItems::AsFigure), {}};
    for (std::size_t first = 0; first < records.size();) {
        std::size_t end = first;
        Reach reach;
        for (; end < records.size(); ++end) {
            const std::optional<ThinItem> thin = AsThinItem(records[end], map);
            if (!thin) {
                break;
            }
            reach.add(*thin);
        }
        if (end == first) {
            ++first;
            continue;
        }
        items.shows[first] = CondensedItems::AsLayer;
        std::fill(items.shows.begin() + std::ptrdiff_t(first + 1),
                  items.shows.begin() + std::ptrdiff_t(end), CondensedItems::InLayer);
        items.layers.push_back(ComposeRun(records, first, end, reach, map, bounds));
        first = end;
    }
    return items;
}

// The surfaces alive now, and the one found last: a page asks for its own surface every item.
struct LiveSurfaces {
    std::unordered_set<const PictureBox*> all;
    const PictureBox* lastFound = nullptr;
};

LiveSurfaces& LivePictures() {
    static LiveSurfaces pictures;
    return pictures;
}

} // namespace

QColor SystemColour(int index) {
    if (index < 0 || index >= static_cast<int>(SystemColourRoles.size())) {
        throw StatementFailed("unknown system colour");
    }
    const SystemColourRole entry = SystemColourRoles[static_cast<std::size_t>(index)];
    return QApplication::palette().color(entry.group, entry.role);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // the kept pixels fill the whole widget
    font_.setFamily("Arial");
    font_.setPointSizeF(8);
    LivePictures().all.insert(this);
}

PictureBox::~PictureBox() {
    LiveSurfaces& live = LivePictures();
    live.all.erase(this);
    if (live.lastFound == this) {
        live.lastFound = nullptr;
    }
}

bool PictureBox::exists(const PictureBox* picture) {
    LiveSurfaces& live = LivePictures();
    if (picture && picture == live.lastFound) {
        return true;
    }
    if (!live.all.contains(picture)) {
        return false;
    }
    live.lastFound = picture;
    return true;
}

void PictureBox::setScale(double width, double height) {
    RequireUsableScale(width);
    RequireUsableScale(height);
    logicalSize_ = LogicalSize{width, height};
    drawingChanged();
}

void PictureBox::setScaleWidth(double width) {
    setScale(width, scaleHeight());
}

void PictureBox::setScaleHeight(double height) {
    setScale(scaleWidth(), height);
}

void PictureBox::setPixelScale() {
    logicalSize_.reset();
    drawingChanged();
}

double PictureBox::scaleWidth() const {
    return logicalSize_ ? logicalSize_->width : pixelWidth();
}

double PictureBox::scaleHeight() const {
    return logicalSize_ ? logicalSize_->height : pixelHeight();
}

double PictureBox::pixelsPerUnitX() const {
    return pixelWidth() / scaleWidth();
}

double PictureBox::pixelsPerUnitY() const {
    return pixelHeight() / scaleHeight();
}

double PictureBox::pixelWidth() const {
    return std::max(1, width());
}

double PictureBox::pixelHeight() const {
    return std::max(1, height());
}

void PictureBox::setBackColor(const QColor& colour) {
    if (colour != backColour_) {
        backColour_ = colour;
        drawingChanged();
    }
}

void PictureBox::setDrawWidth(int pixels) {
    if (pixels < 1) {
        throw StatementFailed("a pen width must be at least 1 pixel");
    }
    drawWidth_ = pixels;
}

void PictureBox::setDrawStyle(int style) {
    if (style < SolidLine || style > InsideSolidLine) {
        throw StatementFailed("unknown line style");
    }
    drawStyle_ = style;
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    drawingChanged();
}

void PictureBox::cls() {
    record_.clear();
    current_ = QPointF();
    drawingChanged();
}

DrawRecord& PictureBox::append(DrawKind kind, const std::optional<QColor>& colour) {
    DrawRecord& r = record_.emplace_back();
    drawingChanged();
    r.kind = kind;
    r.colour = colour.value_or(foreColour_);
    r.penWidth = drawWidth_;
    r.lineStyle = drawStyle_;
    r.drawMode = drawMode_;
    return r;
}

std::optional<QColor> PictureBox::currentFill() const {
    if (fillStyle_ == FillStyle::Transparent) {
        return std::nullopt;
    }
    return fillColour_;
}

void PictureBox::fillByStyle(DrawRecord& r) const {
    r.fill = currentFill();
    r.fillStyle = fillStyle_;
}

void PictureBox::drawingChanged() {
    if (!keptPixelsStale_) {
        keptPixelsStale_ = true;
        update();
    }
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    RequireFinite({x1, y1, x2, y2});
    DrawRecord& r = append(DrawKind::Line, colour);
    r.from = {x1, y1};
    r.to = {x2, y2};
    current_ = r.to;
}

void PictureBox::lineTo(double x, double y, std::optional<QColor> colour) {
    line(current_.x(), current_.y(), x, y, colour);
}

void PictureBox::lineBy(double dx, double dy, std::optional<QColor> colour) {
    lineTo(current_.x() + dx, current_.y() + dy, colour);
}

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    RequireFinite({x1, y1, x2, y2});
    DrawRecord& r = append(DrawKind::Box, colour);
    r.from = {x1, y1};
    r.to = {x2, y2};
    fillByStyle(r);
    current_ = r.to;
}

void PictureBox::filledBox(double x1, double y1, double x2, double y2,
                           std::optional<QColor> colour) {
    RequireFinite({x1, y1, x2, y2});
    DrawRecord& r = append(DrawKind::Box, colour);
    r.from = {x1, y1};
    r.to = {x2, y2};
    r.fill = r.colour;
    current_ = r.to;
}

void PictureBox::circle(double x, double y, double radius, double aspect,
                        std::optional<QColor> colour) {
    RequireFinite({x, y, radius, aspect});
    DrawRecord& r = append(DrawKind::Circle, colour);
    r.from = {x, y};
    r.radius = radius;
    r.aspect = aspect;
    fillByStyle(r);
    current_ = r.from;
}

void PictureBox::arc(double x, double y, double radius, double start, double end, double aspect,
                     std::optional<QColor> colour) {
    RequireFinite({x, y, radius, start, end, aspect});
    const bool closed = start < 0 && end < 0;
    DrawRecord& r = append(closed ? DrawKind::Sector : DrawKind::Arc, colour);
    r.from = {x, y};
    r.radius = radius;
    r.aspect = aspect;
    r.startAngle = ArcAngle(start);
    r.endAngle = ArcAngle(end);
    r.radiusToStart = start < 0;
    r.radiusToEnd = end < 0;
    if (closed) {
        fillByStyle(r);
    }
    current_ = r.from;
}

void PictureBox::pset(double x, double y, std::optional<QColor> colour) {
    RequireFinite({x, y});
    DrawRecord& r = append(DrawKind::Point, colour);
    r.from = {x, y};
    current_ = r.from;
}

void PictureBox::printText(const QString& text) {
    RequireFinite({current_.x(), current_.y()});
    DrawRecord& r = append(DrawKind::Text, foreColour_);
    r.from = current_;
    r.text = text;
    r.fontName = font_.family();
    r.fontSize = font_.pointSizeF();
    r.bold = font_.bold();
    r.italic = font_.italic();
    r.underline = font_.underline();
    current_ = {0, r.from.y() + textHeight()};
}

double PictureBox::textWidth(const QString& text) const {
    return QFontMetricsF(PixelFont(font_, 1)).horizontalAdvance(text) / pixelsPerUnitX();
}

double PictureBox::textHeight(const QString&) const {
    return QFontMetricsF(PixelFont(font_, 1)).lineSpacing() / pixelsPerUnitY();
}

double PictureBox::textInkTop(const QString& text) const {
    const QRectF ink = textInk(text);
    return ink.isEmpty() ? textHeight() : ink.top();
}

double PictureBox::textInkBottom(const QString& text) const {
    const QRectF ink = textInk(text);
    return ink.isEmpty() ? 0 : ink.bottom();
}

QRectF PictureBox::textInk(const QString& text) const {
    const QFontMetricsF metrics(PixelFont(font_, 1));
    const QRectF ink = metrics.tightBoundingRect(text);
    if (ink.isEmpty()) {
        return {};
    }
    return {ink.left() / pixelsPerUnitX(), (metrics.ascent() + ink.top()) / pixelsPerUnitY(),
            ink.width() / pixelsPerUnitX(), ink.height() / pixelsPerUnitY()};
}

double PictureBox::textInkEnd(const QString& text) const {
    const QFontMetricsF metrics(PixelFont(font_, 1));
    return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right()) /
           pixelsPerUnitX();
}

QRectF PictureBox::itemBounds(const DrawRecord& item) const {
    switch (item.kind) {
    case DrawKind::Text: {
        const QFontMetricsF metrics(PixelFont(TextFont(item), 1));
        return {item.from, QSizeF(metrics.horizontalAdvance(item.text) / pixelsPerUnitX(),
                                  metrics.lineSpacing() / pixelsPerUnitY())};
    }
    case DrawKind::Line:
    case DrawKind::Box:
        return QRectF(item.from, item.to).normalized();
    case DrawKind::Point:
        return {item.from, QSizeF()};
    case DrawKind::Circle:
    case DrawKind::Arc:
    case DrawKind::Sector:
        break;
    }
    // The radii are both in horizontal units.
    const double rx = std::abs(item.radiusX());
    const double ry = std::abs(item.radiusY()) * pixelsPerUnitX() / pixelsPerUnitY();
    return {item.from.x() - rx, item.from.y() - ry, 2 * rx, 2 * ry};
}

QRectF PictureBox::drawingBounds() const {
    if (record_.empty()) {
        return {};
    }
    // QRectF::united passes over boxes of no size, such as points.
    QRectF bounds = itemBounds(record_.front());
    for (const DrawRecord& item : record_) {
        const QRectF place = itemBounds(item);
        bounds.setCoords(std::min(bounds.left(), place.left()), std::min(bounds.top(), place.top()),
                         std::max(bounds.right(), place.right()),
                         std::max(bounds.bottom(), place.bottom()));
    }
    return bounds;
}

QImage PictureBox::image() const {
    QImage picture(static_cast<int>(pixelWidth()), static_cast<int>(pixelHeight()),
                   QImage::Format_RGB32);
    QPainter painter(&picture);
    paintTo(painter, picture.rect());
    return picture;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (devicePixels.isEmpty()) {
        return;
    }
    if (keptPixelsStale_ || keptPixels_.size() != devicePixels ||
        keptPixels_.devicePixelRatio() != ratio) {
        renderKeptPixels(devicePixels, ratio);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(), keptPixels_);
}

void PictureBox::renderKeptPixels(const QSize& devicePixels, double ratio) {
    if (keptPixels_.size() != devicePixels) {
        keptPixels_ = QImage(devicePixels, QImage::Format_RGB32);
    }
    keptPixels_.setDevicePixelRatio(1); // rendered in device pixels
    {
        QPainter painter(&keptPixels_);
        paintRecords(painter, keptPixels_.rect(), true);
    }
    keptPixels_.setDevicePixelRatio(ratio);
    keptPixelsStale_ = false;
    ++renderCount_;
}

void PictureBox::setDrawMode(int mode) {
    if (mode != NotXorPen && mode != CopyPen) {
        throw StatementFailed("draw mode not offered");
    }
    drawMode_ = mode;
}

void PictureBox::paintTo(QPainter& painter, const QRectF& target) const {
    const bool combinesPixels =
        std::ranges::any_of(record_, [](const DrawRecord& r) { return r.drawMode != CopyPen; });
    const QPaintEngine* engine = painter.paintEngine();
    if (!combinesPixels || (engine && engine->type() == QPaintEngine::Raster)) {
        paintRecords(painter, target, false);
        return;
    }
    // A printer cannot combine pixels: the drawing is made on an image of the target's size
    // first.
    QImage pixels(target.size().toSize(), QImage::Format_RGB32);
    QPainter onPixels(&pixels);
    paintRecords(onPixels, pixels.rect(), false);
    onPixels.end();
    painter.drawImage(target, pixels);
}

void PictureBox::paintRecords(QPainter& painter, const QRectF& target, bool condensed) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(target);
    painter.fillRect(target, backColour_);
    if (!picture_.isNull()) {
        const double pixelSize = target.width() / pixelWidth();
        painter.drawImage(QRectF(target.topLeft(), QSizeF(picture_.size()) * pixelSize), picture_);
    }
    const Mapping map(target, scaleWidth(), scaleHeight(), pixelHeight());
    const CondensedItems items =
        condensed ? CondenseThinItems(record_, map, target.toAlignedRect())
                  : CondensedItems{std::vector(record_.size(), CondensedItems::AsFigure), {}};
    auto layer = items.layers.begin();
    for (std::size_t index = 0; index < record_.size(); ++index) {
        if (items.shows[index] == CondensedItems::AsFigure) {
            PaintFigure(painter, map, record_[index]);
        } else if (items.shows[index] == CondensedItems::AsLayer) {
            if (!layer->pixels.isNull()) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.drawImage(layer->at, layer->pixels);
            }
            ++layer;
        }
    }
    painter.restore();
}

} // namespace quorinth
