// Every page of every registered topic window, at its defaults and with values typed through the
// value dialog as a student types them (a large value with a small one, a half with a
// nine-figure one, each the other way round, 0, a negative, 99, the most some pages take, 1 and
// -1, two primes, and 1 with the largest 16-bit value), at each value's own limit, with the values
// that once broke that page's figure, from many draws of a page that draws random values, and
// after each click of an action button that draws the page anew: no line, box, circle, arc or
// sector of the topic picture reaches past its edges, no text starts outside it, and no two texts
// print over each other. A page that limits a value ("Input range limited.") or clamps it is
// checked at what it draws after that.
//
// Every question of the quiz is held so too, from many draws: its figure inside Picture1, and its
// working, which it draws unseen on Calcbox and a click on a choice shows in the smaller Picture2,
// inside the part of Calcbox that Picture2 shows.
//
// In all of these, every text written in the comic face is drawn by that face itself: a sign it
// lacks would be drawn by a plain fallback face, heavier than the letters beside it.
//
// A value's own limit is found from the page itself: the largest entry typed into it is held to
// its limit by the page's range check or 16-bit clamp, which says so with the range message; the
// page is checked with each such value at its limit, with all of them there together, and with
// all of them at their negative limit.
//
// An item's reach is the box ItemPlace gives it: between a line's or box's points, and around the
// part of an arc or sector that is drawn (its centre too where a radius is drawn), not its whole
// ellipse. It may pass an edge by its pen's width, and by at least one pixel, as the pen draws
// half its width either side of the item and positions are rounded to whole units. A text is
// held by its start, the top-left corner it is printed from, and the foot of its line below that.
// Two texts print over each other where their letters meet: the boxes of their wordings (the
// picture's own measure of a text, without its blanks), cut to the rows their letters cover in
// their fonts, share more than a narrow letter's width and half a pixel's height; a text that a
// filled box drawn later covers is rubbed out, and one written again from the same start with more
// after it reads as the longer one.
//
// A page may be listed as drawing past its edge on purpose, with its reason; it is then checked to
// pass the edge somewhere, so that a listing goes when its page is mended. One test per window, so
// the windows run side by side; each window declares the reasons its pages skip a statement for
// at these values.

#include "frame/TopicWindow.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/StatsTableEntries.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "sweep/EveryQuestion.h"
#include "sweep/EveryWindow.h"
#include "toolkit/Drawing.h"
#include "toolkit/Form.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/ValueLabel.h"
#include "tools/AlgebraEditor.h"
#include "tools/EquationEditor.h"
#include "tools/GraphEditor.h"
#include "tools/ResultLabel.h"
#include "tools/StatsEditor.h"
#include "topics/TopicWindowList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

// What is typed: the first value of a page, then every other value.
struct TypedValues {
    QString first;
    QString others;
};

const TypedValues ValuesTyped[] = {
    {"9999", "0.3333"},
    {"0.3333", "9999"},
    {"2.5", "99999.995"},
    {"99999.995", "2.5"},
    {"0", "0"},
    {"-2.5", "0.3333"},
    {"0.3333", "-2.5"},
    {"99", "0.3333"},
    {"0.3333", "99"},
    // Four figures with a small decimal and a half with a large value of three decimals, each way
    // round; 1 with -1, each way round; two primes; and 1 with the largest 16-bit value.
    {"7777", "0.0777"},
    {"0.0777", "7777"},
    {"0.5", "88888.885"},
    {"88888.885", "0.5"},
    {"1", "-1"},
    {"-1", "1"},
    {"9973", "8191"},
    {"1", "32767"},
};

// Typed to find a value's limit: the largest entry, and the same below zero.
const QString LargestEntry = "999999999999999";
const QString LargestNegativeEntry = "-999999999999999";

// A page that draws random values is drawn from this many seeds of the run's random stream, the
// first of them the seed every other check opens the page from.
constexpr std::uint32_t FirstSeed = 1;
constexpr std::uint32_t RandomDraws = 50;

// Each question of the quiz is set from this many seeds, the first of them FirstSeed.
constexpr std::uint32_t QuestionDraws = 50;

// An action button that draws the page anew is clicked this many times in a row.
constexpr int ActionClicks = 10;

// A page by its window's name and its title.
struct WindowPage {
    QString window;
    QString title;
    bool operator<(const WindowPage& other) const {
        return std::tie(window, title) < std::tie(other.window, other.title);
    }
};

// Values that once printed a page's texts over each other, typed into that page alone, each into
// the value its button names; the page's other values keep their defaults.
struct PageValuesTyped {
    WindowPage page;
    std::vector<std::pair<QString, QString>> typed;
};

const PageValuesTyped ValuesThatBrokeAPage[] = {
    {{"ComplexNumbers", "Complex Number Multiplication."}, {{"Polar Amp A", "65535"}}},
    {{"ComplexNumbers", "Complex Number Division."}, {{"Polar Amp A", "0.0001"}}},
    {{"SlopeTranslation", "Negative Gradient or Depression."}, {{"distance AB", "3"}}},
    {{"Vectors", "Bearings."},
     {{"A (x, )", "32767"},
      {"A (  ,y)", "32767"},
      {"B (x, )", "32767"},
      {"B (  ,y)", "32767"},
      {"C (x, )", "32767"},
      {"C (  ,y)", "32767"}}},
};

// Pages that draw past their picture on purpose, each with its reason. A page listed here must
// pass the edge at one of the values at least, so a listing outlives no mend. The Ratio windows'
// bars keep the parts' ratio and may pass the edge at extreme parts, but at these values they stay
// inside: they are held to the edge like every other page.
const std::map<WindowPage, std::string> PastTheEdgeByDesign = {
    {{"CurvesAngleConversion", "Sine Curve."},
     "the sine curve keeps its amplitude to scale, so a large one runs past the picture"},
    {{"CurvesAngleConversion", "Tangent Curve."},
     "the tangent curve runs on toward its asymptotes, past the top and bottom of the picture"},
    {{"SlopeTranslation", "Translation."},
     "the translated box is drawn where the translation puts it, also off the grid"},
    {{"SlopeTranslation", "Reflection."},
     "a box reaching beyond the grid is drawn where it falls, and so is its mirror image"},
};

// Pages whose texts print over each other on purpose, each with its reason; like a page drawing
// past its edge, a page listed here must do so at one of the values at least.
const std::map<WindowPage, std::string> TextsMeetByDesign = {
    {{"Ratio", "Ratio."},
     "each part's label stands at the end of its bar, which keeps the parts' ratio: at extreme "
     "parts the bars' ends and their labels meet"},
    {{"RatioMaths", "Ratio."},
     "each part's label stands at the end of its bar, which keeps the parts' ratio: at extreme "
     "parts the bars' ends and their labels meet"},
};

// The reasons for which a window's pages skip a statement at these values, by design; a window
// not named here skips none.
const std::map<QString, std::vector<std::string>> SkipsAtTypedValues = {
    // A measure of 0 leaves no scale to work out: the figure collapses at its anchor while the
    // texts show the values.
    {"AreaOccupied", {"Division by zero"}},
};

