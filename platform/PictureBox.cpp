#include "platform/PictureBox.h"

#include "platform/core/Errors.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <array>
#include <cmath>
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

std::unordered_set<const PictureBox*>& LivePictures() {
    static std::unordered_set<const PictureBox*> pictures;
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
    font_.setFamily("Arial");
    font_.setPointSizeF(8);
    LivePictures().insert(this);
}

PictureBox::~PictureBox() {
    LivePictures().erase(this);
}

bool PictureBox::exists(const PictureBox* picture) {
    return LivePictures().contains(picture);
}

void PictureBox::setScale(double width, double height) {
    RequireUsableScale(width);
    RequireUsableScale(height);
    logicalSize_ = LogicalSize{width, height};
    update();
}

void PictureBox::setScaleWidth(double width) {
    setScale(width, scaleHeight());
}

void PictureBox::setScaleHeight(double height) {
    setScale(scaleWidth(), height);
}

void PictureBox::setPixelScale() {
    logicalSize_.reset();
    update();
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
    backColour_ = colour;
    update();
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

void PictureBox::cls() {
    record_.clear();
    current_ = QPointF();
    update();
}

DrawRecord PictureBox::penRecord(DrawKind kind, const std::optional<QColor>& colour) const {
    DrawRecord r;
    r.kind = kind;
    r.colour = colour.value_or(foreColour_);
    r.penWidth = drawWidth_;
    r.lineStyle = drawStyle_;
    return r;
}

std::optional<QColor> PictureBox::currentFill() const {
    if (fillStyle_ == FillStyle::Solid) {
        return fillColour_;
    }
    return std::nullopt;
}

void PictureBox::add(DrawRecord record) {
    record_.push_back(std::move(record));
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    DrawRecord r = penRecord(DrawKind::Line, colour);
    r.from = {x1, y1};
    r.to = {x2, y2};
    current_ = r.to;
    add(std::move(r));
}

void PictureBox::lineTo(double x, double y, std::optional<QColor> colour) {
    line(current_.x(), current_.y(), x, y, colour);
}

void PictureBox::lineBy(double dx, double dy, std::optional<QColor> colour) {
    lineTo(current_.x() + dx, current_.y() + dy, colour);
}

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> colour) {
    DrawRecord r = penRecord(DrawKind::Box, colour);
    r.from = {x1, y1};
    r.to = {x2, y2};
    r.fill = currentFill();
    current_ = r.to;
    add(std::move(r));
}

void PictureBox::filledBox(double x1, double y1, double x2, double y2,
                           std::optional<QColor> colour) {
    DrawRecord r = penRecord(DrawKind::Box, colour);
    r.from = {x1, y1};
    r.to = {x2, y2};
    r.fill = r.colour;
    current_ = r.to;
    add(std::move(r));
}

void PictureBox::circle(double x, double y, double radius, double aspect,
                        std::optional<QColor> colour) {
    DrawRecord r = penRecord(DrawKind::Circle, colour);
    r.from = {x, y};
    r.radius = radius;
    r.aspect = aspect;
    r.fill = currentFill();
    current_ = r.from;
    add(std::move(r));
}

void PictureBox::arc(double x, double y, double radius, double start, double end, double aspect,
                     std::optional<QColor> colour) {
    const bool closed = start < 0 && end < 0;
    DrawRecord r = penRecord(closed ? DrawKind::Sector : DrawKind::Arc, colour);
    r.from = {x, y};
    r.radius = radius;
    r.aspect = aspect;
    r.startAngle = ArcAngle(start);
    r.endAngle = ArcAngle(end);
    r.radiusToStart = start < 0;
    r.radiusToEnd = end < 0;
    if (closed) {
        r.fill = currentFill();
    }
    current_ = r.from;
    add(std::move(r));
}

void PictureBox::pset(double x, double y, std::optional<QColor> colour) {
    DrawRecord r = penRecord(DrawKind::Point, colour);
    r.from = {x, y};
    current_ = r.from;
    add(std::move(r));
}

void PictureBox::printText(const QString& text) {
    DrawRecord r = penRecord(DrawKind::Text, foreColour_);
    r.from = current_;
    r.text = text;
    r.fontName = font_.family();
    r.fontSize = font_.pointSizeF();
    r.bold = font_.bold();
    r.italic = font_.italic();
    r.underline = font_.underline();
    current_ = {0, r.from.y() + textHeight()};
    add(std::move(r));
}

QFont PictureBox::pixelFont(const QFont& font, double pixelScale) const {
    QFont scaled = font;
    const double pixels = std::round(font.pointSizeF() * ScreenDotsPerInch / PointsPerInch);
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * pixelScale))));
    return scaled;
}

double PictureBox::textWidth(const QString& text) const {
    return QFontMetricsF(pixelFont(font_, 1)).horizontalAdvance(text) / pixelsPerUnitX();
}

double PictureBox::textHeight(const QString&) const {
    return QFontMetricsF(pixelFont(font_, 1)).lineSpacing() / pixelsPerUnitY();
}

QImage PictureBox::image() const {
    QImage picture(static_cast<int>(pixelWidth()), static_cast<int>(pixelHeight()),
                   QImage::Format_RGB32);
    QPainter painter(&picture);
    paintTo(painter, picture.rect());
    return picture;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTo(painter, rect());
}

void PictureBox::paintTo(QPainter& painter, const QRectF& target) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(target);
    painter.fillRect(target, backColour_);
    const Mapping map(target, scaleWidth(), scaleHeight(), pixelHeight());
    for (const DrawRecord& r : record_) {
        QPen pen(r.colour, map.pixels(r.penWidth), QtPenStyle(r.lineStyle, r.penWidth),
                 Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(r.fill ? QBrush(*r.fill) : QBrush(Qt::NoBrush));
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
            QFont font(r.fontName);
            font.setPointSizeF(r.fontSize);
            font.setBold(r.bold);
            font.setItalic(r.italic);
            font.setUnderline(r.underline);
            const QFont scaled = pixelFont(font, map.pixels(1));
            painter.setFont(scaled);
            const QPointF topLeft = map.point(r.from);
            painter.drawText(topLeft + QPointF(0, QFontMetricsF(scaled).ascent()), r.text);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace quorinth
