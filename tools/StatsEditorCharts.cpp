// The statistics editor's seven charts. Each reads LastRow, the three arrays and, where it says
// so, the table's captions, and draws in the picture's 581 x 445 units with the value 0 at y 400.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/ValueLabel.h"
#include "tools/StatsEditor.h"
#include "tools/StatsValueAxis.h"

#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace quorinth {

namespace {

constexpr float AxisY = 400;
constexpr float AxisLeft = 50;
constexpr float AxisLength = 480;
constexpr float ValueRange = 370;
constexpr std::int16_t RowLabelTop = 410;
constexpr std::int16_t TitleTop = 427;

void DrawAxes(const QString& horizontal = "r480") {
    DrawCommands(AxisLeft, 30, "c0 d370 " + horizontal);
}

void PrintRowLabel(float x, const QString& text, std::int16_t size) {
    PrintCentred(ToInt16(x), RowLabelTop, text, 0, size, False, NoDecoration);
}

// A row label: the x it is centred on and its text.
struct RowLabel {
    float x;
    QString text;
};

// True where every step-th label from the first keeps a blank's width from the next one shown.
bool RowLabelsApart(const std::vector<RowLabel>& labels, int size, std::size_t step) {
    const int gap = BlankWidth(size, false);
    for (std::size_t next = step; next < labels.size(); next += step) {
        const RowLabel& label = labels[next - step];
        const float reach = float(MeasureText(label.text, size, false) +
                                  MeasureText(labels[next].text, size, false)) /
                                2 +
                            float(gap);
        if (std::abs(labels[next].x - label.x) < reach) {
            return false;
        }
    }
    return true;
}

// The row labels under the axis, fitted as the topic charts fit theirs: in the size given where
// they keep apart, else in the largest smaller size down to SmallestFittedSize where they do, and
// where none does, in that size every second, third, ... label from the first, as few left out as
// keep the rest apart. They never print over each other.
void PrintRowLabels(const std::vector<RowLabel>& labels, std::int16_t size) {
    // A size where the labels keep apart counts as a width of 0 in a room of 0, one where they
    // meet as 1.
    const int fitted =
        FittingSize(size, 0, [&](int points) { return RowLabelsApart(labels, points, 1) ? 0 : 1; });
    std::size_t step = 1;
    while (step < labels.size() && !RowLabelsApart(labels, fitted, step)) {
        ++step;
    }
    for (std::size_t index = 0; index < labels.size(); index += step) {
        RESUME_NEXT(PrintRowLabel(labels[index].x, labels[index].text, std::int16_t(fitted)));
    }
}

void PrintAxisTitle(const QString& title) {
    PrintCentred(300, TitleTop, title, 0, 8, True, NoDecoration);
}

// A bar of a histogram: from left, width wide, height tall above the axis.
struct Bar {
    float left;
    float width;
    float height;
};

// How a histogram's class width is worked: x2 - x1 for equal classes, x2 - x1 + 1 for unequal
// ones (a class 14 to 14 is 1 wide); the density formula names the width the bars divide by.
constexpr const char* EqualClassWidth = "x2 - x1";
constexpr const char* UnequalClassWidth = "x2 - x1 + 1";

// "Frequency density = Frequency of class interval / Width of class interval (x2 - x1)" at
// (200, 40), or higher where a bar beneath it would reach into it: the tallest bar reaches the top
// of the value axis (y 30), and the formula fits above that.
void PrintDensityFormula(const std::vector<Bar>& bars, const QString& classWidth) {
    constexpr std::int16_t Left = 200;
    constexpr std::int16_t Row = 40;
    constexpr std::int16_t Size = 8;
    const QString label = "Frequency density";
    const QString numerator = "Frequency of class interval";
    const QString denominator = "Width of class interval (" + classWidth + ")";
    const float right = Left + MeasureFraction(Size, label, True, numerator, denominator, false);
    float highestTop = AxisY;
    for (const Bar& bar : bars) {
        if (bar.left < right && bar.left + bar.width > Left) {
            highestTop = std::min(highestTop, AxisY - bar.height);
        }
    }
    // In the fraction's font, which measuring left set: the denominator's top lies the size less 2
    // below the row, the numerator's a line above it.
    const double footBelowRow = Size - 2 + CurrentSurface().textHeight();
    const auto row = ToInt16(std::min(double(Row), std::floor(highestTop - footBelowRow - 1)));
    std::int16_t bold = False;
    PrintFraction(Left, row, Size, label, 0, True, numerator, denominator, bold);
}

// The vertical axis title's column: from x 4, as wide as its widest letter in size 8, bold, the
// letters 12 units apart.
constexpr std::int16_t VerticalTitleLeft = 4;
constexpr std::int16_t VerticalTitleSize = 8;
constexpr std::int16_t VerticalTitlePitch = 12;

const VerticalTitle FrequencyTitle{160, "Frequency"};
const VerticalTitle DensityTitle{110, "Frequency Density"};

// The characters of text one under the other, 12 units apart; y ends below the last.
void PrintVertical(std::int16_t x, std::int16_t& y, const QString& text, std::int32_t colour) {
    for (const QChar character : text) {
        std::int16_t bold = True;
        RESUME_NEXT(
            PrintText(x, y, QString(character), colour, VerticalTitleSize, bold, NoDecoration));
        y = ToInt16(y + VerticalTitlePitch);
    }
}

void PrintVerticalTitle(const VerticalTitle& title) {
    std::int16_t top = title.top;
    PrintVertical(VerticalTitleLeft, top, title.text, 0);
}

// Where the value labels beside the vertical title may start: a little right of its column.
float VerticalTitleRight(const QString& title) {
    constexpr int Gap = 2;
    int widest = 0;
    for (const QChar letter : title) {
        widest = std::max<int>(widest, MeasureText(QString(letter), VerticalTitleSize, true));
    }
    return float(VerticalTitleLeft + widest + Gap);
}

// The room of the value labels left of x right: beside the vertical title's letters from a little
// right of its column, above and below them from the picture's left edge.
class ValueLabelRoom {
public:
    ValueLabelRoom(const std::optional<VerticalTitle>& title, std::int16_t right) : right_(right) {
        if (title && !title->text.isEmpty()) {
            titleRight_ = VerticalTitleRight(title->text);
            SetTextFont(VerticalTitleSize, true);
            titleTop_ = title->top;
            titleFoot_ = title->top + VerticalTitlePitch * double(title->text.size() - 1) +
                         CurrentSurface().textHeight();
        }
    }

