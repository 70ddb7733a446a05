#pragma once

// What the sweeps over every registered topic window share: the parameter of their tests is the
// window's place in the list, and each test is named after its window; the lines they read are a
// surface's texts joined row by row.

#include "platform/PictureBox.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Form.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "topics/TopicWindowList.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorinth {

// The window's name in letters and digits, then its place: "Roots_2".
inline std::string WindowTestName(const testing::TestParamInfo<int>& info) {
    QString name = CreateTopicWindows()[info.param]->name();
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return name.toStdString() + "_" + std::to_string(info.param);
}

// Opens a page as the contents does, its random draws starting from the seed where one is given.
// The events the drawing before posted are handled first, as the program's event loop handles
// them: left to pile up, they make each widget the value dialog destroys search them all, and a
// sweep takes many times as long.
inline void OpenSweptPage(TopicWindow& window, int page,
                          std::optional<std::uint32_t> seed = std::nullopt) {
    QCoreApplication::sendPostedEvents();
    if (seed) {
        SeedRandomStream(*seed);
    }
    OpenTopicPage(window, page);
}

// The places of every registered window.
inline auto EveryWindowPlace() {
    return testing::Range(0, int(CreateTopicWindows().size()));
}

// A text item of a row: where it starts and what it reads.
struct RowText {
    QPointF at;
    QString text;
    double fontSize = 0;
};

// The rows of texts, left to right, joined with a blank, by the height of each row.
inline std::map<double, QString> JoinRowsByHeight(std::map<double, std::vector<RowText>>& rows) {
    std::map<double, QString> lines;
    for (auto& [y, items] : rows) {
        std::stable_sort(items.begin(), items.end(),
                         [](const RowText& a, const RowText& b) { return a.at.x() < b.at.x(); });
        QStringList texts;
        for (const RowText& item : items) {
            texts << item.text;
        }
        lines[y] = texts.join(' ');
    }
    return lines;
}

// The lines of rows given by their heights, from the top.
inline QStringList LinesOf(const std::map<double, QString>& rows) {
    QStringList lines;
    for (const auto& [y, line] : rows) {
        lines << line;
    }
    return lines;
}

// The rows of texts, left to right, joined with a blank.
inline QStringList JoinRows(std::map<double, std::vector<RowText>>& rows) {
    return LinesOf(JoinRowsByHeight(rows));
}

// The rows of a picture: its texts on each row, left to right, joined with a blank.
inline QStringList JoinedRows(const PictureBox& picture) {
    std::map<double, std::vector<RowText>> rows;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Text) {
            rows[item.from.y()].push_back({item.from, item.text, item.fontSize});
        }
    }
    return JoinRows(rows);
}

// A stacked fraction: a level bar, the numerator's top two text heights of its size above the
// denominator's, both starting on the bar, the wider of them where the bar starts.
struct StackedFraction {
    const DrawRecord* numerator;
    const DrawRecord* denominator;
    QPointF bar;
};

inline std::optional<StackedFraction> FractionOn(const DrawRecord& bar,
                                                 const std::vector<const DrawRecord*>& texts) {
    constexpr double Near = 1.5;
    const auto onBar = [&](const DrawRecord* text) {
        return text->from.x() >= bar.from.x() - Near && text->from.x() < bar.to.x();
    };
    const DrawRecord* denominator = nullptr;
    for (const DrawRecord* text : texts) {
        if (onBar(text) && std::abs(text->from.y() - bar.from.y()) <= 3 &&
            (!denominator || text->from.y() < denominator->from.y())) {
            denominator = text;
        }
    }
    if (!denominator) {
        return std::nullopt;
    }
    // Text sizes are recorded in points: the size asked for, the scale level and one more.
    const double height = 2.0 * (denominator->fontSize - EnlargeLevel - 1);
    for (const DrawRecord* numerator : texts) {
        const double above = denominator->from.y() - numerator->from.y();
        const double start = std::min(numerator->from.x(), denominator->from.x());
        if (numerator != denominator && onBar(numerator) && std::abs(above - height) <= 4 &&
            std::abs(start - bar.from.x()) <= Near) {
            return StackedFraction{numerator, denominator, bar.from};
        }
    }
    return std::nullopt;
}

