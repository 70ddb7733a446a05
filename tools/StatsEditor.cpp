/*
 * Charts a table of class limits or labels and their frequencies in one of seven chart types, or
 * shows notes on the chosen type. The type is kept in the shared TopicPage slot. Choosing a type
 * runs InitStatsChart, which lays out the table, fills default data and draws. Each cell's
 * captionChanged first refits the cell's font, then calls Values_Change or Freq_Change, and these
 * redraw through DrawStatsChart. The shared IgnoreValueChange flag decides whether those handlers
 * act: it is set while loading and after each draw, and cleared during a draw and by Cell_Click
 * once the entry form is open.
 */
#include "tools/StatsEditor.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"
#include "tools/EditorControls.h"
#include "tools/ResultLabel.h"

#include <QLabel>
#include <QMouseEvent>

namespace quorinth {

namespace {

constexpr int WindowWidth = 14235; // every resize sets these
constexpr int WindowHeight = 10665;
// The picture's scale width and height, given to setScale when the widgets are made and again on
// each resize.
constexpr double PictureWidth = 581;
constexpr double PictureHeight = 445;
// The smallest row number combo2 lists. Its items start here, so the item for LastRow sits at
// index LastRow - FirstListedRow: 12 is at index 8.
constexpr std::int16_t FirstListedRow = 4;
const QRect HeadingPlace = TwipsRect(360, 240, 1695, 255); // the column heading, in the table

// Where a column's cells stand in the table, in twips.
struct ColumnPlace {
    int left;
    int width;
};

// A chart type is the position of its name here. Combo1_Click stores the chosen index as the type.
const QStringList ChartTypes{
    "Frequency Polygon.", "Frequency Polygon (Grouped Data).",    "Bar Chart.",
    "Histogram.",         "Histogram (Unequal Class Intervals).", "Cumulative Frequency Polygon.",
    "Pie Chart."};

// Default labels for the bar and pie charts, one per row.
const std::array<QString, StatsEditor::RowCount> MonthLabels{
    "JAN 06", "FEB 06", "MAR 06", "APR 06", "MAY 06", "JUN 06", "JUL 06", "AUG 06",
    "SEP 06", "OCT 06", "NOV 06", "DEC 06", "JAN 07", "FEB 07", "MAR 07", "APR 07"};

struct ClassRow {
    int x1;
    int x2;
    int frequency;
};

// Default unequal classes. Each x1 is one past the previous x2 (13 then 14, 19 then 20), and rows
// such as 14 to 14 are classes of one value, as the notes for this chart ask.
const std::array<ClassRow, StatsEditor::RowCount> UnequalClasses{{{2, 13, 64},
                                                                  {14, 14, 23},
                                                                  {15, 19, 7},
                                                                  {20, 23, 56},
                                                                  {24, 24, 12},
                                                                  {25, 33, 65},
                                                                  {34, 37, 14},
                                                                  {38, 41, 23},
                                                                  {42, 43, 47},
                                                                  {44, 44, 76},
                                                                  {45, 49, 42},
                                                                  {50, 54, 85},
                                                                  {55, 55, 34},
                                                                  {56, 61, 43},
                                                                  {62, 64, 57},
                                                                  {65, 65, 86}}};

// Default frequencies for the cumulative chart's classes 1 to 5, 6 to 10 and so on. They rise to
// 304 in row 7 and fall away after it.
constexpr std::array<int, StatsEditor::RowCount> CumulativeFrequencies{
    2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};

using Notes = std::array<QString, 4>;

// Four paragraphs of notes for each chart type, in the order of ChartTypes; FillStatsNotes picks
// an entry by type.
const std::array<Notes, 7> ChartNotes{{
    {"A frequency polygon charts how often whole items occur: the number of children in a family, "
     "the vehicles passing in a minute. Its points are joined by straight lines; a shape drawn "
     "freehand through them is called a frequency curve.",
     "The joining lines only show the trend of the data. Values between two points mean nothing "
     "and are not to be read from the chart.",
     "The x values are labels (days, people, events) that take no part in any calculation. Enter "
     "the number of times each label occurs as its frequency; the polygon is drawn again after "
     "each entry.",
     "Enter a list of data from a textbook. The polygon should have a shape you clearly "
     "recognise, though its scale may differ from the book's."},
    {"Grouped data: when many values are equal or close together, such as examination grades, "
     "grouping them into classes makes them easier to analyse.",
     "Grouped data can also be shown as a histogram, each bar as wide as its class and as high as "
     "its count. The histogram is drawn as the framework under the polygon.",
     "The line joins the midpoints of the classes and shows the trend; the dots are the recorded "
     "values. A class's midpoint stands for every value in that class.",
     "The class intervals are equal, so only x2 of the first row needs setting: x1 is 1 by "
     "default, though any start may be chosen, and the class width is x2 - x1. The other rows fill "
     "themselves; then enter the frequencies."},
    {"A bar chart shows how two or more amounts compare, as bars side by side, so that they can be "
     "judged at a glance.",
     "The frequency is the length of the bar. Bars may be drawn horizontally as well.",
     "The labels here are calendar months; the frequency might be the rainfall of each month or a "
     "bank balance.",
     "The word frequency is simply the statistical term for the value charted, such as the number "
     "of days on which it rained."},
    {"A histogram shows a frequency distribution: the horizontal axis is divided into class "
     "intervals and a rectangle stands on each.",
     "The height of each bar is proportional to the frequency of its class. With equal class "
     "widths every row fills itself once x2 of the first row is set.",
     "Frequency density = class frequency / class width. With equal widths the shape is the same "
     "as that of the frequencies; unequal widths need the density.",
     "Making x2 equal to x1 plots the plain frequencies. Enter data from a textbook and compare "
     "the charts."},
    {"Real data often needs class intervals of unequal width.",
     "The horizontal positions are simple to work out; the heights of the bars use the frequency "
     "density formula.",
     "Both the frequencies and the class limits are entered. A class of one value has x1 = x2, "
     "and each x1 follows the previous x2 without a gap.",
     "The horizontal scale shows x1 only. Change the defaults a little and check the bar heights "
     "with a calculator, then try data from a textbook."},
    {"Cumulative frequency is the running total of the frequencies. Plotted against the classes it "
     "gives the cumulative frequency polygon; a freehand curve of best fit is called an ogive.",
     "A cumulative frequency table shows how many observations fall within a range; the data "
     "analysis topics say more.",
     "The shape shown is typical of normally distributed data: steepest in the middle.",
     "A plotted sample predicts, within statistical limits, how a similar group will fall, such as "
     "examination totals year by year. The larger the total, the more reliable the prediction."},
    {"Pie charts show relative values and are common in newspapers and on television.",
     "Each value is drawn as a proportional area of the whole; the calculation is shown in the "
     "data analysis topics.",
     "The labels are months for convenience; they could be monthly balances, rainfall or the cost "
     "headings of a small business.",
     "A pie chart shows relative values only. To read the values themselves use a chart with a "
     "value scale, such as a bar chart."},
}};

// A default frequency: the number RandomWhole(10) gives, as text.
QString RandomFrequencyText() {
    return QString::number(RandomWhole(10));
}

// Places a table label at its designed place, widened where the font makes its text wider: a
// right-aligned label grows to the left, any other to the right, and it moves back inside its
// panel where it would pass an edge. A text wider than the whole panel takes a smaller font.
void FitLabelToText(QLabel& label, const QRect& designed) {
    // The panel's contents rectangle is both the widest a text may get before its font shrinks and
    // the bounds the label is moved back into.
    const QRect inside = label.parentWidget()->contentsRect();
    label.setGeometry(designed);
    // Each call starts again from the panel's font, so a label shrunk for one text regains its
    // size for a shorter one.
    QFont font = label.parentWidget()->font();
    label.setFont(font);
    // Half-point steps stop at 6 points. A text still wider than the panel at that size keeps its
    // width.
    while (label.sizeHint().width() > inside.width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label.setFont(font);
    }
    QRect place = label.geometry();
    const int needed = label.sizeHint().width();
    if (needed > place.width()) {
        if (label.alignment() & Qt::AlignRight) {
            // Growing to the left keeps the right edge: with the right edge at 21 and a need of
            // 20, the left edge becomes 2 and the width 20.
            place.setLeft(place.right() - needed + 1);
        } else {
            place.setWidth(needed);
        }
    }
    // The right edge is pulled in first and the left edge second, so a label wider than the panel
    // ends with its left edge inside.
    if (place.right() > inside.right()) {
        place.moveRight(inside.right());
    }
    if (place.left() < inside.left()) {
        place.moveLeft(inside.left());
    }
    label.setGeometry(place);
}

// The smallest size a cell's caption is shown in, and the step it shrinks by below the smallest
// size a value label takes, in points.
constexpr double SmallestCellSize = 4;
constexpr double CellSizeStep = 0.5;

// The number a text begins with, written to three significant figures.
QString ThreeFigures(const QString& text) {
    // Format 'E' with precision 2 gives three significant figures. 1716054 becomes 1.72E+06, while
    // a shown 1.7E+06 becomes 1.70E+06, so the two differ.
    return QString::number(LeadingNumber(text), 'E', 2);
}

// True where the cell shows its number to three significant figures at least, as a whole number
// or with fewer figures and its exponent ("1.72E+06" for 1716054).
bool ShowsThreeFigures(const ValueLabel& cell) {
    // The cell's text and its caption are compared at three figures only, so a shortened text
    // still counts when those figures agree.
    return ThreeFigures(cell.text()) == ThreeFigures(cell.caption());
}

// Shows a cell's caption within the cell and to three figures at least, so that two class limits
// that differ there never read the same: as the cell fits it in the table's font, and where that
// leaves fewer figures (a number of seven figures), in the largest smaller size that shows three,
// down to SmallestCellSize: the whole number where it fits there, else as many figures as fit.
void FitCellToThreeFigures(ValueLabel& cell) {
    // Starting from the panel's font each time lets a cell grow back when a shorter caption
    // replaces a long one.
    QFont font = cell.parentWidget()->font();
    cell.setCaptionFont(font);
    // A half-point step is taken only while the size after it stays at or above SmallestCellSize.
    // At that size the caption keeps whatever figures fit.
    while (!ShowsThreeFigures(cell) &&
           cell.font().pointSizeF() - CellSizeStep >= SmallestCellSize) {
        font.setPointSizeF(cell.font().pointSizeF() - CellSizeStep);
        cell.setCaptionFont(font);
    }
}

} // namespace

// QList::value gives an empty string for a type outside ChartTypes.
QString StatsEditor::chartTypeName(int type) {
    return ChartTypes.value(type);
}

// The size is fixed; Form_Resize sets it back after any resize.
StatsEditor::StatsEditor() : Form("StatsEditor", "Statistics Editor") {
    setSize(WindowWidth, WindowHeight);
}

// label9_ is a child of the picture that covers most of it; it stays hidden until the Notes button
// shows it over the cleared chart. The event filter on the picture sends its clicks to
// Picture1_Click.
void StatsEditor::createWidgets(QWidget& client) {
    createToolbar(client);
    picture1_ = new PictureBox(&client);
    picture1_->setGeometry(TwipsRect(120, 480, 11655, 9615));
    picture1_->setBackColor(Qt::white);
    picture1_->setScale(PictureWidth, PictureHeight);
    picture1_->installEventFilter(this);
    label9_ = MakeLabel(*picture1_, QString(), TwipsRect(120, 120, 11400, 8820));
    label9_->setFont(Arial(9.75));
    label9_->setWordWrap(true);
    label9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBackground(*label9_, Qt::white);
    label9_->hide();
    createTable(client);
    ssPanel2_ = MakeLabel(client, QString(), TwipsRect(11880, 7680, 2175, 2415));
    ssPanel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ssPanel2_->setWordWrap(true);
    ssPanel2_->setAlignment(Qt::AlignCenter);
}

void StatsEditor::createToolbar(QWidget& client) {
    toolbar_ =
        MakeToolbar(client, WindowWidth,
                    {{"Notes", ":/editor-icons/notes.svg"}, {"Graphs", ":/editor-icons/graph.svg"}},
                    [this](int button) { Toolbar1_ButtonClick(button); });
    // The type list sits inside the toolbar. activated is emitted only for a user's choice, so
    // setCurrentIndex in Form_Load does not run Combo1_Click.
    combo1_ = new QComboBox(toolbar_);
    combo1_->setGeometry(TwipsRect(6000, 0, 4815, 315));
    combo1_->setFont(Arial(9));
    connect(combo1_, &QComboBox::activated, this, [this](int entry) { Combo1_Click(entry); });
}

void StatsEditor::createTable(QWidget& client) {
    // Rows stand 360 twips apart from 600, so row 3 is at 1680. Cell places set here are
    // provisional: LayoutStatsTable sets them for each chart type.
    QFrame* panel = MakePanel(client, TwipsRect(11880, 480, 2175, 7095));
    label2_ = MakeLabel(*panel, QString(), HeadingPlace);
    const std::array<int, 3> lefts{420, 960, 1560};
    for (int row = 0; row < RowCount; ++row) {
        const int top = 600 + 360 * row;
        nlabels_[row] = MakeLabel(*panel, QString::number(row), TwipsRect(120, top, 180, 255));
        nlabels_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FitLabelToText(*nlabels_[row], TwipsRect(120, top, 180, 255));
        for (int column = 0; column < 3; ++column) {
            ValueLabel* cell =
                MakeValueLabel(*panel, row, TwipsRect(lefts[column], top, 495, 255), Qt::white);
            // The column is kept as a property so that eventFilter can tell which column a clicked
            // cell is in; the row comes from the cell's index().
            cell->setProperty("column", column);
            // A number too long for its cell even in the smallest size reads with as many figures
            // as fit and its exponent, as the editors' result boxes read theirs, three at least;
            // the cell keeps it.
            cell->setShortening(WithFewerFigures);
            cell->installEventFilter(this);
            // Both slots are connected to captionChanged. Qt calls them in connection order, so
            // the cell's font is refitted before the handler redraws.
            connect(cell, &ValueLabel::captionChanged, cell,
                    [cell] { FitCellToThreeFigures(*cell); });
            // The signal's int is passed on as the row. Which handler runs depends on the column
            // the cell was made for.
            connect(cell, &ValueLabel::captionChanged, this, [this, column](int changed) {
                if (column == FreqColumn) {
                    Freq_Change(changed);
                } else {
                    Values_Change(changed);
                }
            });
            cells_[column][row] = cell;
        }
    }
    const QRect countPlace = TwipsRect(120, 6600, 855, 255);
    FitLabelToText(*MakeLabel(*panel, "No. Values", countPlace), countPlace);
    // The row-count list; Form_Load adds its items.
    combo2_ = new QComboBox(panel);
    combo2_->setGeometry(TwipsRect(1080, 6600, 975, 315));
    connect(combo2_, &QComboBox::activated, this, [this](int entry) { Combo2_Click(entry); });
}

// A row outside the table gives nullptr.
QLabel* StatsEditor::Nlabel(int row) const {
    return row >= 0 && row < RowCount ? loadedControl(nlabels_[row]) : nullptr;
}

// Only columns 0 to 2 and rows within RowCount give a cell. Anything else gives nullptr, which
// Cell_Click treats as nothing to do.
ValueLabel* StatsEditor::cell(int column, int row) const {
    if (column < 0 || column > 2 || row < 0 || row >= RowCount) {
        return nullptr;
    }
    return loadedControl(cells_[column][row]);
}

// The type is kept in the shared TopicPage array at TopicSlot, not in the form; Form_Load and
// Combo1_Click write it there.
std::int16_t StatsEditor::chartType() const {
    return TopicPage[TopicSlot];
}

bool StatsEditor::eventFilter(QObject* watched, QEvent* event) {
    // The event type comes first: a control on its way out still sends events.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Only a left-button release counts as a click, and the handlers run through
        // RunEventHandler.
        if (watched == picture1_) {
            RunEventHandler([this] { Picture1_Click(); });
        } else if (auto* clicked = qobject_cast<ValueLabel*>(watched)) {
            const int column = clicked->property("column").toInt();
            const int row = clicked->index();
            RunEventHandler([this, column, row] { Cell_Click(column, row); });
        }
    }
    // The event is passed on in every case, never consumed here.
    return Form::eventFilter(watched, event);
}

