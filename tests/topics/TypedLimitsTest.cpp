// The limits of the pages that hold a typed value as a single are met as typed: each page takes
// its own largest value without a message, also where the limit is another typed value or half of
// one, and the smallest single beyond a limit is still held to it with the message.

#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "topics/TopicWindowList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

const QString Restricted = "Your input value is out of range and has been restricted to ";

struct LimitCase {
    QString window;
    int page;
    std::vector<std::pair<int, QString>> typed; // (value index, text) in turn
    std::vector<QString> rangeMessages;
};

class TypedLimitsTest : public WindowTest {
protected:
    ~TypedLimitsTest() override { TheInputForm().unload(); }

    static TopicWindow& window(const QString& name) {
        return **std::ranges::find(CreateTopicWindows(), name, &TopicWindow::name);
    }
};

TEST_F(TypedLimitsTest, EachPageTakesItsOwnLargestValueWithoutAMessage) {
    const LimitCase cases[] = {
        // "6.28 radians = 360°": the single 6.2800002 is not above the limit 6.28.
        {"CurvesAngleConversion", CurvesAngleConversion::RadiansToDegreesPage, {{0, "6.28"}}, {}},
        {"CurvesAngleConversion", CurvesAngleConversion::DegreesToRadiansPage, {{0, "360"}}, {}},
        {"Graphing", Graphing::DistanceTimePage, {{0, "900"}, {1, "1700"}, {3, "240"}}, {}},
        {"SlopeTranslation", SlopeTranslation::TranslationPage, {{4, "8"}}, {}},
        // Limits that are another typed side, or half of a typed diameter.
        {"TriangleRatios", TriangleRatios::SinePage, {{1, "7"}, {0, "6.28"}, {1, "6.28"}}, {}},
        {"SurfaceAreaSymmetry", SurfaceAreaSymmetry::ConePage, {{1, "6.28"}, {0, "3.14"}}, {}},
        // The smallest single above 6.28 is beyond the limit.
        {"CurvesAngleConversion",
         CurvesAngleConversion::RadiansToDegreesPage,
         {{0, "6.2800007"}},
         {Restricted + "6.28"}},
    };
    for (const LimitCase& entry : cases) {
        SCOPED_TRACE((entry.window + " page " + QString::number(entry.page)).toStdString());
        TopicWindow& page = window(entry.window);
        OpenTopicPage(page, entry.page);
        messages.clear();
        for (const auto& [index, text] : entry.typed) {
            EnterTopicValue(page, index, text);
        }
        EXPECT_EQ(RangeMessageTexts(messages), entry.rangeMessages);
        page.unload();
    }
}

} // namespace
} // namespace quorinth