// The text of a power raised above its row: a whole number.
inline const QRegularExpression& RaisedWholeNumber() {
    static const QRegularExpression WholeNumber(QStringLiteral("^[-−]?\\d+$"));
    return WholeNumber;
}

// A whole number printed smaller and raised above a row, after one of its texts, is a power of
// what stands before it ("× 10" and a raised "12"): it joins the row as "^12".
inline void ReadRaisedPowers(std::map<double, std::vector<RowText>>& rows) {
    const QRegularExpression& WholeNumber = RaisedWholeNumber();
    // The appreciation and depreciation formulas raise their power 15 units above its row.
    constexpr double RaisedAtMost = 15;
    for (auto raised = rows.begin(); raised != rows.end(); ++raised) {
        auto& [y, items] = *raised;
        for (auto item = items.begin(); item != items.end();) {
            const auto below = std::find_if(std::next(raised), rows.end(), [&](const auto& row) {
                return row.first > y && row.first <= y + RaisedAtMost &&
                       std::any_of(row.second.begin(), row.second.end(), [&](const RowText& base) {
                           return base.at.x() < item->at.x() && base.fontSize > item->fontSize;
                       });
            });
            // A number after a text of its own size that is no power continues its own row
            // ("(12 + 3) + 4 = " and its "19").
            const bool continuesItsRow =
                std::any_of(items.begin(), items.end(), [&](const RowText& other) {
                    return other.at.x() < item->at.x() && other.fontSize == item->fontSize &&
                           !WholeNumber.match(other.text).hasMatch();
                });
            if (!WholeNumber.match(item->text).hasMatch() || continuesItsRow ||
                below == rows.end()) {
                ++item;
                continue;
            }
            below->second.push_back({item->at, "^" + item->text, item->fontSize});
            item = items.erase(item);
        }
    }
}

// The rows of a picture as JoinedRows reads them, a raised power read as "^n", a stacked fraction
// read as "(numerator)/ (denominator)" in the row of the text that stands nearest before its bar
// ("S =" of "S = 125/3.49 = 35.83"), so that a statement with a fraction reads whole; by the
// height of each row.
inline std::map<double, QString> RowsReadingFractions(const PictureBox& picture) {
    std::vector<const DrawRecord*> texts;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Text) {
            texts.push_back(&item);
        }
    }
    std::vector<StackedFraction> fractions;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Line && item.from.y() == item.to.y() &&
            item.to.x() > item.from.x()) {
            if (const std::optional<StackedFraction> fraction = FractionOn(item, texts)) {
                fractions.push_back(*fraction);
            }
        }
    }
    std::set<const DrawRecord*> stacked;
    for (const StackedFraction& fraction : fractions) {
        stacked.insert(fraction.numerator);
        stacked.insert(fraction.denominator);
    }
    std::map<double, std::vector<RowText>> rows;
    for (const DrawRecord* text : texts) {
        if (!stacked.contains(text)) {
            rows[text->from.y()].push_back({text->from, text->text, text->fontSize});
        }
    }
    ReadRaisedPowers(rows);
    for (const StackedFraction& fraction : fractions) {
        // The row of the nearest text before the bar between numerator and denominator.
        double rowY = fraction.denominator->from.y();
        double nearest = std::numeric_limits<double>::max();
        for (const DrawRecord* text : texts) {
            const double gap = fraction.bar.x() - text->from.x();
            // A smaller whole number raised between them is a power ("tan" and its "-1"), not the
            // row; a smaller text of another kind is the row's (a "=" before a larger fraction).
            const bool raised = text->fontSize < fraction.denominator->fontSize &&
                                RaisedWholeNumber().match(text->text).hasMatch();
            if (!stacked.contains(text) && !raised && gap > 0 && gap < nearest &&
                text->from.y() > fraction.numerator->from.y() &&
                text->from.y() < fraction.denominator->from.y()) {
                nearest = gap;
                rowY = text->from.y();
            }
        }
        rows[rowY].push_back(
            {fraction.bar,
             "((" + fraction.numerator->text + ")/(" + fraction.denominator->text + "))",
             fraction.denominator->fontSize});
    }
    return JoinRowsByHeight(rows);
}