// What a picture holds, item by item, to tell whether a page drew something else.
std::vector<std::tuple<int, QPointF, QPointF, double, QString>> Drawn(const PictureBox& picture) {
    std::vector<std::tuple<int, QPointF, QPointF, double, QString>> drawn;
    for (const DrawRecord& item : picture.record()) {
        drawn.emplace_back(int(item.kind), item.from, item.to, item.radius, item.text);
    }
    return drawn;
}

class PictureEdgeSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }

    WindowPage here(int page) const { return {window().name(), window().pages()[page].title}; }

    // The page opened afresh, its random draws starting from the seed.
    void openPage(int page, std::uint32_t seed = FirstSeed) { OpenSweptPage(window(), page, seed); }

    // Checks the picture as it stands: a failure for each item past its edges and each two texts
    // printed over each other, unless the page does so by design, and for each sign that the
    // picture or the working writes in the comic face but the face cannot draw.
    void check(const std::string& where);

    void checkAtTypedValues(int page);
    // Types an entry into a value; true when the page's range check held it to a limit.
    bool heldToALimit(int index, const QString& entry);
    void checkAtLimits(int page);
    void checkValuesThatBrokeIt(int page);
    bool drawsRandomValues(int page);
    void checkRandomDraws(int page);
    void checkActions(int page);

    std::string pageName_;
    bool pastTheEdgeAllowed_ = false;
    int pastTheEdge_ = 0;
    bool textsMeetAllowed_ = false;
    int textsMeet_ = 0;
};

// The part of a picture a student sees, from its top-left corner, in its own units: all of it.
QSizeF WholePicture(const PictureBox& picture) {
    return {picture.scaleWidth(), picture.scaleHeight()};
}

// The part of a surface drawn unseen that a picture shows, pixel for pixel from its top-left
// corner, in the surface's units: the quiz's working, drawn on Calcbox and shown in Picture2.
QSizeF ShownThrough(const PictureBox& drawn, const PictureBox& showing) {
    return {std::min(drawn.width(), showing.width()) / drawn.pixelsPerUnitX(),
            std::min(drawn.height(), showing.height()) / drawn.pixelsPerUnitY()};
}

// How far an item reaches past the edges of the part shown (0 when it stays in).
double ReachPastEdges(const QRectF& place, const QSizeF& shown) {
    return std::max({-place.left(), -place.top(), place.right() - shown.width(),
                     place.bottom() - shown.height(), 0.0});
}

// How far an item may pass an edge: its pen's width, at least a pixel, in the picture's units.
double EdgeTolerance(const DrawRecord& item, const PictureBox& picture) {
    const double pixels = std::max(item.penWidth, 1);
    return pixels / std::min(picture.pixelsPerUnitX(), picture.pixelsPerUnitY());
}

bool IsFigureItem(const DrawRecord& item) {
    switch (item.kind) {
    case DrawKind::Line:
    case DrawKind::Box:
    case DrawKind::Circle:
    case DrawKind::Arc:
    case DrawKind::Sector:
        return true;
    case DrawKind::Text:
    case DrawKind::Point:
        return false;
    }
    return false;
}

// The box of a text's wording without its leading and trailing blanks, in the picture's units.
QRectF WordingPlace(const DrawRecord& item, const PictureBox& picture) {
    DrawRecord part = item;
    const QString wording = item.text.trimmed();
    part.text = item.text.left(item.text.indexOf(wording));
    const double blanks = picture.itemBounds(part).width();
    part.text = wording;
    return picture.itemBounds(part).translated(blanks, 0);
}

// How the texts of a picture are held inside the part shown: by their start, or by both ends
// where a text cut at its end loses what it says (the quiz's working, whose last figures are its
// result).
enum class TextsHeld { ByTheirStart, ByBothEnds };

// Where a text's letters end: the end of its wording, or of its ink where a letter reaches past
// that (a raised "²" at its end), measured in the text's font and scaled to its wording's box.
double LettersEnd(const DrawRecord& item, const QRectF& wording) {
    QFont font(item.fontName);
    font.setPointSizeF(item.fontSize);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    const QFontMetricsF metrics(font);
    const QString text = item.text.trimmed();
    const double advance = metrics.horizontalAdvance(text);
    if (advance <= 0) {
        return wording.right();
    }
    const double inkEnd = metrics.tightBoundingRect(text).right();
    return wording.left() + wording.width() * std::max(1.0, inkEnd / advance);
}