    // The width a label may take with its top at top, height high.
    double width(double top, double height) const {
        const bool besideTheTitle = top < titleFoot_ && top + height > titleTop_;
        return right_ - (besideTheTitle ? titleRight_ : 0);
    }

private:
    double right_;
    double titleRight_ = 0;
    double titleTop_ = 0; // the title's rows, none without a title
    double titleFoot_ = 0;
};

constexpr std::int16_t ValueLabelSize = 8;
constexpr std::int16_t ValueLabelBottom = 390;

// The value labels k × step, k = 0 to 10, right-aligned at x right with their tops pitch apart from
// y 390 up, all in one size and one form, each in its room (ValueLabelRoom): the first of the
// step's label forms in size 8 where every label fits, else in the largest smaller size down to
// SmallestFittedSize where they do, else the next form so; where none fits, the last in that size.
// So the zero's label below the vertical title, the widest in exponent form ("0.00E+00"), leaves
// the others their three figures. They are never cut at the picture's edge nor print over the
// axis title.
void PrintValueLabels(const std::optional<VerticalTitle>& title, std::int16_t right, int pitch,
                      const ExactFraction& step) {
    const ValueLabelRoom room(title, right);
    const auto fits = [&](const QStringList& form, int size) {
        SetTextFont(std::int16_t(size), false);
        const double height = CurrentSurface().textHeight();
        for (int k = 0; k < form.size(); ++k) {
            if (MeasureText(form[k], size, false) >
                room.width(ValueLabelBottom - pitch * k, height)) {
                return false;
            }
        }
        return true;
    };
    const std::vector<QStringList> forms = AxisLabelForms(step);
    QStringList texts = forms.back();
    int size = SmallestFittedSize;
    for (const QStringList& form : forms) {
        // A size where the labels fit counts as a width of 0 in a room of 0, one where they do not
        // as 1.
        const int fitted =
            FittingSize(ValueLabelSize, 0, [&](int points) { return fits(form, points) ? 0 : 1; });
        if (fits(form, fitted)) {
            texts = form;
            size = fitted;
            break;
        }
    }
    for (int k = 0; k < texts.size(); ++k) {
        std::int16_t bold = False;
        RESUME_NEXT(PrintRight(right, ToInt16(ValueLabelBottom - pitch * k), texts[k], 0,
                               std::int16_t(size), bold));
    }
}

// A class with a frequency stands at least this high, so that no such class lies flat on the axis
// beside bars thousands of times taller (a class far wider than the others, or a far smaller
// frequency).
constexpr double LowestBar = 1;

// The height of a class's bar: its value's, at least LowestBar where the class has a frequency.
float BarHeight(double height, double frequency) {
    return float(frequency > 0 ? std::max(height, LowestBar) : height);
}

// A box from (x, AxisY), width wide, up to height.
void DrawColumn(float x, float width, float height, std::int32_t colour, const char* box,
                std::int16_t style = 0) {
    DrawLine(style, x, AxisY, 0, width, -height, colour, box);
}

} // namespace

void StatsEditor::drawChart() {
    switch (chartType()) {
    case FrequencyPolygon:
        DrawFrequencyPolygon();
        break;
    case GroupedPolygon:
        DrawGroupedPolygon();
        break;
    case BarChart:
        DrawBarChart();
        break;
    case Histogram:
        DrawHistogram();
        break;
    case UnequalHistogram:
        DrawUnequalHistogram();
        break;
    case CumulativeFrequency:
        DrawCumulativeFrequency();
        break;
    case PieChart:
        DrawPieChart();
        break;
    default:
        break;
    }
}

void StatsEditor::captionChart(int type) {
    setCaption(WindowTitle + ":   " + chartTypeName(type));
}

std::int16_t StatsEditor::rowLabelSize() const {
    return LastRow <= 10 ? 8 : 6;
}

double StatsEditor::captionNumber(int column, int row) const {
    return LeadingNumber(cell(column, row)->caption());
}

// The value axis: its maximum rounded up to a multiple of 10 and labelled in tenths (in tenths of
// a power of ten where every value is below 1), clear of the vertical title.
double StatsEditor::drawValueAxis(const std::vector<ExactFraction>& values,
                                  const VerticalTitle& title) const {
    const ExactFraction step = RoundedStep(values);
    PrintValueLabels(title, 40, 37, step);
    return step.isZero() ? ValueRange : ValueRange / (10 * step.value());
}

