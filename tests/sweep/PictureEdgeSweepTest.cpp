// Every page of every registered topic window, at its defaults and with values typed through the
// value dialog as a student types them (a large value with a small one, a half with a
// nine-figure one, each the other way round, 0, a negative, and 99, the most some pages take):
// no line, box, circle, arc or sector of the topic picture reaches past its edges. A page that
// limits a value ("Input range limited.") or clamps it is checked at what it draws after that.
//
// An item's reach is the box ItemPlace gives it: between a line's or box's points, and around the
// part of an arc or sector that is drawn (its centre too where a radius is drawn), not its whole
// ellipse. It may pass an edge by its pen's width, and by at least one pixel, as the pen draws
// half its width either side of the item and positions are rounded to whole units.
//
// A page may be listed as drawing past its edge on purpose, with its reason; it is then checked to
// pass the edge somewhere, so that a listing goes when its page is mended. One test per window, so
// the windows run side by side; each window declares the reasons its pages skip a statement for
// at these values.

#include "frame/TopicWindow.h"
#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "sweep/EveryWindow.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "topics/TopicWindowList.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quorinth {
namespace {

// What is typed: the first value of a page, then every other value.
struct TypedValues {
    QString first;
    QString others;
};

const TypedValues ValuesTyped[] = {
    {"9999", "0.3333"}, {"0.3333", "9999"}, {"2.5", "99999.995"}, {"99999.995", "2.5"}, {"0", "0"},
    {"-2.5", "0.3333"}, {"0.3333", "-2.5"}, {"99", "0.3333"},     {"0.3333", "99"},
};

// A page by its window's name and its title.
struct WindowPage {
    QString window;
    QString title;
    bool operator<(const WindowPage& other) const {
        return std::tie(window, title) < std::tie(other.window, other.title);
    }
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
};

// The reasons for which a window's pages skip a statement at these values, by design; a window
// not named here skips none.
const std::map<QString, std::vector<std::string>> SkipsAtTypedValues = {
    // A measure of 0 leaves no scale to work out: the figure collapses at its anchor while the
    // texts show the values.
    {"AreaOccupied", {"Division by zero"}},
    // Numerators and denominators of 9999 make sums and products beyond 16 bits: the pies that
    // hold them are left out.
    {"Fractions", {"Overflow"}},
};

class PictureEdgeSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }

    bool pastTheEdgeAllowed(int page) const {
        const WindowPage here{window().name(), window().pages()[page].title};
        return PastTheEdgeByDesign.contains(here);
    }

    void openPage(int page) {
        SeedRandomStream(1);
        OpenTopicPage(window(), page);
    }

    // The figure items of the picture that pass its edges, each described.
    std::vector<std::string> itemsPastTheEdge() const;
};

// How far an item reaches past the picture's edges, in the picture's units (0 when it stays in).
double ReachPastEdges(const DrawRecord& item, const PictureBox& picture) {
    const QRectF place = ItemPlace(item);
    return std::max({-place.left(), -place.top(), place.right() - picture.scaleWidth(),
                     place.bottom() - picture.scaleHeight(), 0.0});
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

std::vector<std::string> PictureEdgeSweep::itemsPastTheEdge() const {
    const PictureBox& picture = *window().Picture1();
    std::vector<std::string> past;
    for (const DrawRecord& item : picture.record()) {
        if (IsFigureItem(item) && ReachPastEdges(item, picture) > EdgeTolerance(item, picture)) {
            const QRectF place = ItemPlace(item);
            past.push_back("item of kind " + std::to_string(int(item.kind)) + " covering (" +
                           std::to_string(place.left()) + ", " + std::to_string(place.top()) +
                           ") to (" + std::to_string(place.right()) + ", " +
                           std::to_string(place.bottom()) + ") passes the picture's edges (" +
                           std::to_string(picture.scaleWidth()) + " by " +
                           std::to_string(picture.scaleHeight()) + ")");
        }
    }
    return past;
}

TEST_P(PictureEdgeSweep, FiguresStayInsideThePicture) {
    const auto skips = SkipsAtTypedValues.find(window().name());
    if (skips != SkipsAtTypedValues.end()) {
        for (const std::string& reason : skips->second) {
            ExpectSkippedStatement(reason);
        }
    }
    for (int page = 0; page < int(window().pages().size()); ++page) {
        const std::string pageName = "page " + std::to_string(page) + " \"" +
                                     window().pages()[page].title.toStdString() + "\"";
        const bool allowed = pastTheEdgeAllowed(page);
        int pastTheEdge = 0;
        const auto check = [&](const std::string& where) {
            for (const std::string& item : itemsPastTheEdge()) {
                ++pastTheEdge;
                if (!allowed) {
                    ADD_FAILURE() << window().name().toStdString() << ", " << where << ": " << item;
                }
            }
        };
        openPage(page);
        check(pageName + " at its defaults");
        const int values = int(window().pages()[page].values.size());
        for (const TypedValues& typed :
             values == 0 ? std::span<const TypedValues>() : std::span(ValuesTyped)) {
            openPage(page);
            TypeTopicValue(window(), 0, typed.first);
            for (int index = 1; index < values; ++index) {
                TypeTopicValue(window(), index, typed.others);
            }
            check(pageName + ", first value " + typed.first.toStdString() + ", every other " +
                  typed.others.toStdString());
        }
        // A page listed as passing the edge that no longer does is taken off the list.
        EXPECT_TRUE(!allowed || pastTheEdge > 0)
            << window().name().toStdString() << ", " << pageName
            << " is listed as passing the picture's edge but stays inside it";
    }
    TheInputForm().unload();
    window().unload();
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
    for (const auto& [page, reason] : PastTheEdgeByDesign) {
        EXPECT_TRUE(registered(page))
            << page.window.toStdString() << " " << page.title.toStdString();
    }
    for (const auto& [name, reasons] : SkipsAtTypedValues) {
        EXPECT_TRUE(registered({name, {}})) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, PictureEdgeSweep, EveryWindowPlace(), WindowTestName);

} // namespace
} // namespace quorinth