// What of a text is held inside the part shown: its line from its start, to the end of its
// letters where both ends are held, down to its foot. A text of blanks shows nothing.
std::optional<QRectF> HeldPartOfText(const DrawRecord& item, const PictureBox& picture,
                                     TextsHeld held) {
    if (item.kind != DrawKind::Text || item.text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QRectF place = picture.itemBounds(item);
    const double end = held == TextsHeld::ByBothEnds ? LettersEnd(item, WordingPlace(item, picture))
                                                     : place.left();
    return QRectF(place.topLeft(), QPointF(end, place.bottom()));
}

// The rows a text's letters cover inside its line, from the top of the highest to the foot of the
// lowest, each as a part of the line's height, measured in the text's font.
std::pair<double, double> InkRows(const DrawRecord& item) {
    QFont font(item.fontName);
    font.setPointSizeF(item.fontSize);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(item.text.trimmed());
    return {(metrics.ascent() + ink.top()) / metrics.lineSpacing(),
            (metrics.ascent() + ink.bottom()) / metrics.lineSpacing()};
}

// The part of a text's wording box that its letters cover from top to foot.
QRectF InkPlace(const DrawRecord& item, const QRectF& wording) {
    const auto [top, foot] = InkRows(item);
    return QRectF(wording.left(), wording.top() + top * wording.height(), wording.width(),
                  (foot - top) * wording.height());
}

// Two texts print over each other when their letters' boxes share more than a narrow letter's
// width and more than half a pixel's height (a picture's unit is about a pixel): a name a few
// units under a label runs into its capitals, while rows listed a line apart, small letters
// stacked closely, a stacked fraction's parts, a raised power after its base and letters side by
// side keep apart.
bool PrintOverEachOther(const QRectF& firstInk, const QRectF& secondInk) {
    constexpr double NarrowLetter = 3;
    constexpr double HalfPixel = 0.5;
    const QRectF common = firstInk.intersected(secondInk);
    return common.width() > NarrowLetter && common.height() > HalfPixel;
}

// An item by its kind (a text with its wording) and the part of the picture it covers.
std::string DescribedPlace(const DrawRecord& item, const QRectF& place) {
    static const char* const Kinds[] = {"line", "box", "circle", "arc", "sector", "point", "text"};
    const QString described =
        QStringLiteral("%1%2 covering (%3, %4) to (%5, %6)")
            .arg(Kinds[int(item.kind)],
                 item.kind == DrawKind::Text ? " \"" + item.text + "\"" : QString())
            .arg(place.left(), 0, 'f', 1)
            .arg(place.top(), 0, 'f', 1)
            .arg(place.right(), 0, 'f', 1)
            .arg(place.bottom(), 0, 'f', 1);
    return described.toStdString();
}

// The figure items and texts of a picture that pass the edges of the part shown, each described.
std::vector<std::string> ItemsPastTheEdge(const PictureBox& picture, const QSizeF& shown,
                                          TextsHeld texts = TextsHeld::ByTheirStart) {
    std::vector<std::string> past;
    for (const DrawRecord& item : picture.record()) {
        std::optional<QRectF> held;
        if (IsFigureItem(item)) {
            held = ItemPlace(item);
        } else {
            held = HeldPartOfText(item, picture, texts);
        }
        if (held && ReachPastEdges(*held, shown) > EdgeTolerance(item, picture)) {
            past.push_back(DescribedPlace(item, *held) + " passes the edges of what shows (" +
                           QString::number(shown.width()).toStdString() + " by " +
                           QString::number(shown.height()).toStdString() + ")");
        }
    }
    return past;
}

// What shows of a text once the filled boxes drawn after it are drawn: pages write a changed value
// over the old one on a box of the background, and a table may stand half under a graph drawn on
// a box of its own. A box over the whole height of the text's ink (the top quarter of its line
// holds none) rubs out what it covers of its width; nothing is left when it covers it all.
std::optional<QRectF> ShownPart(std::span<const DrawRecord> drawnAfter, const QRectF& wording) {
    constexpr double Edge = 0.5;
    QRectF shown = wording;
    for (const DrawRecord& item : drawnAfter) {
        if (item.kind != DrawKind::Box || !item.fill) {
            continue;
        }
        const QRectF box =
            QRectF(item.from, item.to).normalized().adjusted(-Edge, -Edge, Edge, Edge);
        const QRectF ink = shown.adjusted(0, shown.height() / 4, 0, 0);
        if (box.top() > ink.top() || box.bottom() < ink.bottom() || box.left() >= ink.right() ||
            box.right() <= ink.left()) {
            continue;
        }
        if (box.left() <= ink.left() && box.right() >= ink.right()) {
            return std::nullopt;
        }
        if (box.left() <= ink.left()) {
            shown.setLeft(box.right());
        } else if (box.right() >= ink.right()) {
            shown.setRight(box.left());
        }
    }
    return shown;
}

// A text written again from the same start with more after it ("= 19", then "= 19.7A9") shows as
// the longer one.
bool WrittenOn(const DrawRecord& first, const DrawRecord& second) {
    return first.from == second.from &&
           (first.text.startsWith(second.text) || second.text.startsWith(first.text));
}

// The texts of a picture that print over another, each pair described.
std::vector<std::string> TextsOverEachOther(const PictureBox& picture) {
    const std::vector<DrawRecord>& record = picture.record();
    struct ShownText {
        const DrawRecord* item;
        QRectF wording;
        QRectF ink;
    };
    std::vector<ShownText> texts;
    for (std::size_t index = 0; index < record.size(); ++index) {
        const DrawRecord& item = record[index];
        if (item.kind != DrawKind::Text || item.text.trimmed().isEmpty()) {
            continue;
        }
        const std::optional<QRectF> shown =
            ShownPart(std::span(record).subspan(index + 1), WordingPlace(item, picture));
        if (shown) {
            texts.push_back({&item, *shown, InkPlace(item, *shown)});
        }
    }
    std::vector<std::string> over;
    for (auto first = texts.begin(); first != texts.end(); ++first) {
        for (auto second = std::next(first); second != texts.end(); ++second) {
            if (!WrittenOn(*first->item, *second->item) &&
                PrintOverEachOther(first->ink, second->ink)) {
                over.push_back(DescribedPlace(*first->item, first->wording) + " prints over " +
                               DescribedPlace(*second->item, second->wording));
            }
        }
    }
    return over;
}

// The characters of the picture's texts in the comic face that the face cannot draw itself: a
// plain fallback face would draw them, heavier than the letters beside them. Each such text is
// described with the characters it lacks.
std::vector<std::string> SignsTheComicFaceLacks(const PictureBox& picture) {
    static std::map<QString, bool> drawnInTheComicFace;
    static std::map<std::pair<bool, bool>, QRawFont> faces;
    const auto inTheComicFace = [](const QString& fontName) {
        const auto known = drawnInTheComicFace.find(fontName);
        if (known != drawnInTheComicFace.end()) {
            return known->second;
        }
        const bool comic = QFontInfo(QFont(fontName)).family() == ComicStandInFamily;
        drawnInTheComicFace.emplace(fontName, comic);
        return comic;
    };
    std::vector<std::string> lacking;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind != DrawKind::Text || !inTheComicFace(item.fontName)) {
            continue;
        }
        auto face = faces.find({item.bold, item.italic});
        if (face == faces.end()) {
            QFont font(item.fontName);
            font.setBold(item.bold);
            font.setItalic(item.italic);
            face = faces.emplace(std::pair(item.bold, item.italic), QRawFont::fromFont(font)).first;
        }
        QString missing;
        for (const QChar character : item.text) {
            if (character.unicode() > 0x7F && !face->second.supportsCharacter(character)) {
                missing += character;
            }
        }
        if (!missing.isEmpty()) {
            lacking.push_back(
                DescribedPlace(item, picture.itemBounds(item)) +
                " writes in the comic face what it cannot draw: " + missing.toStdString());
        }
    }
    return lacking;
}

void PictureEdgeSweep::check(const std::string& where) {
    const auto report = [&](const std::vector<std::string>& faults, bool allowed, int& count) {
        for (const std::string& fault : faults) {
            ++count;
            if (!allowed) {
                ADD_FAILURE() << window().name().toStdString() << ", " << pageName_ << ", " << where
                              << ": " << fault;
            }
        }
    };
    const PictureBox& picture = *window().Picture1();
    report(ItemsPastTheEdge(picture, WholePicture(picture)), pastTheEdgeAllowed_, pastTheEdge_);
    report(TextsOverEachOther(picture), textsMeetAllowed_, textsMeet_);
    int lacking = 0;
    const std::array<const PictureBox*, 2> surfaces{&picture, window().Calcbox()};
    for (const PictureBox* surface : surfaces) {
        if (surface) {
            report(SignsTheComicFaceLacks(*surface), false, lacking);
        }
    }
}

void PictureEdgeSweep::checkAtTypedValues(int page) {
    const int values = int(window().pages()[page].values.size());
    for (const TypedValues& typed :
         values == 0 ? std::span<const TypedValues>() : std::span(ValuesTyped)) {
        openPage(page);
        TypeTopicValue(window(), 0, typed.first);
        for (int index = 1; index < values; ++index) {
            TypeTopicValue(window(), index, typed.others);
        }
        check("first value " + typed.first.toStdString() + ", every other " +
              typed.others.toStdString());
    }
}

bool PictureEdgeSweep::heldToALimit(int index, const QString& entry) {
    const std::size_t before = messages.messages().size();
    TypeTopicValue(window(), index, entry);
    const std::vector<MessageRequest>& shown = messages.messages();
    return std::any_of(
        shown.begin() + std::ptrdiff_t(before), shown.end(),
        [](const MessageRequest& message) { return message.title == "Input range limited."; });
}