std::vector<ExactFraction> StatsEditor::exactFrequencies() const {
    std::vector<ExactFraction> values;
    for (int row = 0; row <= LastRow; ++row) {
        values.push_back(ExactFraction::Of(FreqData[row], 1));
    }
    return values;
}

void StatsEditor::drawTicks(float pitch) const {
    for (int row = 0; row <= LastRow; ++row) {
        RESUME_NEXT(DrawLine(0, AxisLeft + row * pitch, AxisY, 0, 0, 5, 0, ""));
    }
}

void StatsEditor::DrawFrequencyPolygon() {
    captionChart(FrequencyPolygon);
    PrintVerticalTitle(FrequencyTitle);
    RESUME_NEXT(DrawAxes());
    const auto scale = float(drawValueAxis(exactFrequencies(), FrequencyTitle));
    const float pitch = AxisLength / float(LastRow);
    drawTicks(pitch);
    RESUME_NEXT(PrintAxisTitle("Data Values x"));
    const auto point = [&](int row) {
        return QPointF(AxisLeft + row * pitch, AxisY - FreqData[row] * scale);
    };
    std::vector<RowLabel> labels;
    for (int row = 0; row <= LastRow; ++row) {
        labels.push_back({float(point(row).x()), ShortText(ValueData[row])});
    }
    PrintRowLabels(labels, 8);
    for (int row = 0; row <= LastRow; ++row) {
        const QPointF at = point(row);
        if (row < LastRow) {
            const QPointF next = point(row + 1);
            RESUME_NEXT(DrawLine(0, float(at.x()), float(at.y()), -1, float(next.x()),
                                 float(next.y()), 12, ""));
        }
        RESUME_NEXT(DrawDot(float(RoundHalfEven(at.x())), float(RoundHalfEven(at.y())), 9));
    }
}

void StatsEditor::DrawGroupedPolygon() {
    captionChart(GroupedPolygon);
    PrintVerticalTitle(FrequencyTitle);
    const auto scale = float(drawValueAxis(exactFrequencies(), FrequencyTitle));
    const float pitch = AxisLength / float(LastRow + 1);
    drawTicks(pitch);
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2."));
    const auto point = [&](int row) {
        return QPointF(AxisLeft + pitch / 2 + row * pitch, AxisY - FreqData[row] * scale);
    };
    std::vector<RowLabel> labels;
    for (int row = 0; row <= LastRow; ++row) {
        labels.push_back(
            {float(point(row).x()), Values(row)->caption() + "-" + Values1(row)->caption()});
    }
    PrintRowLabels(labels, rowLabelSize());
    for (int row = 0; row <= LastRow; ++row) {
        const QPointF at = point(row);
        RESUME_NEXT(
            DrawColumn(AxisLeft + row * pitch, pitch, FreqData[row] * scale, 6, "B", DashDotLine));
        if (row < LastRow) {
            const QPointF next = point(row + 1);
            RESUME_NEXT(DrawLine(0, float(at.x()), float(at.y()), -1, float(next.x()),
                                 float(next.y()), 2, ""));
        }
        RESUME_NEXT(DrawDot(float(RoundHalfEven(at.x())), float(RoundHalfEven(at.y())), 9));
    }
    RESUME_NEXT(DrawAxes());
}

void StatsEditor::DrawBarChart() {
    captionChart(BarChart);
    PrintVerticalTitle(FrequencyTitle);
    RESUME_NEXT(DrawAxes());
    const auto scale = float(drawValueAxis(exactFrequencies(), FrequencyTitle));
    const float pitch = AxisLength / float(LastRow + 1);
    drawTicks(pitch);
    std::int16_t bold = True;
    RESUME_NEXT(PrintText(290, TitleTop, "Labels", 0, 8, bold, NoDecoration));
    std::vector<RowLabel> labels;
    for (int row = 0; row <= LastRow; ++row) {
        const float centre = AxisLeft + pitch / 2 + row * pitch;
        labels.push_back({centre, Values(row)->caption()});
        RESUME_NEXT(
            DrawColumn(centre - 7, 15, BarHeight(FreqData[row] * scale, FreqData[row]), 6, "BF"));
    }
    PrintRowLabels(labels, rowLabelSize());
}

// Equal classes: the bars stand in frequency, the labels read frequency density, the frequency over
// the class width worked exactly.
void StatsEditor::DrawHistogram() {
    captionChart(Histogram);
    const double span = captionNumber(Values1Column, 0) - captionNumber(ValuesColumn, 0);
    const double width = span == 0 ? 1 : span;
    std::array<float, RowCount + 1> frequencies{};
    for (int row = 0; row <= LastRow; ++row) {
        RESUME_NEXT(frequencies[row] = ToSingle(captionNumber(FreqColumn, row)));
    }
    RESUME_NEXT(DrawAxes());
    float maximum = 0;
    for (int row = 0; row <= LastRow; ++row) {
        maximum = std::max(maximum, frequencies[row]);
    }
    const float scale = ValueRange / (maximum == 0 ? 1 : maximum);
    const VerticalTitle title = span != 0 ? DensityTitle : VerticalTitle{140, "Frequency"};
    RESUME_NEXT(PrintValueLabels(title, 40, 37, ExactFraction::Of(maximum, 10 * width)));
    const float pitch = AxisLength / float(LastRow + 1);
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2"));
    std::vector<Bar> bars;
    std::vector<RowLabel> labels;
    for (int row = 0; row <= LastRow; ++row) {
        const float x = AxisLeft + row * pitch;
        const float height = BarHeight(frequencies[row] * scale, frequencies[row]);
        bars.push_back({x, pitch, height});
        RESUME_NEXT(DrawColumn(x, pitch, height, 14, "BF"));
        RESUME_NEXT(DrawColumn(x, pitch, height, 0, "B"));
        labels.push_back({x, ShortText(ValueData[row])});
    }
    labels.push_back(
        {AxisLeft + (LastRow + 1) * pitch, ShortText(float(width) + ValueData[LastRow])});
    PrintRowLabels(labels, rowLabelSize());
    if (span != 0) {
        RESUME_NEXT(PrintDensityFormula(bars, EqualClassWidth));
    }
    PrintVerticalTitle(title);
}