void StatsEditor::Form_Load() {
    // The shared CurrentForm and CurrentPicture are set again at the start of most handlers here.
    CurrentForm = this;
    CurrentPicture = picture1_;
    // Captions filled while loading must not run Values_Change or Freq_Change, so the flag is set
    // first.
    IgnoreValueChange = True;
    DrawStretchY = 1;
    Randomize();
    // combo2 is filled before InitStatsChart, because showLastRowInList selects the item for
    // LastRow.
    for (int number = FirstListedRow; number < RowCount; ++number) {
        combo2_->addItem(" " + QString::number(number));
    }
    combo2_->setCurrentIndex(0);
    label9_->hide();
    combo1_->addItems(ChartTypes);
    combo1_->setCurrentIndex(0);
    // Type 0 starts the form on the first entry of ChartTypes, matching combo1's index 0.
    TopicPage[TopicSlot] = 0;
    InitStatsChart();
}

void StatsEditor::Form_Activate() {
    OutputStyle = 0;
    CurrentForm = this;
    EditorToolbar();
    // Centres the form within the frame.
    RESUME_NEXT(move((FrameWidth() - width()) / 2, (FrameHeight() - height()) / 2));
}

void StatsEditor::Form_Resize() {
    setSize(WindowWidth, WindowHeight);
    if (picture1_) {
        picture1_->setScale(PictureWidth, PictureHeight);
    }
}