void PictureEdgeSweep::checkAtLimits(int page) {
    const std::vector<TopicWindow::PageValue>& values = window().pages()[page].values;
    std::vector<int> limited;
    for (int index = 0; index < int(values.size()); ++index) {
        openPage(page);
        if (heldToALimit(index, LargestEntry)) {
            limited.push_back(index);
            check((values[index].name + " at its limit, " + window().InputLabel(index)->caption())
                      .toStdString());
        }
    }
    if (limited.empty()) {
        return;
    }
    for (const QString& entry : {LargestEntry, LargestNegativeEntry}) {
        openPage(page);
        QStringList shown;
        for (const int index : limited) {
            TypeTopicValue(window(), index, entry);
            shown << values[index].name + " " + window().InputLabel(index)->caption();
        }
        check(QStringLiteral("every limited value at its %1limit: %2")
                  .arg(entry == LargestEntry ? "" : "negative ", shown.join(", "))
                  .toStdString());
    }
}

void PictureEdgeSweep::checkValuesThatBrokeIt(int page) {
    const std::vector<TopicWindow::PageValue>& values = window().pages()[page].values;
    for (const PageValuesTyped& broke : ValuesThatBrokeAPage) {
        if (broke.page.window != window().name() || broke.page.title != here(page).title) {
            continue;
        }
        openPage(page);
        QStringList typed;
        for (const auto& [name, entry] : broke.typed) {
            const auto value = std::ranges::find(values, name, &TopicWindow::PageValue::name);
            ASSERT_NE(value, values.end()) << name.toStdString() << " is not a value of the page";
            TypeTopicValue(window(), int(value - values.begin()), entry);
            typed << name + " " + entry;
        }
        check(typed.join(", ").toStdString());
    }
}

bool PictureEdgeSweep::drawsRandomValues(int page) {
    openPage(page, FirstSeed);
    const auto first = Drawn(*window().Picture1());
    openPage(page, FirstSeed + 1);
    return Drawn(*window().Picture1()) != first;
}

void PictureEdgeSweep::checkRandomDraws(int page) {
    if (!drawsRandomValues(page)) {
        return;
    }
    for (std::uint32_t seed = FirstSeed + 1; seed < FirstSeed + RandomDraws; ++seed) {
        openPage(page, seed);
        check("drawn from seed " + std::to_string(seed));
    }
}

// Each action button the page shows is clicked again and again while it draws the page anew; one
// that opens another window or leaves the picture as it was is left at that.
void PictureEdgeSweep::checkActions(int page) {
    openPage(page);
    const QStringList actions = window().actionsShown();
    for (int index = 0; index < int(actions.size()); ++index) {
        openPage(page);
        const std::set<Form*> shownBefore = FormsOnShow();
        for (int click = 1; click <= ActionClicks; ++click) {
            const auto before = Drawn(*window().Picture1());
            const QString caption = window().Trigger(index)->text();
            window().Trigger(index)->click();
            if (UnloadFormsOpenedSince(shownBefore)) {
                break;
            }
            if (Drawn(*window().Picture1()) == before) {
                break;
            }
            check("after " + std::to_string(click) + " clicks of \"" + caption.toStdString() +
                  "\"");
        }
    }
}

TEST_P(PictureEdgeSweep, FiguresStayInsideThePicture) {
    const auto skips = SkipsAtTypedValues.find(window().name());
    if (skips != SkipsAtTypedValues.end()) {
        for (const std::string& reason : skips->second) {
            ExpectSkippedStatement(reason);
        }
    }
    const int pages = int(window().pages().size());
    std::vector<int> pastTheEdge(pages);
    std::vector<int> textsMeet(pages);
    const auto sweep = [&](const std::function<void(int)>& checks) {
        for (int page = 0; page < pages; ++page) {
            pageName_ = "page " + std::to_string(page) + " \"" +
                        window().pages()[page].title.toStdString() + "\"";
            pastTheEdgeAllowed_ = PastTheEdgeByDesign.contains(here(page));
            pastTheEdge_ = pastTheEdge[page];
            textsMeetAllowed_ = TextsMeetByDesign.contains(here(page));
            textsMeet_ = textsMeet[page];
            checks(page);
            pastTheEdge[page] = pastTheEdge_;
            textsMeet[page] = textsMeet_;
        }
    };
    // The values a page opens with are its defaults and those the pages before it left. The
    // limits come last, over every page: a value without one is left at the largest entry.
    sweep([&](int page) {
        openPage(page);
        check("as opened");
        checkRandomDraws(page);
        checkActions(page);
        checkAtTypedValues(page);
        checkValuesThatBrokeIt(page);
    });
    sweep([&](int page) { checkAtLimits(page); });
    // A page listed as passing the edge or printing texts over each other that no longer does is
    // taken off its list.
    for (int page = 0; page < pages; ++page) {
        const std::string name = window().name().toStdString() + ", page " + std::to_string(page);
        EXPECT_TRUE(!PastTheEdgeByDesign.contains(here(page)) || pastTheEdge[page] > 0)
            << name << " is listed as passing the picture's edge but stays inside it";
        EXPECT_TRUE(!TextsMeetByDesign.contains(here(page)) || textsMeet[page] > 0)
            << name << " is listed as printing texts over each other but keeps them apart";
    }
    TheInputForm().unload();
    window().unload();
}

// The checks themselves, on a picture of the topic picture's scale.
class PictureEdgeChecks : public testing::Test {
protected:
    PictureEdgeChecks() {
        picture.resize(701, 405);
        picture.setScale(701, 405);
        picture.setFontSize(10);
    }

    void print(double x, double y, const QString& text) {
        picture.setCurrentX(x);
        picture.setCurrentY(y);
        picture.printText(text);
    }

    PictureBox picture;
};

TEST_F(PictureEdgeChecks, HoldATextByItsStart) {
    print(690, 20, "a text that runs on past the right edge"); // cut at its end: not checked here
    print(20, 396, "a text whose foot is below the picture's");
    print(-8, 40, "(-12),12");
    print(730, 115, "...");
    picture.line(10, 10, 20, 20);
    EXPECT_EQ(ItemsPastTheEdge(picture, WholePicture(picture)).size(), 3u);
}

// A surface drawn unseen and shown pixel for pixel in a smaller picture shows its top-left part.
TEST_F(PictureEdgeChecks, HoldItemsInsideThePartAPictureShows) {
    PictureBox shownIn;
    shownIn.resize(265, 257);
    picture.setPixelScale();
    picture.line(10, 10, 260, 10);
    picture.line(10, 20, 300, 20);
    print(15, 250, "a footnote whose foot is below what shows");
    print(260 - picture.textWidth("= 7.5cm²"), 100, "= 7.5cm²"); // ends inside
    print(268 - picture.textWidth("= 7.5cm²"), 120, "= 7.5cm²"); // its power cut
    print(265 - picture.textWidth("= 7.5cm²"), 140, "= 7.5cm²"); // its width inside, "²" not
    const QSizeF shown = ShownThrough(picture, shownIn);
    EXPECT_EQ(ItemsPastTheEdge(picture, shown).size(), 2u);
    EXPECT_EQ(ItemsPastTheEdge(picture, shown, TextsHeld::ByBothEnds).size(), 4u);
}