// Unequal classes: the bars share the 480 units by class width and stand in frequency density. The
// widths x2 - x1 + 1, their total and each density, the frequency over the width, are worked
// exactly, whatever the widths. A class of no width (x2 below x1) keeps its frequency as its
// height and has no width.
void StatsEditor::DrawUnequalHistogram() {
    captionChart(UnequalHistogram);
    std::array<double, RowCount + 1> widths{};
    std::vector<ExactFraction> densities(std::size_t(LastRow + 1));
    double total = 0;
    for (int row = 0; row <= LastRow; ++row) {
        const double width =
            captionNumber(Values1Column, row) - captionNumber(ValuesColumn, row) + 1;
        widths[row] = std::max(width, 0.0);
        total += widths[row];
        RESUME_NEXT(densities[row] = ExactFraction::Of(FreqData[row], width > 0 ? width : 1));
    }
    PrintVerticalTitle(DensityTitle);
    RESUME_NEXT(DrawAxes());
    const double scale = drawValueAxis(densities, DensityTitle);
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2"));
    float x = AxisLeft;
    std::vector<Bar> bars;
    std::vector<RowLabel> labels;
    for (int row = 0; row <= LastRow; ++row) {
        labels.push_back({x, ShortText(ValueData[row])});
        if (total == 0) {
            continue; // no width to share
        }
        const auto width = float(AxisLength * widths[row] / total);
        const float height = BarHeight(densities[row].value() * scale, FreqData[row]);
        bars.push_back({x, width, height});
        RESUME_NEXT(DrawColumn(x, width, height, 11, "BF"));
        RESUME_NEXT(DrawColumn(x, width, height, 0, "B"));
        x += width;
    }
    PrintRowLabels(labels, rowLabelSize());
    RESUME_NEXT(PrintDensityFormula(bars, UnequalClassWidth));
}

namespace {

// The grouped data as a list of items: item k (1 to the total) lies in the first class whose
// cumulative frequency reaches k, at that class's x1 plus half the class width.
class GroupedItems {
public:
    GroupedItems(const std::array<std::int32_t, StatsEditor::RowCount + 1>& cumulative,
                 const std::array<double, StatsEditor::RowCount + 1>& lower, int lastRow,
                 double half)
        : cumulative_(cumulative), lower_(lower), lastRow_(lastRow), half_(half) {}

    std::int32_t count() const { return std::max(0, cumulative_[lastRow_]); }

    std::optional<float> item(std::int32_t position) const {
        if (position < 1 || position > count()) {
            return std::nullopt;
        }
        for (int row = 0; row <= lastRow_; ++row) {
            if (cumulative_[row] >= position) {
                return float(lower_[row] + half_);
            }
        }
        return std::nullopt;
    }

private:
    const std::array<std::int32_t, StatsEditor::RowCount + 1>& cumulative_;
    const std::array<double, StatsEditor::RowCount + 1>& lower_;
    int lastRow_;
    double half_;
};

// A box plot item as the fit sees it: its value less the median, and how far its text reaches
// left and right of where it stands.
struct PlotReach {
    float offset;
    float left;
    float right;
};

struct PlotFit {
    float scale;
    float centre;
};

// The scale and centre that keep every item, texts included, between the two edges: the given
// ones when the plot already fits; otherwise the centre shifted, and where shifting is not enough
// the scale reduced first, each only as much as needed.
PlotFit FitBetween(float scale, float centre, const std::vector<PlotReach>& items, float leftEdge,
                   float rightEdge) {
    float share = 1; // of the given scale
    for (const PlotReach& leftItem : items) {
        for (const PlotReach& rightItem : items) {
            const float spread = scale * (rightItem.offset - leftItem.offset);
            if (spread > 0) {
                const float room = rightEdge - leftEdge - leftItem.left - rightItem.right;
                share = std::min(share, std::max(0.0f, room) / spread);
            }
        }
    }
    const float fitted = scale * share;
    float lowest = -std::numeric_limits<float>::infinity();
    float highest = std::numeric_limits<float>::infinity();
    for (const PlotReach& item : items) {
        lowest = std::max(lowest, leftEdge + item.left - fitted * item.offset);
        highest = std::min(highest, rightEdge - item.right - fitted * item.offset);
    }
    if (lowest > highest) {
        return {fitted, (lowest + highest) / 2}; // texts wider than the picture: centred
    }
    return {fitted, std::clamp(centre, lowest, highest)};
}

// The width of a box plot text, size 7, as it is printed.
float PlotTextWidth(const QString& text) {
    std::int16_t width = 0;
    RESUME_NEXT(width = MeasureSubSup(text, 7, false));
    return width;
}

// True where a line of the polygon or one of its dots (radius 3, at its point rounded to whole
// units) meets the box.
bool PolygonMeets(const std::vector<QPointF>& polygon, const QRectF& box) {
    constexpr double DotRadius = 3;
    const QRectF dotReach = box.adjusted(-DotRadius, -DotRadius, DotRadius, DotRadius);
    for (std::size_t point = 0; point < polygon.size(); ++point) {
        const QPointF dot(RoundHalfEven(polygon[point].x()), RoundHalfEven(polygon[point].y()));
        if (dotReach.contains(dot) ||
            (point + 1 < polygon.size() &&
             LineCrosses(QLineF(polygon[point], polygon[point + 1]), box))) {
            return true;
        }
    }
    return false;
}

// How a box plot text stands on its x: its left edge there, centred on it, or its right edge there.
enum class Anchor { LeftEdge, Centre, RightEdge };

// A box plot text where the plot puts it, and the way it may move when something covers it there:
// away from the box (-1 to the left, 1 to the right) or either way (0), so that the texts keep
// their order along the plot.
struct PlotText {
    QString text;
    std::int16_t x;
    std::int16_t top;
    Anchor anchor;
    int outward;
};

// Places the box plot's texts one by one, each clear of the cumulative polygon (its line segments
// and dots), of the plot's upright marks and of the texts placed before it. A text stays where the
// plot puts it unless they cover it there (a minimum mark close to the box runs through the lower
// quartile's text); then it takes the nearest clear place, in whole units, on its row or below
// it, moving along the row only outward, between the polygon's axis (x 50) and x 570 and above
// the cumulative table's heading (y 139). Where no such place is clear, the text keeps its own.
class PlotTextPlacer {
public:
    PlotTextPlacer(const std::vector<QPointF>& polygon, std::vector<QLineF> marks)
        : polygon_(polygon), marks_(std::move(marks)) {
        SetTextFont(7, false);
        height_ = CurrentSurface().textHeight();
    }