void StatsEditor::InitStatsChart() {
    RESUME_NEXT(show());
    CurrentForm = this;
    CurrentPicture = picture1_;
    // Rows 0 to 12 are shown by default; SetDefaultStatsData raises this for the cumulative chart.
    LastRow = 12;
    // The table is laid out for the new type before the defaults are written into it.
    RESUME_NEXT(LayoutStatsTable());
    RESUME_NEXT(SetDefaultStatsData());
    combo2_->setEnabled(true);
    switch (chartType()) {
    case FrequencyPolygon:
        label2_->setText("Data(x)       Freq.(f)");
        break;
    case BarChart:
    case PieChart:
        label2_->setText("Labels          Freq.(f)");
        break;
    default:
        label2_->setText("Class x1 to x2    Freq.(f)");
        break;
    }
    // The heading text changes with the type, so its place is fitted again.
    FitLabelToText(*label2_, HeadingPlace);
    // The cumulative chart uses every row, so its row count cannot be changed.
    if (chartType() == CumulativeFrequency) {
        combo2_->setEnabled(false);
    }
    // The list shows LastRow as it stands after SetDefaultStatsData, which may have changed it.
    showLastRowInList();
    RESUME_NEXT(DrawStatsChart());
}

// The list shows the rows in use after a chart-type choice.
void StatsEditor::showLastRowInList() {
    // LastRow 12 selects index 8, the item " 12".
    combo2_->setCurrentIndex(LastRow - FirstListedRow);
}

