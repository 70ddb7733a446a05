// The graph editor's plotting: the three expressions' values at the single x, then all three
// sampled over the range x1 to x2 into the chart, one series each, with the chosen statistic line.

#include "platform/ChartControl.h"
#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "platform/script/ScriptControl.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"
#include "tools/GraphEditor.h"
#include "tools/ToolEngine.h"

#include <cmath>

namespace quorinth {

namespace {

// The message's suffix by row: the third joins "Expression" without a blank.
const std::array<QString, GraphEditor::ExpressionCount> RowSuffixes{" No. 1", " No. 2", "No. 3"};

struct SeriesLook {
    QColor line;      // the series' own line, in the colour of its row title
    QColor statistic; // its statistic lines
    int penStyle;     // the chart's pen style code of the statistic lines
};
const std::array<SeriesLook, GraphEditor::ExpressionCount> SeriesLooks{{
    {QColor(0, 0, 255), QColor(255, 0, 0), 3},
    {QColor(255, 0, 0), QColor(0, 255, 0), 4},
    {QColor(0, 128, 0), QColor(0, 0, 255), 2},
}};

// A y value as the row's label shows it: two decimals with "Format y", else the number text.
QString ShownY(const ScriptValue& value, bool formatY) {
    if (!formatY) {
        return ResultText(value);
    }
    if (value.type() == ScriptType::String && !TextAsNumber(value.text())) {
        return value.text();
    }
    // A double holds no decimals from 10^15 on: such a value reads in exponent form with the
    // figures it has, never padded with zeros that are not its own.
    const double y = value.toDouble();
    if (std::isfinite(y) && std::abs(y) >= 1e15) {
        return ShortText(y);
    }
    return DecimalText(y, 2, 2);
}

// A sample's cell: its number, or a gap for an empty expression, a text that is no number, a
// truth value or an expression that fails at this x.
QVariant SampleCell(ScriptControl& engine, const QString& expression) {
    try {
        const ScriptValue value = engine.Eval(expression);
        switch (value.type()) {
        case ScriptType::Integer:
        case ScriptType::Long:
        case ScriptType::Double:
        case ScriptType::Date:
            return value.toDouble();
        case ScriptType::String:
            if (const auto number = TextAsNumber(value.text())) {
                return *number;
            }
            return {};
        default:
            return {};
        }
    } catch (const StatementFailed&) {
        return {}; // a gap where the expression has no value (1 / x at 0)
    }
}

// Every tenth row labelled, every row up to ten rows.
int LabelSpacing(int rows) {
    return rows <= 10 ? 1 : int(RoundHalfEven(rows / 10.0));
}

} // namespace

void GraphEditor::Replot() {
    EvaluateWithHourglass([this] {
        EvaluateAndPlot();
        CurrentForm = this;
    });
}

void GraphEditor::EvaluateAndPlot() {
    DrawOffsetX = 0;
    if (!engine_) {
        return;
    }
    const bool tenths = check1_->isChecked();
    if (evaluateAtX()) {
        plotChart(tenths ? 10 : 1, tenths ? 100 : 1);
    }
}

// x, g and h to the engine, then each row's value at x into its label. A failure tells the user
// and ends the plot: the labels of later rows and the chart stay as they were.
bool GraphEditor::evaluateAtX() {
    QString suffix;
    try {
        engine_->ExecuteStatement("x = " + inputLabels_[XIndex]->caption());
        float g = 0;
        for (int index = FirstK; index < FirstQ; ++index) {
            g += float(ShownNumber(inputLabels_[index]->caption()));
        }
        engine_->ExecuteStatement("g = " + ListingText(g));
        float h = 0;
        for (int index = FirstQ; index < VariableCount; ++index) {
            h += float(ShownNumber(inputLabels_[index]->caption()));
        }
        engine_->ExecuteStatement("h = " + ListingText(h));
        for (int row = 0; row < ExpressionCount; ++row) {
            suffix = RowSuffixes[row];
            const ScriptValue value = engine_->Eval(equationTextBoxes_[row]->text());
            label4_[row]->showResult(" = " + ShownY(value, check2_->isChecked()));
        }
        return true;
    } catch (const StatementFailed&) {
        ShowMessage("Please re-check your entry for Expression" + suffix,
                    "Expression evaluation error.");
        return false;
    }
}

// One row per sample x = (i - 1) / d for i from s·x1 + 1 to s·x2, handed to the chart as one
// table; x2 at or below x1 gives a chart without rows.
void GraphEditor::plotChart(int sampleStep, int sampleDivisor) {
    ChartControl& chart = *chart_;
    chart.setAxisTitle(ChartAxis::X, "Range x = x1 to x2");
    const std::int64_t first = std::int64_t(sampleStep) * RangeX1 + 1;
    const std::int64_t last = std::int64_t(sampleStep) * RangeX2;
    const int rows = int(std::max<std::int64_t>(last - first + 1, 0));
    const int spacing = LabelSpacing(rows);
    chart.setCategoryScaleAuto(false);
    chart.setDivisionsPerLabel(spacing);
    chart.setDivisionsPerTick(spacing);
    chart.setLabelsOnTicks(true);

    ChartTable table;
    table.reserve(std::size_t(rows));
    for (std::int64_t i = first; i <= last; ++i) {
        const double x = double(i - 1) / sampleDivisor;
        try {
            engine_->SetGlobal("x", IsWholeNumber(x) ? ScriptValue::WholeNumber(x)
                                                     : ScriptValue::Double(x));
        } catch (const StatementFailed&) {
        }
        ChartRow row{ListingText(x)};
        for (int series = 0; series < ExpressionCount; ++series) {
            row.push_back(SampleCell(*engine_, equationTextBoxes_[series]->text()));
        }
        table.push_back(std::move(row));
    }
    chart.setChartData(table);
    for (int series = 0; series < ExpressionCount; ++series) {
        const SeriesLook& look = SeriesLooks[std::size_t(series)];
        chart.setSeriesPenColor(series + 1, look.line);
        chart.setSeriesStatistic(series + 1, StatLineFlags, look.statistic, look.penStyle);
    }
}

} // namespace quorinth