    // Where to print the text (its x and top, as the plot puts them or moved).
    QPoint place(const PlotText& text) {
        const QRectF own = box(text);
        QPoint offset(0, 0);
        if (!clear(own)) {
            offset = nearestClearOffset(own, text.outward).value_or(offset);
        }
        taken_.push_back(own.translated(offset));
        return {text.x + offset.x(), text.top + offset.y()};
    }

private:
    static constexpr double Margin = 1; // kept around each text
    static constexpr double RoomLeft = AxisLeft;
    static constexpr double RoomRight = 570;
    static constexpr double RoomBottom = 139;

    // The text's box, a margin wide around it.
    QRectF box(const PlotText& text) const {
        const double width = PlotTextWidth(text.text);
        double left = text.x;
        if (text.anchor == Anchor::Centre) {
            left -= width / 2;
        } else if (text.anchor == Anchor::RightEdge) {
            left -= width;
        }
        return QRectF(left, text.top, width, height_).adjusted(-Margin, -Margin, Margin, Margin);
    }

    bool clear(const QRectF& box) const {
        for (const QRectF& other : taken_) {
            if (box.intersects(other)) {
                return false;
            }
        }
        return !PolygonMeets(polygon_, box) &&
               std::none_of(marks_.begin(), marks_.end(),
                            [&box](const QLineF& mark) { return LineCrosses(mark, box); });
    }

    // The clear offset of least cost, a step down costing two along the row, so that a text keeps
    // its row where a short move along it is clear. The room reaches as far as the text's own
    // place, where that already lies beyond it.
    std::optional<QPoint> nearestClearOffset(const QRectF& own, int outward) const {
        const double roomLeft = std::min(RoomLeft, own.left());
        const double roomRight = std::max(RoomRight, own.right());
        const std::vector<int> ways = outward == 0 ? std::vector<int>{-1, 1} : std::vector{outward};
        std::optional<QPoint> nearest;
        int leastCost = std::numeric_limits<int>::max();
        for (int down = 0; 2 * down < leastCost && own.bottom() + down <= RoomBottom; ++down) {
            for (int along = 0; along + 2 * down < leastCost; ++along) {
                bool inRoom = false;
                for (const int way : ways) {
                    const QRectF moved = own.translated(way * along, down);
                    if (moved.left() < roomLeft || moved.right() > roomRight) {
                        continue;
                    }
                    inRoom = true;
                    if (clear(moved)) {
                        nearest = QPoint(way * along, down);
                        leastCost = along + 2 * down;
                        break;
                    }
                }
                if (!inRoom) {
                    break;
                }
            }
        }
        return nearest;
    }