// The class limits' cells are wider than the labels' of the other charts, so that a limit of six
// figures (the classes from an x2 of 50000) reads whole at the smallest caption size, and the
// frequencies' cells hold five figures (the 16-bit limit) so.
void StatsEditor::LayoutStatsTable() {
    const std::int16_t type = chartType();
    // The class types are all types except the frequency polygon, bar and pie charts; only they
    // show the second limit column.
    const bool classes = type != FrequencyPolygon && type != BarChart && type != PieChart;
    const bool wideLabels = type == BarChart || type == PieChart;
    // The class charts put x1 at 330 and x2 at 945, each 585 twips wide. The bar and pie charts
    // widen the label column to 1010 for month names. The frequency polygon pulls the frequency
    // column left to 1260 next to its narrow value column.
    const ColumnPlace valuesPlace =
        classes ? ColumnPlace{330, 585} : ColumnPlace{420, wideLabels ? 1010 : 495};
    const ColumnPlace values1Place = classes ? ColumnPlace{945, 585} : ColumnPlace{960, 495};
    const ColumnPlace freqPlace{type == FrequencyPolygon ? 1260 : 1560, 540};
    for (int row = 0; row < RowCount; ++row) {
        const int top = 600 + 360 * row;
        // Rows past LastRow are hidden, not cleared, so their data stays for when the count is
        // raised.
        const bool shown = row <= LastRow;
        ValueLabel* values = cells_[ValuesColumn][row];
        ValueLabel* values1 = cells_[Values1Column][row];
        values->setGeometry(TwipsRect(valuesPlace.left, top, valuesPlace.width, 255));
        values1->setGeometry(TwipsRect(values1Place.left, top, values1Place.width, 255));
        cells_[FreqColumn][row]->setGeometry(TwipsRect(freqPlace.left, top, freqPlace.width, 255));
        // Every cell is refitted, because its width has just changed.
        for (ValueLabel* cell : {values, values1, cells_[FreqColumn][row].data()}) {
            FitCellToThreeFigures(*cell);
        }
        nlabels_[row]->setVisible(shown);
        values->setVisible(shown);
        values1->setVisible(shown && classes);
        cells_[FreqColumn][row]->setVisible(shown);
        // The unequal histogram takes limits on every shown row. The equal-class charts take them
        // only on row 0, because FillEqualClasses works out the rest. The label charts never take
        // them.
        const bool limitsClickable = type == UnequalHistogram ? shown : classes && row == 0;
        values->setEnabled(limitsClickable);
        values1->setEnabled(limitsClickable);
        cells_[FreqColumn][row]->setEnabled(true);
    }
}