TEST_F(PictureEdgeChecks, FindTextsPrintedOverEachOther) {
    print(600, 160, "Start angle.");
    print(600, 166, "End angle."); // a line's height apart at most: over each other
    print(20, 40, "angle a = 60°");
    print(20, 55, "angle b = 120°"); // rows listed closely: apart
    print(110, 294, "Hexadecimal Equivalent = 19");
    print(110, 294, "Hexadecimal Equivalent = 19.7A9"); // the same start, written on
    print(405, 120, "distance");
    print(407, 128, "B"); // its capital in the letters above it: over each other
    print(155, 200, "+ø");
    print(157, 208, "-ø"); // small letters stacked closely: apart
    print(462, 285, "1");
    picture.filledBox(370, 288, 620, 320, QColor(Qt::white));
    print(462, 285, "2"); // the old value rubbed out first
    print(300, 200, "x²");
    print(300 + picture.textWidth("x²"), 200, "+ 1"); // side by side
    print(100, 330, "42.90");
    picture.filledBox(110, 320, 300, 360, QColor(Qt::white));
    print(120, 332, "33"); // on the box, over the hidden part of "42.90" only
    const std::vector<std::string> over = TextsOverEachOther(picture);
    ASSERT_EQ(over.size(), 2u) << testing::PrintToString(over);
    EXPECT_NE(over[0].find("Start angle."), std::string::npos);
    EXPECT_NE(over[1].find("\"B\""), std::string::npos);
}