    const std::vector<QPointF>& polygon_;
    std::vector<QLineF> marks_;
    std::vector<QRectF> taken_;
    double height_ = 0;
};

// A text of a block that the chart prints over its figure: its x (its left edge, or its right
// edge where it is aligned right), its top, size and decoration.
enum class Align { Left, Right };
struct BackedText {
    std::int16_t x;
    std::int16_t top;
    QString text;
    std::int16_t size;
    Align align = Align::Left;
    std::int16_t decoration = NoDecoration;
};

// The texts printed over the polygon drawn before them, on one box of the picture's colour
// (white) that holds their letters with three units to spare and stays inside the picture, so that
// no line or dot of the polygon runs through them. Where the polygon passes under the box, a grey
// frame shows the texts as a panel laid over it; elsewhere the box does not show.
void PrintOnBacking(const std::vector<BackedText>& texts, const std::vector<QPointF>& polygon) {
    constexpr std::int32_t PictureColour = 15;
    constexpr std::int32_t FrameColour = 8;
    constexpr double Spare = 3;
    const PictureBox& surface = CurrentSurface();
    QRectF letters;
    for (const BackedText& text : texts) {
        const double width = MeasureText(text.text, text.size, false);
        const double left = text.align == Align::Right ? text.x - width : text.x;
        letters |= QRectF(QPointF(left, text.top + surface.textInkTop(text.text)),
                          QPointF(left + surface.textInkEnd(text.text),
                                  text.top + surface.textInkBottom(text.text)));
    }
    if (letters.isEmpty()) {
        return;
    }
    const QRectF backing =
        letters.adjusted(-Spare, -Spare, Spare, Spare)
            .intersected(QRectF(0, 0, surface.scaleWidth(), surface.scaleHeight()));
    RESUME_NEXT(DrawLine(0, float(backing.left()), float(backing.top()), -1, float(backing.right()),
                         float(backing.bottom()), PictureColour, "BF"));
    if (PolygonMeets(polygon, backing)) {
        RESUME_NEXT(DrawLine(0, float(backing.left()), float(backing.top()), -1,
                             float(backing.right()), float(backing.bottom()), FrameColour, "B"));
    }
    for (const BackedText& text : texts) {
        std::int16_t bold = False;
        if (text.align == Align::Right) {
            RESUME_NEXT(PrintRight(text.x, text.top, text.text, 0, text.size, bold));
        } else {
            RESUME_NEXT(
                PrintText(text.x, text.top, text.text, 0, text.size, bold, text.decoration));
        }
    }
}

void PrintPlotText(const PlotText& text, const QPoint& at) {
    const auto x = ToInt16(at.x());
    const auto top = ToInt16(at.y());
    std::int16_t bold = False;
    switch (text.anchor) {
    case Anchor::LeftEdge:
        PrintText(x, top, text.text, 8, 7, bold, NoDecoration);
        break;
    case Anchor::Centre:
        PrintCentred(x, top, text.text, 8, 7, bold, NoDecoration);
        break;
    case Anchor::RightEdge:
        PrintRight(x, top, text.text, 8, 7, bold);
        break;
    }
}

} // namespace

void StatsEditor::DrawCumulativeFrequency() {
    captionChart(CumulativeFrequency);
    std::array<std::int32_t, RowCount + 1> cumulative{};
    std::int32_t running = 0;
    for (int row = 0; row <= LastRow; ++row) {
        running += FreqData[row];
        cumulative[row] = running;
    }

    const float total = float(cumulative[LastRow]);
    const float scale = total > 0 ? 350 / total : 0;
    const float pitch = AxisLength / float(LastRow);
    std::vector<QPointF> points;
    for (int row = 0; row <= LastRow; ++row) {
        points.emplace_back(AxisLeft + row * pitch, AxisY - float(cumulative[row]) * scale);
    }
    const QStringList summary = drawBoxPlot(cumulative, points);

    std::int16_t bold = True;
    RESUME_NEXT(PrintText(5, 2, "Cumulative Frequency", 0, 8, bold, NoDecoration));
    RESUME_NEXT(DrawAxes("r520"));
    // Each label stands where its value is plotted, 10 units above its level.
    RESUME_NEXT(PrintValueLabels(std::nullopt, 45, 35, ExactFraction::Of(cumulative[LastRow], 10)));
    std::vector<RowLabel> labels;
    for (int row = 0; row <= LastRow; ++row) {
        labels.push_back({float(points[row].x()), ShortText(Value1Data[row])});
    }
    PrintRowLabels(labels, LastRow < 11 ? 8 : 6);
    for (int row = 0; row <= LastRow; ++row) {
        const QPointF at = points[row];
        if (row < LastRow) {
            const QPointF next = points[row + 1];
            RESUME_NEXT(DrawLine(0, float(at.x()), float(at.y()), -1, float(next.x()),
                                 float(next.y()), 12, ""));
        }
        RESUME_NEXT(DrawLine(0, float(at.x()), AxisY, 0, 0, 5, 0, ""));
        RESUME_NEXT(DrawDot(float(RoundHalfEven(at.x())), float(RoundHalfEven(at.y())), 9));
    }
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2"));
    // The table and the summary over the polygon, each on a backing that the polygon runs under.
    drawCumulativeTable(points);
    std::vector<BackedText> summaryTexts;
    for (int line = 0; line < int(summary.size()); ++line) {
        if (!summary[line].isEmpty()) {
            summaryTexts.push_back({460, std::int16_t(250 + 20 * line), summary[line], 8});
        }
    }
    PrintOnBacking(summaryTexts, points);
}