// The lines of RowsReadingFractions, from the top.
inline QStringList JoinedRowsReadingFractions(const PictureBox& picture) {
    return LinesOf(RowsReadingFractions(picture));
}

// The heights of the rows that a bracket drawn as an arc stands in: a tall arc of 60° or less
// about the horizontal, "(" or ")", among the texts within its height or just after them. The texts
// alone do not show what such a row states (a sum in drawn brackets, its power printed apart above
// it).
inline std::set<double> RowsWithDrawnBrackets(const PictureBox& picture) {
    constexpr double MostSpan = std::numbers::pi / 3;
    constexpr double Horizontal = std::numbers::pi / 18;
    constexpr double TallestText = 10;
    constexpr double JustAfter = 30;
    std::set<double> rows;
    for (const DrawRecord& arc : picture.record()) {
        double span = std::remainder(arc.endAngle - arc.startAngle, 2 * std::numbers::pi);
        span = span < 0 ? span + 2 * std::numbers::pi : span;
        const double middle = arc.startAngle + span / 2;
        const double fromHorizontal = std::abs(std::remainder(middle, std::numbers::pi));
        const double halfHeight = arc.radiusY() * std::sin(span / 2);
        if (arc.kind != DrawKind::Arc || span > MostSpan || fromHorizontal > Horizontal ||
            halfHeight < TallestText) {
            continue;
        }
        const double x = arc.from.x() + arc.radiusX() * std::cos(middle);
        // The texts within the arc's height, a stacked fraction's among them, and how far they
        // reach either way.
        std::set<double> within;
        double left = std::numeric_limits<double>::max();
        double right = std::numeric_limits<double>::lowest();
        for (const DrawRecord& text : picture.record()) {
            if (text.kind == DrawKind::Text &&
                std::abs(text.from.y() - arc.from.y()) <= halfHeight) {
                const QRectF bounds = picture.itemBounds(text);
                within.insert(text.from.y());
                left = std::min(left, bounds.left());
                right = std::max(right, bounds.right());
            }
        }
        if (x >= left && x <= right + JustAfter) {
            rows.insert(within.begin(), within.end());
        }
    }
    return rows;
}

// The forms loaded and on show.
inline std::set<Form*> FormsOnShow() {
    std::set<Form*> shown;
    for (Form* form : RegisteredForms()) {
        if (form->isLoaded() && form->isVisible()) {
            shown.insert(form);
        }
    }
    return shown;
}

// Unloads the forms on show now that were not before; true when the forms on show changed.
inline bool UnloadFormsOpenedSince(const std::set<Form*>& shownBefore) {
    const std::set<Form*> shown = FormsOnShow();
    for (Form* form : shown) {
        if (!shownBefore.contains(form)) {
            form->unload();
        }
    }
    return shown != shownBefore;
}

// The action buttons of the page on show that draw it anew (each clicked once from the page as
// it opened), not those that open another window (closed again) or leave the picture as it was.
inline std::vector<int> RedrawingActions(TopicWindow& window) {
    const int page = window.page();
    std::vector<int> redrawing;
    for (int index = 0; index < int(window.actionsShown().size()); ++index) {
        OpenSweptPage(window, page);
        const std::set<Form*> shownBefore = FormsOnShow();
        const QStringList before = JoinedRows(*window.Picture1());
        window.Trigger(index)->click();
        if (!UnloadFormsOpenedSince(shownBefore) && JoinedRows(*window.Picture1()) != before) {
            redrawing.push_back(index);
        }
    }
    return redrawing;
}

} // namespace quorinth