// Defaults for each row by type. The frequency polygon numbers its rows. The label charts use
// months. The equal-class charts use classes of five with random frequencies, so row 2 reads 11 to
// 15. The unequal and cumulative charts use the fixed tables above.
void StatsEditor::SetDefaultStatsData() {
    const std::int16_t type = chartType();
    for (int row = 0; row < RowCount; ++row) {
        QString value;
        QString value1;
        QString frequency;
        switch (type) {
        case FrequencyPolygon:
            value = " " + QString::number(row);
            frequency = RandomFrequencyText();
            break;
        case BarChart:
        case PieChart:
            value = MonthLabels[row];
            frequency = RandomFrequencyText();
            break;
        case UnequalHistogram:
            value = QString::number(UnequalClasses[row].x1);
            value1 = QString::number(UnequalClasses[row].x2);
            frequency = QString::number(UnequalClasses[row].frequency);
            break;
        case CumulativeFrequency:
            value = QString::number(1 + 5 * row);
            value1 = QString::number(5 + 5 * row);
            frequency = QString::number(CumulativeFrequencies[row]);
            break;
        default:
            value = QString::number(1 + 5 * row);
            value1 = QString::number(5 + 5 * row);
            frequency = RandomFrequencyText();
            break;
        }
        SetCaptionQuietly(cells_[ValuesColumn][row], value);
        // Type 0 leaves the second column empty; the label types keep what it held.
        if (type != BarChart && type != PieChart) {
            SetCaptionQuietly(cells_[Values1Column][row], value1);
        }
        SetCaptionQuietly(cells_[FreqColumn][row], frequency);
    }
    // The cumulative chart shows all rows, so LastRow is raised and the table laid out again.
    if (type == CumulativeFrequency) {
        LastRow = RowCount - 1;
        LayoutStatsTable();
    }
    // FreqData is filled for every row, not only up to LastRow, so rows hidden now still hold
    // their defaults.
    for (int row = 0; row < RowCount; ++row) {
        RESUME_NEXT(FreqData[row] = ToInt16(LeadingNumber(cells_[FreqColumn][row]->caption())));
    }
}