// The box plot centred on the median at x 300; the lines of the five-number summary, one empty
// where its item does not exist, for the caller to print beside the polygon. A quartile item that
// does not exist (a total of 1 or 2) leaves its texts out and the box on x 300. The whole plot,
// whiskers, box and texts, stays between x 50 and 570 (a unit of each kept for the rounding of the
// texts' places): where it would reach beyond, its centre moves and its scale shrinks only as much
// as needed. The polygon drawn under it passes through the plot's rows; its texts keep clear of the
// polygon's points and lines (PlotTextPlacer).
QStringList StatsEditor::drawBoxPlot(const std::array<std::int32_t, RowCount + 1>& cumulative,
                                     const std::vector<QPointF>& polygon) const {
    std::array<double, RowCount + 1> lower{};
    for (int row = 0; row <= LastRow; ++row) {
        lower[row] = captionNumber(ValuesColumn, row);
    }
    const double half = (captionNumber(Values1Column, 0) - captionNumber(ValuesColumn, 0) + 1) / 2;
    const GroupedItems items(cumulative, lower, LastRow, half);
    const std::int32_t n = items.count();
    const std::optional<float> lowest = items.item(1);
    const std::optional<float> lowerQuartile = items.item(std::int32_t(RoundHalfEven(n * 0.25)));
    const std::optional<float> median = items.item(std::int32_t(RoundHalfEven(n * 0.5)));
    const std::optional<float> upperQuartile = items.item(std::int32_t(RoundHalfEven(n * 0.75)));
    const std::optional<float> highest = items.item(n);
    float scale = 0;
    if (lowest && lowerQuartile && median && upperQuartile && highest) {
        const float sum = *highest + *upperQuartile + *median + *lowerQuartile + *lowest;
        scale = sum == 0 ? 0 : 1100 / sum;
    }
    const QString lowestText = Values(0)->caption();
    const QString highestText = Values1(LastRow)->caption();
    const QString lowestLabel = "Lowest value " + lowestText;
    const QString highestLabel = "Highest value " + highestText;
    const QString lowerLabel = lowerQuartile ? "Lower Quartile" + ListingText(*lowerQuartile) : "";
    const QString medianLabel = median ? "Median" + ListingText(*median) : "";
    const QString upperLabel = upperQuartile ? "Upper Quartile" + ListingText(*upperQuartile) : "";
    const auto offset = [&median](const std::optional<float>& item) {
        return item && median ? *item - *median : 0.0f;
    };
    const float lowestWidth = PlotTextWidth(lowestLabel);
    const float medianWidth = PlotTextWidth(medianLabel);
    const float highestWidth = PlotTextWidth(highestLabel);
    const PlotFit fit = FitBetween(scale, 300,
                                   {{offset(lowest), lowestWidth / 2, lowestWidth / 2},
                                    {offset(lowerQuartile), PlotTextWidth(lowerLabel), 0},
                                    {0, medianWidth / 2, medianWidth / 2},
                                    {offset(upperQuartile), 0, PlotTextWidth(upperLabel)},
                                    {offset(highest), highestWidth / 2, highestWidth / 2}},
                                   51, 569);
    const float centre = fit.centre;
    const auto at = [&fit](const std::optional<float>& item) {
        return item ? fit.scale * *item : 0.0f;
    };
    const float a = at(lowest), b = at(lowerQuartile), c = at(median), d = at(upperQuartile),
                e = at(highest);
    const float boxLeft = centre - (c - b);
    const float boxRight = boxLeft + d - b;
    const float minimumX = centre - (c - a);
    const float maximumX = boxRight + (e - d);

    // The texts by the place the plot gives them, then placed clear of the polygon, those nearest
    // the box first.
    enum { Lowest, LowerQuartile, Median, UpperQuartile, Highest };
    std::array<std::optional<PlotText>, 5> texts;
    RESUME_NEXT(texts[Lowest] = PlotText{lowestLabel, ToInt16(minimumX), 103, Anchor::Centre, -1});
    if (lowerQuartile) {
        RESUME_NEXT(texts[LowerQuartile] =
                        PlotText{lowerLabel, ToInt16(boxLeft), 93, Anchor::RightEdge, -1});
    }
    if (median) {
        RESUME_NEXT(texts[Median] = PlotText{medianLabel, ToInt16(centre), 106, Anchor::Centre, 0});
    }
    if (upperQuartile) {
        RESUME_NEXT(texts[UpperQuartile] =
                        PlotText{upperLabel, ToInt16(boxRight), 93, Anchor::LeftEdge, 1});
    }
    RESUME_NEXT(texts[Highest] = PlotText{highestLabel, ToInt16(maximumX), 103, Anchor::Centre, 1});
    PlotTextPlacer placer(polygon,
                          {QLineF(minimumX, 60, minimumX, 100), QLineF(centre, 48, centre, 103),
                           QLineF(maximumX, 60, maximumX, 100)});
    std::array<QPoint, 5> places{};
    for (const int text : {LowerQuartile, UpperQuartile, Median, Lowest, Highest}) {
        if (texts[text]) {
            places[text] = placer.place(*texts[text]);
        }
    }
    const auto print = [&texts, &places](int text) {
        if (texts[text]) {
            RESUME_NEXT(PrintPlotText(*texts[text], places[text]));
        }
    };

    std::int16_t bold = False;
    RESUME_NEXT(PrintText(150, 32, "Box Plot diagram", 2, 8, bold, Underlined));
    RESUME_NEXT(DrawLine(0, boxLeft, 70, 0, -(b - a), 0, 2, ""));
    RESUME_NEXT(DrawLine(0, minimumX, 60, 0, 0, 40, 8, ""));
    print(Lowest);
    RESUME_NEXT(DrawLine(0, boxLeft, 50, 0, d - b, 40, 2, "B"));
    print(LowerQuartile);
    RESUME_NEXT(DrawLine(DotLine, centre, 103, 0, 0, -55, 8, ""));
    print(Median);
    RESUME_NEXT(DrawLine(0, boxRight, 70, 0, e - d, 0, 2, ""));
    print(UpperQuartile);
    RESUME_NEXT(DrawLine(0, maximumX, 60, 0, 0, 40, 8, ""));
    print(Highest);

    return {"Lowest value = " + lowestText,
            lowerQuartile ? "Lower Quartile =" + ListingText(*lowerQuartile) : "",
            median ? "Median =" + ListingText(*median) : "",
            upperQuartile ? "Upper Quartile =" + ListingText(*upperQuartile) : "",
            "Highest value = " + highestText};
}