// A declaration for a window or page that is not there would never be met nor fail.
TEST(PictureEdgeSweepExceptions, NameOnlyRegisteredPages) {
    const std::span<TopicWindow* const> windows = CreateTopicWindows();
    const auto registered = [&](const WindowPage& page) {
        return std::any_of(windows.begin(), windows.end(), [&](const TopicWindow* window) {
            return window->name() == page.window &&
                   (page.title.isEmpty() ||
                    std::any_of(window->pages().begin(), window->pages().end(),
                                [&](const auto& design) { return design.title == page.title; }));
        });
    };
    for (const PageValuesTyped& broke : ValuesThatBrokeAPage) {
        EXPECT_TRUE(registered(broke.page))
            << broke.page.window.toStdString() << " " << broke.page.title.toStdString();
    }
    for (const auto& byDesign : {PastTheEdgeByDesign, TextsMeetByDesign}) {
        for (const auto& [page, reason] : byDesign) {
            EXPECT_TRUE(registered(page))
                << page.window.toStdString() << " " << page.title.toStdString();
        }
    }
    for (const auto& [name, reasons] : SkipsAtTypedValues) {
        EXPECT_TRUE(registered({name, {}})) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, PictureEdgeSweep, EveryWindowPlace(), WindowTestName);

// The addition and subtraction of fractions at their largest numerators and denominators, with 1
// among them for the largest whole numbers and a prime for the largest common denominators: the
// row of pies ends with the result's pie wherever the working shows a result, and the row stays
// inside the picture with its texts apart.
struct TypedFraction {
    QString numerator;
    QString denominator;
};

std::vector<TypedFraction> LargestFractions() {
    std::vector<TypedFraction> fractions;
    for (const char* numerator : {"1", "32766", "32767"}) {
        for (const char* denominator : {"1", "32749", "32766", "32767"}) {
            fractions.push_back({numerator, denominator});
        }
    }
    return fractions;
}

// Whether a pie is drawn right of the "=" of the row of pies (logical y 223).
bool EndsWithAPie(const DrawingRecord& drawn) {
    const std::vector<DrawRecord> row = drawn.row(drawn.rowY(223));
    const auto equals = std::ranges::find(row, "=", &DrawRecord::text);
    const std::vector<DrawRecord> pies = drawn.of(DrawKind::Circle);
    return equals != row.end() && std::ranges::any_of(pies, [&](const DrawRecord& pie) {
               return pie.from.x() > equals->from.x();
           });
}

class FractionPiesSweep : public WindowTest {
protected:
    TopicWindow& window() const {
        return **std::ranges::find(CreateTopicWindows(), QString("Fractions"), &TopicWindow::name);
    }

    // Draws the page with the two fractions typed and checks its row of pies; true when its
    // working shows a result.
    bool checkDrawn(int page, const TypedFraction& first, const TypedFraction& second) const;
};

bool FractionPiesSweep::checkDrawn(int page, const TypedFraction& first,
                                   const TypedFraction& second) const {
    OpenSweptPage(window(), page);
    int index = 0;
    for (const QString& typed :
         {first.numerator, first.denominator, second.numerator, second.denominator}) {
        TypeTopicValue(window(), index++, typed);
    }
    const std::string where =
        window().pages()[page].title.toStdString() + " " + first.numerator.toStdString() + "/" +
        first.denominator.toStdString() + ", " + second.numerator.toStdString() + "/" +
        second.denominator.toStdString();
    const PictureBox& picture = *window().Picture1();
    const DrawingRecord drawn(picture);
    const bool result = drawn.textAt("=", 200, 115);
    EXPECT_EQ(EndsWithAPie(drawn), result)
        << where << (result ? ": no result pie" : ": a pie with no result");
    std::vector<std::string> faults = ItemsPastTheEdge(picture, WholePicture(picture));
    std::ranges::move(TextsOverEachOther(picture), std::back_inserter(faults));
    for (const std::string& fault : faults) {
        ADD_FAILURE() << where << ": " << fault;
    }
    return result;
}

TEST_F(FractionPiesSweep, EveryResultHasItsPieInsideThePicture) {
    const std::vector<TopicWindow::PageDesign>& pages = window().pages();
    const std::vector<TypedFraction> fractions = LargestFractions();
    for (const QString title : {"Addition of Fractions.", "Subtraction of Fractions."}) {
        const auto page = std::ranges::find(pages, title, &TopicWindow::PageDesign::title);
        ASSERT_NE(page, pages.end()) << title.toStdString();
        int results = 0;
        for (const TypedFraction& first : fractions) {
            for (const TypedFraction& second : fractions) {
                results += int(checkDrawn(int(page - pages.begin()), first, second));
            }
        }
        EXPECT_GT(results, 0) << title.toStdString() << " shows no result";
    }
    TheInputForm().unload();
    window().unload();
}

class QuizPictureEdgeSweep : public WindowTest, public testing::WithParamInterface<int> {};

// A question of the quiz from many draws: its figure inside Picture1, its working inside the part
// of Calcbox that Picture2 shows once a choice is clicked, and in neither two texts printed over
// each other.
TEST_P(QuizPictureEdgeSweep, FigureAndWorkingStayInsideWhatIsShown) {
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + QuestionDraws; ++seed) {
        const AssessmentMaths& quiz = SetSweptQuestion(GetParam(), seed);
        const auto check = [&](const char* part, const PictureBox& picture, const QSizeF& shown,
                               TextsHeld texts) {
            std::vector<std::string> faults = ItemsPastTheEdge(picture, shown, texts);
            std::ranges::move(TextsOverEachOther(picture), std::back_inserter(faults));
            std::ranges::move(SignsTheComicFaceLacks(picture), std::back_inserter(faults));
            for (const std::string& fault : faults) {
                ADD_FAILURE() << "question " << GetParam() << quiz.QuestionTitle().toStdString()
                              << ", seed " << seed << ", " << part << ": " << fault;
            }
        };
        check("figure", *quiz.Picture1(), WholePicture(*quiz.Picture1()), TextsHeld::ByTheirStart);
        check("working", *quiz.Calcbox(), ShownThrough(*quiz.Calcbox(), *quiz.Picture2()),
              TextsHeld::ByBothEnds);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, QuizPictureEdgeSweep, EveryQuestionNumber(),
                         QuestionTestName);

// The editors' results and the statistics editor's charts, with their samples loaded and at large,
// small and negative values: every result box holds its text whole, its width inside the box from
// where the label sets it and its line, raised parts and tails included, inside the box's height;
// every item of a chart, and every text by both its ends, lies inside the picture, no text prints
// over another, every class with a frequency has a bar inside the axes, every value label is its
// true value at its places, all of one axis in one form, and every cell of the table holds its
// text whole as a result box does.

// The values typed into the editors' variables, each into every variable in turn.
const QString EditorValuesTyped[] = {"999999999999999", "0.0000001", "-999999999999999", "-0.3333"};

// Expressions whose results run long: large, small and negative, in exponent form and not.
const QString LongResults[] = {"2^70",    "-2 / 3 * 1E-20", "1 / 7 / 50000", "-1000000 / 3",
                               "-2^1000", "1 / 3 * 1E-300", "a * b * c * d", "a / b - 1 / 3"};

// Where a result box's text does not read whole, what shows and why; nothing where it does.
std::optional<std::string> ResultNotWhole(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int indent = label.indent() < 0 && label.frameWidth() > 0
                           ? metrics.horizontalAdvance(u'x') / 2
                           : std::max(label.indent(), 0);
    const QRect room = label.contentsRect();
    const int width = metrics.horizontalAdvance(label.text());
    if (indent + width <= room.width() && metrics.height() <= room.height()) {
        return std::nullopt;
    }
    return QStringLiteral("\"%1\" needs %2 by %3 pixels of a box of %4 by %5")
        .arg(label.text())
        .arg(indent + width)
        .arg(metrics.height())
        .arg(room.width())
        .arg(room.height())
        .toStdString();
}

class EditorResultsSweep : public WindowTest {
protected:
    // Every result box holds its text whole.
    static void checkResults(const std::vector<const QLabel*>& boxes, const std::string& where) {
        for (const QLabel* box : boxes) {
            if (const auto fault = ResultNotWhole(*box)) {
                ADD_FAILURE() << where << ": " << *fault;
            }
        }
    }

    static void typeValue(QPushButton& button, const QString& typed) {
        button.click();
        TheInputForm().InputValue()->setText(typed);
        TheInputForm().OK()->click();
    }
};

TEST_F(EditorResultsSweep, EquationEditorResultsReadWhole) {
    EquationEditor editor;
    frame.editor_Click(0);
    for (const QString& typed : EditorValuesTyped) {
        for (int variable = 0; variable < 6; ++variable) {
            typeValue(*editor.SelectButton(variable), typed);
        }
        for (const QString& expression : LongResults) {
            editor.EquationTextBox()->setText(expression);
            editor.Enter()->click();
            checkResults({editor.Label4()}, "Equation Editor, " + expression.toStdString() +
                                                " with every value " + typed.toStdString());
            editor.Rounding()->click();
            checkResults({editor.Label4()}, "Equation Editor, " + expression.toStdString() +
                                                " rounded with every value " + typed.toStdString());
        }
    }
    editor.unload();
}

TEST_F(EditorResultsSweep, AlgebraEditorResultsReadWhole) {
    ParagraphBreak = "\n\n";
    AlgebraEditor editor;
    frame.editor_Click(6);
    std::vector<const QLabel*> results;
    for (int row = 0; row < AlgebraEditor::RowCount; ++row) {
        results.push_back(editor.Label4(row));
    }
    editor.Clear(0)->click(); // the sample expressions
    editor.Clear(1)->click(); // the sample values
    checkResults(results, "Algebra Editor, the samples");
    for (const QString& typed : EditorValuesTyped) {
        for (int variable = 0; variable < AlgebraEditor::VariableCount; ++variable) {
            typeValue(*editor.SelectButton(variable), typed);
        }
        checkResults(results, "Algebra Editor, the sample expressions with every value " +
                                  typed.toStdString());
        for (int row = 0; row < AlgebraEditor::RowCount; ++row) {
            editor.ExpressionTextBox(row)->setText(LongResults[row]);
        }
        editor.ReFreshButton()->click();
        checkResults(results,
                     "Algebra Editor, long results with every value " + typed.toStdString());
        editor.Clear(0)->click();
        editor.Clear(0)->click();
    }
    editor.unload();
}

TEST_F(EditorResultsSweep, GraphEditorResultsReadWhole) {
    GraphEditor editor;
    frame.editor_Click(2);
    const std::vector<const QLabel*> results{editor.Label4(0), editor.Label4(1), editor.Label4(2)};
    for (const bool formatY : {false, true}) {
        if (editor.Check2()->isChecked() != formatY) {
            editor.Check2()->click();
        }
        const std::string format = formatY ? ", Format y" : "";
        checkResults(results, "Graph Editor, the defaults" + format);
        for (const QString& typed : EditorValuesTyped) {
            for (int variable = 0; variable < 7; ++variable) {
                typeValue(*editor.SelectButton(variable), typed);
            }
            checkResults(results, "Graph Editor, every value " + typed.toStdString() + format);
        }
        for (std::size_t first = 0; first < std::size(LongResults); first += 3) {
            for (int row = 0; row < 3; ++row) {
                editor.EquationTextBox(row)->setText(
                    LongResults[(first + std::size_t(row)) % std::size(LongResults)]);
            }
            editor.ReFreshButton()->click();
            checkResults(results, "Graph Editor, long results from " +
                                      LongResults[first].toStdString() + format);
        }
    }
    editor.unload();
}

// Entries typed into the statistics editor's table, each case into every chart whose table takes
// them, from the table as the chart lays it out: the classes from a first class as wide as 1000,
// 50000 or sixteen figures and of width 0, a first class of seven-figure limits, every class 1000
// wide, and the frequencies with one at the 16-bit limit, first, among the last or in a class
// 50000 wide.
using TableEntry = StatsTableEntry;

const std::vector<TableEntry> TablesTyped[] = {
    {},
    {{StatsEditor::Values1Column, 0, "1000"}},
    {{StatsEditor::Values1Column, 0, "50000"}},
    {{StatsEditor::Values1Column, 0, "999999999999999"}},
    {{StatsEditor::Values1Column, 0, "1"}},
    {{StatsEditor::ValuesColumn, 3, "50000"}, {StatsEditor::Values1Column, 3, "99999"}},
    {{StatsEditor::ValuesColumn, 0, "1716054"}, {StatsEditor::Values1Column, 0, "2246919"}},
    ThousandWideClasses(),
    {{StatsEditor::FreqColumn, 0, "32767"}},
    {{StatsEditor::FreqColumn, 12, "32767"}},
    {{StatsEditor::Values1Column, 0, "50000"}, {StatsEditor::FreqColumn, 0, "32767"}},
    // Frequencies whose cumulative polygon climbs through the table of cumulative frequencies or
    // runs along one of its rows, and whose box plot puts the minimum mark close to the box.
    StatsFrequencies({1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 5, 8, 10, 8, 5, 2}),
    StatsFrequencies({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
    StatsFrequencies({0, 0, 0, 0, 0, 0, 10, 40, 60, 40, 20, 10, 5, 3, 2, 1}),
};

// A fraction of whole numbers, its denominator above 0.
struct Ratio {
    __int128 numerator = 0;
    __int128 denominator = 1;
};

__int128 TenTo(int power) {
    __int128 value = 1;
    for (int step = 0; step < power; ++step) {
        value *= 10;
    }
    return value;
}

__int128 Whole(double number) {
    return static_cast<__int128>(static_cast<std::int64_t>(number));
}

// The number a cell of the table holds.
double CellNumber(const StatsEditor& editor, StatsEditor::Column column, int row) {
    return LeadingNumber(editor.cell(column, row)->caption());
}

// The true step of a chart's value axis, from its table; none for the pie chart. The polygons and
// the bar chart are labelled in tenths of their largest frequency rounded up to a multiple of
// ten; the unequal histogram so by its densities, each frequency over x2 - x1 + 1 (over 1 for a
// class of no width), in tenths of a power of ten where they are all below 1. The histogram reads
// its largest frequency over ten class widths x2 - x1 of row 0 (1 for 0), the cumulative polygon
// tenths of the total.
std::optional<Ratio> TrueStep(const StatsEditor& editor) {
    const int type = editor.chartType();
    std::vector<Ratio> values;
    for (int row = 0; row <= editor.LastRow; ++row) {
        const double frequency = CellNumber(editor, StatsEditor::FreqColumn, row);
        const double width = CellNumber(editor, StatsEditor::Values1Column, row) -
                             CellNumber(editor, StatsEditor::ValuesColumn, row) + 1;
        const bool density = type == StatsEditor::UnequalHistogram && width > 0;
        values.push_back({Whole(frequency), density ? Whole(width) : 1});
    }
    Ratio largest;
    for (const Ratio& value : values) {
        if (value.numerator * largest.denominator > largest.numerator * value.denominator) {
            largest = value;
        }
    }
    switch (type) {
    case StatsEditor::PieChart:
        return std::nullopt;
    case StatsEditor::Histogram: {
        const double span = CellNumber(editor, StatsEditor::Values1Column, 0) -
                            CellNumber(editor, StatsEditor::ValuesColumn, 0);
        return Ratio{largest.numerator, 10 * Whole(span == 0 ? 1 : span)};
    }
    case StatsEditor::CumulativeFrequency: {
        __int128 total = 0;
        for (const Ratio& value : values) {
            total += value.numerator;
        }
        return Ratio{total, 10};
    }
    default:
        break;
    }
    if (largest.numerator >= largest.denominator) {
        // The smallest whole step whose ten reach the largest.
        return Ratio{
            (largest.numerator + 10 * largest.denominator - 1) / (10 * largest.denominator), 1};
    }
    int power = 0;
    while (largest.numerator != 0 && largest.numerator * TenTo(power) < largest.denominator) {
        ++power;
    }
    return Ratio{largest.numerator == 0 ? 0 : 1, TenTo(power)};
}

// A value label read: units of its last place, the power of ten of that place, and its form.
struct ReadLabel {
    __int128 units;
    int power;
    bool exponentForm;
    int places; // after the point, of the mantissa in exponent form
};

std::optional<ReadLabel> ReadValueLabel(const QString& text) {
    static const QRegularExpression Form(R"(^(\(-)?(\d+)(?:\.(\d+))?(?:E([+-]\d\d+))?(\))?$)");
    const QRegularExpressionMatch match = Form.match(text);
    if (!match.hasMatch() || match.hasCaptured(1) != match.hasCaptured(5)) {
        return std::nullopt;
    }
    const QString decimals = match.captured(3);
    __int128 units = 0;
    for (const QChar digit : match.captured(2) + decimals) {
        units = 10 * units + digit.digitValue();
    }
    const bool exponentForm = match.hasCaptured(4);
    if (exponentForm && units != 0 && match.captured(2).size() != 1) {
        return std::nullopt; // one figure before the point
    }
    const int exponent = exponentForm ? match.captured(4).toInt() : 0;
    return ReadLabel{match.hasCaptured(1) ? -units : units, exponent - int(decimals.size()),
                     exponentForm, int(decimals.size())};
}

// True where units × 10^power is numerator / denominator rounded a half away from zero at that
// place.
bool RoundedAtItsPlace(__int128 units, int power, __int128 numerator, __int128 denominator) {
    const __int128 shown = units * denominator * (power > 0 ? TenTo(power) : 1);
    const __int128 exact = numerator * (power < 0 ? TenTo(-power) : 1);
    const __int128 half = denominator * (power > 0 ? TenTo(power) : 1);
    const __int128 error = 2 * (shown > exact ? shown - exact : exact - shown);
    const bool awayFromZero = (shown < 0 ? -shown : shown) > (exact < 0 ? -exact : exact);
    return error < half || (error == half && awayFromZero);
}

// The value labels of a chart that are not their true value at their places, or not all in one
// form (one notation, one count of places).
std::vector<std::string> ValueLabelFaults(const StatsEditor& editor) {
    const std::optional<Ratio> step = TrueStep(editor);
    if (!step) {
        return {};
    }
    const int pitch = editor.chartType() == StatsEditor::CumulativeFrequency ? 35 : 37;
    std::vector<std::string> faults;
    std::optional<ReadLabel> first;
    for (int k = 0; k <= 10; ++k) {
        std::vector<QString> texts;
        for (const DrawRecord& item : editor.Picture1()->record()) {
            if (item.kind == DrawKind::Text && item.from.y() == 390 - pitch * k &&
                item.from.x() > 4 && item.from.x() < 50) {
                texts.push_back(item.text);
            }
        }
        const std::string level = "the value label " + std::to_string(k);
        if (texts.size() != 1) {
            faults.push_back(level + " is written " + std::to_string(texts.size()) + " times");
            continue;
        }
        const std::string text = " \"" + texts.front().toStdString() + "\"";
        const std::optional<ReadLabel> label = ReadValueLabel(texts.front());
        if (!label) {
            faults.push_back(level + text + " is not a number as an axis writes it");
            continue;
        }
        first = first.value_or(*label);
        if (label->exponentForm != first->exponentForm || label->places != first->places) {
            faults.push_back(level + text + " is written in another form than label 0");
        }
        if (!RoundedAtItsPlace(label->units, label->power, k * step->numerator,
                               step->denominator)) {
            faults.push_back(level + text + " is not its true value at its places");
        }
    }
    return faults;
}

// Where a chart of bars draws no bar of positive height for a class with a frequency, or draws a
// bar outside its axes.
std::vector<std::string> BarFaults(const StatsEditor& editor) {
    const int type = editor.chartType();
    if (type != StatsEditor::BarChart && type != StatsEditor::Histogram &&
        type != StatsEditor::UnequalHistogram) {
        return {};
    }
    int classesWithAFrequency = 0;
    for (int row = 0; row <= editor.LastRow; ++row) {
        classesWithAFrequency += CellNumber(editor, StatsEditor::FreqColumn, row) > 0 ? 1 : 0;
    }
    constexpr double Rounding = 1e-3;
    const QRectF axes = QRectF(QPointF(50, 30), QPointF(530, 400))
                            .adjusted(-Rounding, -Rounding, Rounding, Rounding);
    std::vector<std::string> faults;
    int bars = 0;
    for (const DrawRecord& item : editor.Picture1()->record()) {
        if (item.kind != DrawKind::Box || !item.fill) {
            continue;
        }
        const QRectF bar = QRectF(item.from, item.to).normalized();
        bars += bar.height() > 0 ? 1 : 0;
        // A class of no width has a bar of no width, which QRectF would not call contained.
        if (bar.left() < axes.left() || bar.right() > axes.right() || bar.top() < axes.top() ||
            bar.bottom() > axes.bottom()) {
            faults.push_back(DescribedPlace(item, bar) + " is a bar outside the axes");
        }
    }
    if (bars != classesWithAFrequency) {
        faults.push_back(std::to_string(classesWithAFrequency) + " classes with a frequency have " +
                         std::to_string(bars) + " bars of a height");
    }
    return faults;
}

// The number a text begins with, to three significant figures.
QString ThreeFigures(const QString& text) {
    return QString::number(LeadingNumber(text), 'E', 2);
}

// The cells of the table that do not hold their text whole, or show their number to fewer than
// three figures.
std::vector<std::string> TableCellFaults(const StatsEditor& editor) {
    std::vector<std::string> faults;
    for (const StatsEditor::Column column :
         {StatsEditor::ValuesColumn, StatsEditor::Values1Column, StatsEditor::FreqColumn}) {
        for (int row = 0; row < StatsEditor::RowCount; ++row) {
            const ValueLabel& cell = *editor.cell(column, row);
            if (cell.isHidden()) {
                continue;
            }
            const std::string where =
                "the cell of column " + std::to_string(int(column)) + " row " + std::to_string(row);
            if (const auto fault = ResultNotWhole(cell)) {
                faults.push_back(where + ": " + *fault);
            }
            if (ThreeFigures(cell.text()) != ThreeFigures(cell.caption())) {
                faults.push_back(where + " shows " + cell.text().toStdString() + " for " +
                                 cell.caption().toStdString());
            }
        }
    }
    return faults;
}

// True where a line, the outline of a box or a circle passes through the box of a text's letters.
bool RunsThrough(const DrawRecord& item, const QRectF& letters) {
    switch (item.kind) {
    case DrawKind::Line:
        return LineCrosses(QLineF(item.from, item.to), letters);
    case DrawKind::Box: {
        if (item.fill) {
            return false; // a filled box is a bar or a backing: what it covers is rubbed out
        }
        const QRectF box = QRectF(item.from, item.to).normalized();
        const std::array<QPointF, 4> corners{box.topLeft(), box.topRight(), box.bottomRight(),
                                             box.bottomLeft()};
        for (std::size_t side = 0; side < corners.size(); ++side) {
            if (LineCrosses(QLineF(corners[side], corners[(side + 1) % corners.size()]), letters)) {
                return true;
            }
        }
        return false;
    }
    case DrawKind::Circle: {
        const double nearestX = std::clamp(item.from.x(), letters.left(), letters.right());
        const double nearestY = std::clamp(item.from.y(), letters.top(), letters.bottom());
        return std::hypot((nearestX - item.from.x()) / item.radiusX(),
                          (nearestY - item.from.y()) / item.radiusY()) < 1;
    }
    default:
        return false;
    }
}

// The lines, box outlines and dots of a chart that run through a text's letters, where no filled
// box drawn after the item and before the text covers the letters: a table printed over a graph
// on a backing of its own reads whole, one printed into it does not. The letters' box keeps a
// narrow edge clear, so that a line that grazes a letter's foot is not counted.
std::vector<std::string> FigureThroughTexts(const PictureBox& picture) {
    constexpr double Graze = 0.5;
    const std::vector<DrawRecord>& record = picture.record();
    std::vector<std::string> through;
    for (std::size_t text = 0; text < record.size(); ++text) {
        const DrawRecord& item = record[text];
        if (item.kind != DrawKind::Text || item.text.trimmed().isEmpty()) {
            continue;
        }
        const std::optional<QRectF> shown =
            ShownPart(std::span(record).subspan(text + 1), WordingPlace(item, picture));
        if (!shown) {
            continue;
        }
        const QRectF letters = InkPlace(item, *shown).adjusted(Graze, Graze, -Graze, -Graze);
        const auto backed = [&](std::size_t figure) {
            for (std::size_t box = figure + 1; box < text; ++box) {
                if (record[box].kind == DrawKind::Box && record[box].fill &&
                    QRectF(record[box].from, record[box].to).normalized().contains(letters)) {
                    return true;
                }
            }
            return false;
        };
        for (std::size_t figure = 0; figure < record.size(); ++figure) {
            if (RunsThrough(record[figure], letters) && !backed(figure)) {
                through.push_back(DescribedPlace(record[figure], ItemPlace(record[figure])) +
                                  " runs through " + DescribedPlace(item, *shown));
            }
        }
    }
    return through;
}

// What of a chart and its table does not read whole and true: items and texts past the picture's
// edges (a text by both its ends), texts printed over each other, a line or dot through a text's
// letters, a class with a frequency
// without its bar, a value label not its true value in the axis's one form, a cell of the table
// that cuts its text or shows its number to fewer than three figures.
std::vector<std::string> StatisticsEditorFaults(const StatsEditor& editor) {
    const PictureBox& picture = *editor.Picture1();
    std::vector<std::string> faults =
        ItemsPastTheEdge(picture, WholePicture(picture), TextsHeld::ByBothEnds);
    for (const std::vector<std::string>& found :
         {TextsOverEachOther(picture), FigureThroughTexts(picture), BarFaults(editor),
          ValueLabelFaults(editor), TableCellFaults(editor)}) {
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

TEST_F(EditorResultsSweep, StatisticsChartLabelsReadWhole) {
    StatsEditor editor;
    const auto enter = [&](const TableEntry& entry) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(editor.cell(entry.column, entry.row), &release);
        TheInputForm().InputValue()->setText(entry.typed);
        TheInputForm().OK()->click();
    };
    const auto takes = [&](const std::vector<TableEntry>& table) {
        return std::ranges::all_of(table, [&](const TableEntry& entry) {
            return editor.cell(entry.column, entry.row)->isEnabled();
        });
    };
    for (int type = StatsEditor::FrequencyPolygon; type <= StatsEditor::PieChart; ++type) {
        for (const std::vector<TableEntry>& table : TablesTyped) {
            frame.editor_Click(4);
            editor.Combo1()->setCurrentIndex(type);
            emit editor.Combo1()->activated(type);
            if (!takes(table)) {
                editor.unload();
                continue;
            }
            QStringList typed;
            for (const TableEntry& entry : table) {
                enter(entry);
                typed << QStringLiteral("column %1 row %2 at %3")
                             .arg(int(entry.column))
                             .arg(entry.row)
                             .arg(entry.typed);
            }
            for (const std::string& fault : StatisticsEditorFaults(editor)) {
                ADD_FAILURE() << StatsEditor::chartTypeName(type).toStdString() << ", "
                              << (typed.isEmpty() ? "as opened" : typed.join(", ").toStdString())
                              << ": " << fault;
            }
            TheInputForm().unload();
            editor.unload();
        }
    }
}

} // namespace
} // namespace quorinth