void StatsEditor::readTable() {
    // Only the shown rows are read; the arrays keep their earlier values past LastRow.
    for (int row = 0; row <= LastRow; ++row) {
        ValueData[row] = ToSingle(LeadingNumber(cells_[ValuesColumn][row]->caption()));
        Value1Data[row] = ToSingle(LeadingNumber(cells_[Values1Column][row]->caption()));
        FreqData[row] = ToInt16(LeadingNumber(cells_[FreqColumn][row]->caption()));
    }
}

// Reads the table and draws the chart of the current type on the cleared picture.
void StatsEditor::DrawStatsChart() {
    picture1_->cls();
    // The enlarge level is rounded and set aside, and the offsets are reset, so a draw always
    // starts unenlarged and unshifted. The level is given back afterwards.
    const float enlarge = float(RoundHalfEven(EnlargeLevel));
    EnlargeLevel = 0;
    DrawOffsetX = 0;
    DrawStretchY = 1;
    // Handlers act while drawing. The flag is set again at the end, so caption changes after a
    // draw are ignored until Cell_Click clears it.
    IgnoreValueChange = False;
    SetMousePointer(MousePointer::Hourglass);
    // A value the table cannot hold stops the reading; the chart then stays undrawn.
    if (SkipFailure([this] { readTable(); })) {
        drawChart();
    }
    DrawOffsetX = 0;
    DrawStretchY = 1;
    // The side panel under the table shows the form's caption.
    ssPanel2_->setText(caption());
    CurrentForm = this;
    CurrentPicture = picture1_;
    EnlargeLevel = enlarge;
    SetMousePointer(MousePointer::Default);
    IgnoreValueChange = True;
}