void StatsEditor::drawCumulativeTable(const std::vector<QPointF>& polygon) const {
    std::vector<BackedText> table{{350, 139, "Cumulative Frequency", 8, Align::Left, Underlined}};
    std::int32_t running = 0;
    for (int row = 0; row <= LastRow; ++row) {
        const std::int16_t top = ToInt16(158 + 15 * row);
        running += FreqData[row];
        table.push_back({370, top, QString::number(running), 8, Align::Right});
        table.push_back({390, top, "<=", 10});
        table.push_back({410, top, ShortText(Value1Data[row]), 8});
    }
    PrintOnBacking(table, polygon);
}

namespace {

constexpr QPointF PieCentre(300, 220);
constexpr double PieRadius = 180;
constexpr std::int16_t PieLabelPoints = 7;
constexpr double PieLabelRow = 7;

// A slice's label: its caption over its frequency.
struct PieLabel {
    QString caption;
    QString value;
};

// What a label covers with its two lines centred on x, the caption's top 7 units above y and the
// value's 7 below: its size, and its box at a place.
QSizeF PieLabelSize(const PieLabel& label) {
    const double width = std::max(MeasureText(label.caption, PieLabelPoints, false),
                                  MeasureText(label.value, PieLabelPoints, false));
    return {width, 2 * PieLabelRow + CurrentSurface().textHeight()};
}

QRectF PieLabelBox(const QSizeF& size, const QPointF& at) {
    return {QPointF(at.x() - size.width() / 2, at.y() - PieLabelRow), size};
}

bool ClearOfThePie(const QRectF& box) {
    const QPointF nearest(std::clamp(PieCentre.x(), box.left(), box.right()),
                          std::clamp(PieCentre.y(), box.top(), box.bottom()));
    return QLineF(PieCentre, nearest).length() > PieRadius;
}

// The label's own place, then the places around it that keep clear of the pie, nearest first, in
// steps of a few units.
std::vector<QPointF> PieLabelPlaces(const QSizeF& size, const QPointF& at) {
    constexpr int Step = 3;
    constexpr int Steps = 50;
    std::vector<QPointF> places;
    for (int across = -Steps; across <= Steps; ++across) {
        for (int down = -Steps; down <= Steps; ++down) {
            const QPointF place = at + QPointF(across * Step, down * Step);
            if (ClearOfThePie(PieLabelBox(size, place))) {
                places.push_back(place);
            }
        }
    }
    std::ranges::stable_sort(places, {},
                             [&](const QPointF& place) { return QLineF(at, place).length(); });
    places.insert(places.begin(), at);
    return places;
}

// The label at the first of its places inside the picture and clear of the labels taken, which
// it joins with a blank either side: the labels of slices too thin to keep them apart stand beside
// one another, a blank apart, so that no two read as one.
void PrintPieLabel(const PieLabel& label, const QPointF& at, std::vector<QRectF>& taken) {
    const QSizeF size = PieLabelSize(label);
    const std::vector<QPointF> places = PieLabelPlaces(size, at);
    std::vector<QRectF> boxes;
    for (const QPointF& place : places) {
        boxes.push_back(PieLabelBox(size, place));
    }
    const std::size_t chosen = FirstClearPlace(boxes, LogicalPicture(), taken);
    const QPointF& place = places[chosen];
    const double blank = BlankWidth(PieLabelPoints, false);
    taken.push_back(boxes[chosen].adjusted(-blank, 0, blank, 0));
    RESUME_NEXT(PrintCentred(ToInt16(place.x()), ToInt16(place.y() - PieLabelRow), label.caption, 0,
                             PieLabelPoints, False, NoDecoration));
    RESUME_NEXT(PrintCentred(ToInt16(place.x()), ToInt16(place.y() + PieLabelRow), label.value, 0,
                             PieLabelPoints, False, NoDecoration));
}

} // namespace

// Slice i runs from 360 C(i-1) / T to 360 C(i) / T degrees of the exact cumulative sums, so the
// last ends at 360; a row of frequency 0 draws no slice but keeps its labels, and a slice that
// starts at 0 degrees is drawn from 0.001 degrees.
void StatsEditor::DrawPieChart() {
    captionChart(PieChart);
    const auto centreX = float(PieCentre.x());
    const auto centreY = float(PieCentre.y());
    std::int32_t total = 0;
    for (int row = 0; row <= LastRow; ++row) {
        total += FreqData[row];
    }
    const double degreesPerUnit = 360.0 / (total == 0 ? 1 : total);
    std::vector<QRectF> taken;
    std::int32_t running = 0;
    for (int row = 0; row <= LastRow; ++row) {
        const double start = running * degreesPerUnit;
        running += FreqData[row];
        const double end = row == LastRow && total != 0 ? 360.0 : running * degreesPerUnit;
        const double middle = (start + end) / 2 * DoubleRadiansPerDegree;
        const QPointF at(RoundHalfEven(centreX + 200 * std::cos(middle)),
                         RoundHalfEven(centreY - 200 * std::sin(middle)));
        PrintPieLabel({Values(row)->caption(), QString::number(FreqData[row])}, at, taken);
        if (end > start) { // a negative frequency draws no slice either
            RESUME_NEXT(DrawArc(centreX, centreY, float(PieRadius), row,
                                float(start * DoubleRadiansPerDegree),
                                float(end * DoubleRadiansPerDegree),
                                {.mode = -4, .zeroStart = float(0.001 * DoubleRadiansPerDegree)}));
        }
    }
    RESUME_NEXT(DrawCircle(0, centreX, centreY, float(PieRadius), 0));
}

} // namespace quorinth