void StatsEditor::FillStatsNotes() {
    CurrentForm = this;
    // All of NotesText is cleared, then entries 1 to 4 take the notes, so entry 0 stays empty.
    for (QString& paragraph : NotesText) {
        paragraph.clear();
    }
    // A type outside 0 to 6 takes the first or the last notes, never an entry past ChartNotes.
    const Notes& notes = ChartNotes[std::size_t(std::clamp<int>(chartType(), 0, 6))];
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        NotesText[paragraph + 1] = notes[paragraph];
    }
    label9_->setText(NotesText[1] + ParagraphBreak + NotesText[2] + ParagraphBreak + NotesText[3] +
                     ParagraphBreak + NotesText[4]);
}

// Row 0 sets every class: each starts one after the previous class's end and spans as far.
void StatsEditor::FillEqualClasses() {
    // The span is row 0's x2 - x1, rounded. For 1 to 5 it is 4, so row 1 reads 6 to 10 and row 2
    // reads 11 to 15.
    const double span = RoundHalfEven(LeadingNumber(cells_[Values1Column][0]->caption()) -
                                      LeadingNumber(cells_[ValuesColumn][0]->caption()));
    for (int row = 1; row <= LastRow; ++row) {
        const double x1 = LeadingNumber(cells_[Values1Column][row - 1]->caption()) + 1;
        SetCaptionQuietly(cells_[ValuesColumn][row], ShortText(x1));
        // x2 is worked from the x1 caption just written back, not from the x1 variable.
        const double x2 = LeadingNumber(cells_[ValuesColumn][row]->caption()) + span;
        SetCaptionQuietly(cells_[Values1Column][row], ShortText(x2));
    }
}

void StatsEditor::ShowStatsEntry(const QString& kind, std::int16_t row) {
    static const std::array<QString, 3> frameCaptions{"Value (", "Value to (", "Frequency ("};
    // The clamped column picks the caption's start: column 2 in row 3 reads "Frequency (3)".
    const QString frameCaption =
        frameCaptions[std::size_t(std::clamp<int>(EntryColumn, 0, 2))] + QString::number(row) + ")";
    TheInputForm().open(kind, frameCaption);
}

void StatsEditor::Combo1_Click(int entry) {
    CurrentForm = this;
    CurrentPicture = picture1_;
    // The list position becomes the chart type that chartType and FillStatsNotes read.
    TopicPage[TopicSlot] = std::int16_t(entry);
    label9_->hide();
    InitStatsChart();
}

void StatsEditor::Combo2_Click(int entry) {
    label9_->hide();
    // The item text has a leading blank; " 7" shows rows 0 to 7. The data is left as it is.
    RESUME_NEXT(LastRow = ToInt16(LeadingNumber(combo2_->itemText(entry))));
    RESUME_NEXT(LayoutStatsTable());
    RESUME_NEXT(DrawStatsChart());
}

void StatsEditor::Cell_Click(int column, int row) {
    ValueLabel* clicked = cell(column, row);
    if (!clicked || !clicked->isEnabled()) {
        return;
    }
    // The flag is set while the entry form opens, then cleared so that a later caption change
    // reaches Values_Change or Freq_Change.
    IgnoreValueChange = True;
    CurrentValueLabel = clicked;
    EntryColumn = std::int16_t(column);
    HideForm("CalcForm");
    // The calculator is hidden and an open notes form is brought to the front.
    if (Form* notes = FindForm("Theory"); notes && notes->isVisible()) {
        notes->bringToFront();
    }
    // Every column takes a positive integer from the entry form.
    RESUME_NEXT(ShowStatsEntry(InputKindName::PositiveInteger, std::int16_t(row)));
    IgnoreValueChange = False;
}

void StatsEditor::Values_Change(int /*row*/) {
    if (IgnoreValueChange != 0) {
        return;
    }
    label9_->hide();
    const std::int16_t type = chartType();
    // Only the equal-class types refill the rows from row 0; the unequal histogram keeps each
    // row's own limits.
    if (type == GroupedPolygon || type == Histogram || type == CumulativeFrequency) {
        RESUME_NEXT(FillEqualClasses());
    }
    RESUME_NEXT(DrawStatsChart());
}

// A frequency is held to the 16-bit range as it is entered, with a message (the shared clamp).
void StatsEditor::Freq_Change(int row) {
    if (IgnoreValueChange != 0) {
        return;
    }
    label9_->hide();
    // The value comes from the entry form's text, not from the cell. It is written back, so the
    // cell shows the whole number that is stored.
    const std::int16_t frequency = WholeWithin(LeadingNumber(InputValueText()));
    SetCaptionQuietly(cells_[FreqColumn][row], ShortText(static_cast<double>(frequency)));
    // FreqData is set for this row here, and DrawStatsChart reads every shown row again.
    FreqData[row] = frequency;
    RESUME_NEXT(DrawStatsChart());
}

void StatsEditor::Picture1_Click() {
    // A click on the chart hides both helper forms.
    HideForm("Theory");
    HideForm("CalcForm");
}

void StatsEditor::Toolbar1_ButtonClick(int button) {
    // Button 1 shows the notes over the cleared picture, and button 2 hides them and redraws; any
    // other button does nothing.
    if (button == 1) {
        label9_->show();
        picture1_->cls();
        FillStatsNotes();
    } else if (button == 2) {
        label9_->hide();
        RESUME_NEXT(DrawStatsChart());
    }
}

} // namespace quorinth
