#include "topics/graphs_curves/ComplexNumbers.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "topics/graphs_curves/CircuitDrawing.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <vector>

namespace quorinth {
namespace {

constexpr int ComplexSlot = 77;
const QString Degrees = QStringLiteral("\u00B0");
// The skip the picture surface records for an item at a place that is not finite.
const std::string NonFiniteDrawing = "a drawing position or size is not a finite number";
using testing::Contains;
using testing::Not;
const QString Times = QStringLiteral("\u00D7");
const QString ZeroMessage = "Zero input could result in calculation errors your input\nhas been "
                            "increased to 1. Numbers less than one are valid.";

// Where the axes cross on the picture: 60 units right of (200, 140), stretched.
const QPointF Origin(260, 140 * 1.28f);

double Length(const DrawRecord& line) {
    return std::hypot(line.to.x() - line.from.x(), line.to.y() - line.from.y());
}

// The angle of a line on the screen, anticlockwise from the right.
double ScreenAngle(const DrawRecord& line) {
    return std::atan2(line.from.y() - line.to.y(), line.to.x() - line.from.x()) * 180 / M_PI;
}

class ComplexNumbersTest : public TopicPageTest<ComplexNumbers> {
protected:
    // The phasor of pages 0 and 1: the first line in its colour, before its arrowhead.
    DrawRecord phasor() const { return picture().lines(1).front(); }

    // The phasor in a colour on the arithmetic pages: the first line drawn in it.
    DrawRecord phasor(std::int32_t colour) const { return picture().lines(colour).front(); }

    // The first line in the colour that starts at the picture point.
    DrawRecord lineFrom(std::int32_t colour, QPointF start) const {
        for (const DrawRecord& line : picture().lines(colour)) {
            if (line.from == start) {
                return line;
            }
        }
        ADD_FAILURE() << "no line from " << start.x() << ", " << start.y();
        return {};
    }

    void enterValues(const std::vector<QString>& typed) {
        for (int index = 0; index < int(typed.size()); ++index) {
            enterValue(index, typed[index]);
        }
    }

    // The three phasors of an arithmetic page share 300 units of length.
    void expectSharedLength(std::int32_t first, std::int32_t second, std::int32_t result) const {
        EXPECT_NEAR(Length(phasor(first)) + Length(phasor(second)) + Length(phasor(result)), 300,
                    0.01);
    }
};

TEST_F(ComplexNumbersTest, PolarToRectangularConvertsTheDefaults) {
    openPage(ComplexNumbers::PolarToRectangularPage);

    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Polar to Rectangular Number Conversion.");
    expectValuesOffered({"Polar Amplitude", "Phase Angle"}, {"6.20V", " 45" + Degrees});
    EXPECT_EQ(ToolbarMask[ComplexSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
    // Every figure stands 60 units right of its stated x.
    EXPECT_TRUE(picture().textAt("Polar Amplitude = 6.2", 460, 60));
    EXPECT_TRUE(picture().textAt("Phase Angle =  45" + Degrees, 460, 80));
    EXPECT_TRUE(picture().textAt("Polar form = 6.2", 460, 100));
    EXPECT_TRUE(picture().textAt("Rectangular form = 4.38 +j4.38", 340, 240));
    EXPECT_TRUE(picture().textAt("r = Polar Amplitude " + Times + " Cos \u00F8", 40, 270));
    EXPECT_TRUE(picture().has("(4.38)"));
    EXPECT_TRUE(picture().has("(+j4.38)"));

    const DrawRecord line = phasor();
    EXPECT_EQ(line.from, Origin);
    EXPECT_NEAR(Length(line), 100, 0.01);
    EXPECT_NEAR(ScreenAngle(line), 45, 0.01);

    // cos 45° and sin 45° with the figures the parts need: 6.20 × 0.71 would be 4.40
    EXPECT_TRUE(working().textAt("r = V * Cos \u00F8 = 6.20 " + Times + " 0.707 = 4.38", 10, 15));
    EXPECT_TRUE(working().textAt(
        "j = V " + Times + " Sin \u00F8 = 6.20 " + Times + " 0.707 = +j4.38", 10, 45));
    EXPECT_TRUE(working().textAt("= 4.38 +j4.38", 10, 70));
}

// The cosine and sine are written with the figures the parts need, so that each line gives its
// part from the numbers it shows.
TEST_F(ComplexNumbersTest, PolarToRectangularWorkingHoldsAsShown) {
    struct Case {
        QString amplitude;
        QString phase;
        QString real;      // the line of r
        QString imaginary; // the line of j
    };
    const Case cases[] = {
        // cos 2.675° is 0.99891: "2.675 × 1 = 2.67" read 2.68 to a student
        {"2.675", "2.675", "r = V * Cos \u00F8 = 2.675 " + Times + " 0.999 = 2.67",
         "j = V " + Times + " Sin \u00F8 = 2.675 " + Times + " 0.0467 = +j.12"},
        {"10", "60", "r = V * Cos \u00F8 = 10 " + Times + " 0.50 = 5.0",
         "j = V " + Times + " Sin \u00F8 = 10 " + Times + " 0.866 = +j8.66"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.phase.toStdString());
        openPage(ComplexNumbers::PolarToRectangularPage);
        enterValues({entry.amplitude, entry.phase});
        EXPECT_TRUE(working().textAt(entry.real, 10, 15));
        EXPECT_TRUE(working().textAt(entry.imaginary, 10, 45));
    }
}

TEST_F(ComplexNumbersTest, PolarToRectangularAtRightAnglesHasNoRealPart) {
    openPage(ComplexNumbers::PolarToRectangularPage);
    enterValue(1, "90");
    EXPECT_TRUE(picture().has("Rectangular form = .0 +j6.2"));
    EXPECT_NEAR(Length(phasor()), 100, 0.01);
    EXPECT_NEAR(ScreenAngle(phasor()), 90, 0.01);
}

TEST_F(ComplexNumbersTest, PolarFormTextIsFollowedByTheAngleSignAndTheAngle) {
    openPage(ComplexNumbers::PolarToRectangularPage);
    const DrawRecord form = picture().text("Polar form = 6.2");
    const double end = TextEnd(form);
    // The angle sign's stroke starts 6 units after the text, its base line ends 21 after it.
    bool signFound = false;
    for (const DrawRecord& line : picture().lines(6)) {
        signFound |= line.from.x() == end + 6 && line.to.x() == end + 1;
    }
    EXPECT_TRUE(signFound);
    EXPECT_TRUE(picture().textAt("45" + Degrees, end + 8, 100));
}

TEST_F(ComplexNumbersTest, RectangularToPolarFindsAmplitudeAndPhase) {
    struct Case {
        QString real;
        QString imaginary;
        QString amplitude;
        QString phase;
        QString note;     // the picture's turn of 180 degrees after the angle fraction
        QString worked;   // the end of the working's angle line
        double direction; // of the phasor on the screen
    };
    const Case cases[] = {
        {"-2.6", "5.4", "5.99", "115.71" + Degrees, "+ 180" + Degrees,
         "= -64.29" + Degrees + " + 180" + Degrees + " = 115.71" + Degrees, 115.71},
        {"-2.6", "0", "2.6", " 180" + Degrees, "+ 180" + Degrees,
         "=  0" + Degrees + " + 180" + Degrees + " =  180" + Degrees, 180},
        // Both parts negative: the working stops at the turn.
        {"-3", "-4", "5.0", "-126.87" + Degrees, "- 180" + Degrees,
         "= 53.13" + Degrees + " - 180" + Degrees, -126.87},
        {"3", "4", "5.0", "53.13" + Degrees, "", "= 53.13" + Degrees, 53.13},
        // On the j axis the real part stays 0: j / 0 does not exist, the angle is the axis's
        // own (the working showed tan⁻¹ of j / 0 as 90°).
        {"0", "5.4", "5.4", " 90" + Degrees, "",
         "= undefined; on the j axis \u00F8 =  90" + Degrees, 90},
        {"0", "-2", "2.0", "-90" + Degrees, "", "= undefined; on the j axis \u00F8 = -90" + Degrees,
         -90},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.real + " " + entry.imaginary).toStdString());
        openPage(ComplexNumbers::RectangularToPolarPage);
        enterValue(0, entry.real);
        enterValue(1, entry.imaginary);
        ClearRecordedSkips();
        window.results();
        EXPECT_TRUE(RecordedSkips().empty());
        EXPECT_TRUE(picture().textAt("Amplitude = " + entry.amplitude, 460, 120));
        EXPECT_TRUE(picture().textAt("Phase Angle = " + entry.phase, 460, 140));
        EXPECT_TRUE(working().has("Polar form = " + entry.amplitude));
        EXPECT_EQ(picture().has(entry.note), !entry.note.isEmpty());
        EXPECT_TRUE(working().textOnRow(entry.worked, 55, 10));
        EXPECT_NEAR(Length(phasor()), 100, 0.01);
        EXPECT_NEAR(ScreenAngle(phasor()), entry.direction, 0.01);
        expectNoInvalidNumber();
    }
}

TEST_F(ComplexNumbersTest, RectangularToPolarShowsTheDefaultsAndKeepsAZeroRealPart) {
    openPage(ComplexNumbers::RectangularToPolarPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Rectangular to Polar Form.");
    expectValuesOffered({"Real", "Imaginary"}, {"(-2.60)", "5.40"});
    EXPECT_TRUE(picture().textAt("Real No. = (-2.6)", 460, 60));
    EXPECT_TRUE(picture().textAt("Imaginary No. = +j5.4", 460, 80));
    EXPECT_TRUE(picture().textAt("Rectangular form. = (-2.6) +j5.4", 460, 100));
    EXPECT_TRUE(picture().fraction("j", "r", 290, 8, 40));
    EXPECT_TRUE(working().fraction("5.40", "(-2.60)", 55, 8, 10));
    EXPECT_TRUE(working().textOnRow("= 5.99", 25, 10));

    enterValue(0, "0");
    window.results();
    EXPECT_TRUE(picture().has("Real No. = .0"));
    EXPECT_TRUE(picture().has("(.0)"));
    EXPECT_TRUE(picture().has("Amplitude = 5.4"));
}

TEST_F(ComplexNumbersTest, NoAmplitudeDrawsThePhasorAsAPointAtTheOrigin) {
    openPage(ComplexNumbers::RectangularToPolarPage);
    enterValue(0, "0");
    ClearRecordedSkips();
    enterValue(1, "0");
    EXPECT_TRUE(RecordedSkips().empty());
    EXPECT_TRUE(picture().has("Amplitude = .0"));
    EXPECT_TRUE(picture().has("Phase Angle =  0" + Degrees));
    EXPECT_EQ(phasor().from, phasor().to);
    EXPECT_EQ(phasor().from, Origin);
    expectNoInvalidNumber();
}

TEST_F(ComplexNumbersTest, FormatImaginaryWritesBothForms) {
    struct Case {
        float value;
        QString imaginary;
        QString plain;
    };
    const Case cases[] = {
        {-2.5f, "-j2.5", "(-2.5)"},
        {0, "+j.0", ".0"},
        {2, "+j2.0", "2.0"},
        {4.384f, "+j4.38", "4.38"},
        {0.5f, "+j.5", ".5"},
        {5.4f, "+j5.4", "5.4"},
        {12345.678f, "+j12345.68", "12345.68"},
        // Under a tenth three significant figures, or fewer where exact (they read .0 and .01).
        {-0.004f, "-j.004", "(-.004)"},
        {-0.006f, "-j.006", "(-.006)"},
        {0.0125f, "+j.0125", ".0125"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.value);
        QString text;
        ComplexNumbers::FormatImaginary(entry.value, text, ComplexNumbers::ImaginaryForm);
        EXPECT_EQ(text, entry.imaginary);
        ComplexNumbers::FormatImaginary(entry.value, text, ComplexNumbers::PlainForm);
        EXPECT_EQ(text, entry.plain);
    }
    QString kept = "kept";
    ComplexNumbers::FormatImaginary(3, kept, 1);
    EXPECT_EQ(kept, "kept");
    ComplexNumbers::FormatImaginary(INFINITY, kept, ComplexNumbers::PlainForm);
    EXPECT_EQ(kept, "too large");

    // A part worked in double shows no more figures than a double holds right: none after the
    // point from fifteen whole figures, exponent form from 10^15 (they were padded with zeros)
    // but for a whole number the double holds exactly, written in full.
    EXPECT_EQ(ComplexNumbers::WorkedPart(4294836225, ComplexNumbers::PlainForm), "4294836225.0");
    EXPECT_EQ(ComplexNumbers::WorkedPart(149997.225, ComplexNumbers::PlainForm), "149997.23");
    EXPECT_EQ(ComplexNumbers::WorkedPart(707106781186547.5, ComplexNumbers::ImaginaryForm),
              "+j707106781186548");
    EXPECT_EQ(ComplexNumbers::WorkedPart(-1414213562373095, ComplexNumbers::PlainForm),
              "(-1414213562373095)");
    EXPECT_EQ(ComplexNumbers::WorkedPart(-1414213562373095.5, ComplexNumbers::PlainForm),
              "(-1.4142135623731E+15)");
    // A half at the fifteenth figure goes away from zero (it read 58588637625362.2).
    EXPECT_EQ(ComplexNumbers::WorkedPart(58588637625362.25, ComplexNumbers::PlainForm),
              "58588637625362.3");
}

// An amplitude beyond a single is worked in double and written from it in exponent form (it read
// "too large"); its phasor is left out, and nothing is drawn at a place that is not finite.
TEST_F(ComplexNumbersTest, AnAmplitudeBeyondASingleIsWrittenFromItsDoubleAndDrawsNoPhasor) {
    struct Case {
        int page;
        // The reason a statement of the page is skipped, empty for none. The multiplication page
        // takes its phases as typed: at the largest single a phasor's arrowhead direction does not
        // fit 16 bits, so that phasor's drawing ends at its line (no arrowhead, projections or
        // part labels) and the page goes on.
        std::string skipped{};
    };
    const Case cases[] = {{ComplexNumbers::RectangularToPolarPage},
                          {ComplexNumbers::AdditionPage},
                          {ComplexNumbers::MultiplicationPage, "Overflow"}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        const ExpectedSkip skip(entry.skipped);
        openPage(entry.page);
        ClearRecordedSkips();
        // Every value of the page at the largest single: the amplitudes leave the single range.
        for (int index = 0; index < int(window.pages()[entry.page].values.size()); ++index) {
            storeValue(index, std::numeric_limits<float>::max());
        }
        EXPECT_THAT(RecordedSkips(), Not(Contains(NonFiniteDrawing)));
        expectNoInvalidNumber();
        EXPECT_FALSE(picture().texts().filter("E+38").isEmpty());
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            EXPECT_LT(Length(line), 1000);
        }
    }
}

TEST_F(ComplexNumbersTest, PhasorWithANegativeAmplitudeRunsThroughTheOppositeQuadrant) {
    openPage(ComplexNumbers::PolarToRectangularPage);
    PictureBox& surface = *window.Picture1();
    CurrentPicture = &surface;
    surface.cls();
    DrawOffsetX = 0;
    DrawStretchY = 1;
    DrawPhasor(200, 140, 10, -5, 45, "re", "im", 4);

    const DrawingRecord record(surface, 1);
    const std::vector<DrawRecord> lines = record.lines(4);
    ASSERT_GT(lines.size(), 1u);
    const DrawRecord line = lines.front();
    EXPECT_EQ(line.from, QPointF(200, 140));
    EXPECT_NEAR(line.to.x(), 200 - 35.36, 0.01);
    EXPECT_NEAR(line.to.y(), 140 + 35.36, 0.01);
    // The arrowhead's strokes run back from the tip towards the origin.
    for (size_t index = 1; index < lines.size(); ++index) {
        EXPECT_EQ(lines[index].from, line.to);
        EXPECT_LT(std::hypot(lines[index].to.x() - 200, lines[index].to.y() - 140), Length(line));
    }
    EXPECT_TRUE(record.has("(re)"));
    EXPECT_TRUE(record.has("(im)"));
}

TEST_F(ComplexNumbersTest, AdditionAndSubtractionCombineThePartsOfTheDefaults) {
    openPage(ComplexNumbers::AdditionPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Rectangular Addition.");
    expectValuesOffered({"1st Real", "1st Imaginary", "2nd Real", "2nd Imaginary"},
                        {"3.30", "(-2.50)", "(-6.90)", "7.30"});
    EXPECT_TRUE(picture().textAt("1st Rectangular No. = 3.3 -j2.5", 460, 80));
    EXPECT_TRUE(picture().textAt("2nd Rectangular No. = (-6.9) +j7.3", 460, 140));
    EXPECT_TRUE(picture().textAt("Result = (-3.6) +j4.8", 460, 160));
    EXPECT_TRUE(picture().textAt("Polar form = 6.0", 460, 180));
    EXPECT_TRUE(picture().has("126.87" + Degrees));
    EXPECT_TRUE(working().textAt("Resultant real value = 3.3 + (-6.9) = (-3.6)", 10, 25));
    EXPECT_TRUE(working().textAt("Resultant imaginary value = -j2.5 + +j7.3 = +j4.8", 10, 50));
    EXPECT_TRUE(working().textAt("Rectangular Result = (-3.6) +j4.8", 10, 75));
    EXPECT_TRUE(working().textAt("Polar form = 6.0", 10, 100));
    expectSharedLength(2, 1, 6);
    EXPECT_NEAR(ScreenAngle(phasor(6)), 126.87, 0.01);

    openPage(ComplexNumbers::SubtractionPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Rectangular Subtraction.");
    EXPECT_TRUE(picture().textAt("Result = 10.2 -j9.8", 460, 160));
    EXPECT_TRUE(working().textAt("Resultant real value = 3.3 - (-6.9) = 10.2", 10, 25));
    expectSharedLength(4, 12, 2);
    EXPECT_NEAR(ScreenAngle(phasor(2)), -43.85, 0.01);
}

// A typed part is written with every digit typed, in its label (by the dialog and by the page's
// own label text), on the picture and in the working that computes with it; one the page's two
// decimals spell is written as before.
TEST_F(ComplexNumbersTest, TypedPartsAreWrittenAsTyped) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;   // on the picture
        std::vector<QString> working; // in the working
    };
    const Case cases[] = {
        {ComplexNumbers::RectangularToPolarPage,
         {"0.0125", "-51.723"},
         {"0.0125", "(-51.723)"},
         {"Rectangular form. = .0125 -j51.723"},
         {"0.0125", "(-51.723)"}},
        {ComplexNumbers::AdditionPage,
         {"-0.001234", "2.5", "1", "1"},
         {"(-0.001234)", "2.50", "1", "1"},
         {"1st Rectangular No. = (-.001234) +j2.5"},
         {"Resultant real value = (-.001234) + 1.0 = 1.0",
          "Resultant imaginary value = +j2.5 + +j1.0 = +j3.5"}},
        {ComplexNumbers::CircuitValuesPage,
         {"100", "12", "0.0125", "51.723"},
         {"100V", "12Hz", "0.0125", "51.723"},
         {"Resistance R = .0125", "Reactance XL = +j51.723"},
         {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        enterValues(entry.typed);
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
            EXPECT_EQ(ShownNumber(label(index)), ShownNumber(entry.labels[index]));
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        for (const QString& text : entry.working) {
            EXPECT_TRUE(working().has(text)) << text.toStdString();
        }
    }
}

// A typed amplitude, angle or circuit value is labelled and written with every digit typed, where
// the dialog and the measured formats write 51.72V, 30.13°, 4.71k, 12.35µF and 12.13Hz; one the
// two decimals spell reads as before.
TEST_F(ComplexNumbersTest, TypedMeasuresAndAnglesAreLabelledAndWrittenAsTyped) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;
    };
    const Case cases[] = {
        {ComplexNumbers::PolarToRectangularPage,
         {"51.723", "30.125"},
         {"51.723V", "30.125" + Degrees},
         {"Polar Amplitude = 51.723", "Phase Angle = 30.125" + Degrees, "30.125" + Degrees}},
        {ComplexNumbers::MultiplicationPage,
         {"51.723", "-7.125", "2.5", "250"},
         {"51.723V", "-7.125" + Degrees, "2.50V", " 250" + Degrees},
         {"Polar Amplitude A = 51.723", "Phase Angle A = -7.125" + Degrees,
          "Phase Angle B =  250" + Degrees}},
        {ComplexNumbers::RCSeriesPage,
         {"51.723", "4712.5", "12.345", "12.125"},
         {"51.723V", "4.7125k", "12.345\u00B5F", "12.125Hz"},
         {"V = 51.723V", "4.7125k", "12.345\u00B5F", "Frequency = 12.125Hz",
          "Polar form = 51.723V"}},
        {ComplexNumbers::CircuitValuesPage,
         {"51.723", "12.125"},
         {"51.723V", "12.125Hz"},
         {"51.723V @ 12.125Hz"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        enterValues(entry.typed);
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(label(index), entry.labels[index]);
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
    }
}

TEST_F(ComplexNumbersTest, RectangularResultsOnTheAxesKeepTheirParts) {
    struct Case {
        int page;
        std::vector<QString> typed;
        QString result;
        QString realWorking;
        QString polarAngle;
        std::vector<double> directions; // first, second and result phasor
    };
    const Case cases[] = {
        {ComplexNumbers::AdditionPage,
         {"3.3", "-2.5", "-3.3", "7.3"},
         "Result = .0 +j4.8",
         "Resultant real value = 3.3 + (-3.3) = .0",
         "90" + Degrees,
         {-37.15, 114.32, 90}},
        {ComplexNumbers::AdditionPage,
         {"2", "1", "-5", "-1"},
         "Result = (-3.0) +j.0",
         "Resultant real value = 2.0 + (-5.0) = (-3.0)",
         "180" + Degrees,
         {26.57, -168.69, 180}},
        // Numbers on the j axis lie at 90 and -90 degrees.
        {ComplexNumbers::AdditionPage,
         {"0", "2", "0", "-3"},
         "Result = .0 -j1.0",
         "Resultant real value = .0 + .0 = .0",
         "-90" + Degrees,
         {90, -90, -90}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.result.toStdString());
        openPage(entry.page);
        enterValues(entry.typed);
        ClearRecordedSkips();
        window.results();
        EXPECT_TRUE(RecordedSkips().empty());
        EXPECT_TRUE(picture().textAt(entry.result, 460, 160));
        EXPECT_TRUE(working().textAt(entry.realWorking, 10, 25));
        EXPECT_TRUE(picture().has(entry.polarAngle));
        EXPECT_NEAR(ScreenAngle(phasor(2)), entry.directions[0], 0.01);
        EXPECT_NEAR(ScreenAngle(phasor(1)), entry.directions[1], 0.01);
        EXPECT_NEAR(ScreenAngle(phasor(6)), entry.directions[2], 0.01);
        expectSharedLength(2, 1, 6);
    }
}

TEST_F(ComplexNumbersTest, NoResultOrNoNumbersShrinkThePhasorsToTheOrigin) {
    openPage(ComplexNumbers::SubtractionPage);
    enterValues({"3", "4", "3", "4"});
    EXPECT_TRUE(picture().has("Result = .0 +j.0"));
    EXPECT_TRUE(picture().has("Polar form = .0"));
    EXPECT_TRUE(picture().has("0" + Degrees));
    EXPECT_EQ(phasor(2).from, phasor(2).to);
    expectSharedLength(4, 12, 2);

    enterValues({"0", "0", "0", "0"});
    ClearRecordedSkips();
    window.results();
    EXPECT_TRUE(RecordedSkips().empty());
    for (const std::int32_t colour : {4, 12, 2}) {
        EXPECT_EQ(phasor(colour).from, Origin);
        EXPECT_EQ(phasor(colour).to, Origin);
    }
    // Their arrowheads and labels are still drawn.
    EXPECT_GT(picture().lines(4).size(), 1u);
    EXPECT_EQ(picture().count("(.0)"), 3);
    expectNoInvalidNumber();
}

TEST_F(ComplexNumbersTest, MultiplicationAndDivisionWorkOnThePolarForms) {
    openPage(ComplexNumbers::MultiplicationPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Complex Number Multiplication.");
    expectValuesOffered({"Polar Amp A", "Phase Angle A", "Polar Amp B", "Phase Angle B"},
                        {"2V", " 45" + Degrees, "3V", " 250" + Degrees});
    EXPECT_TRUE(picture().textAt("Polar Amplitude A = 2.0", 460, 20));
    EXPECT_TRUE(picture().textAt("Rectangular form 1.41+j1.41", 460, 80));
    EXPECT_TRUE(picture().textAt("Rectangular form (-1.03)-j2.82", 460, 160));
    EXPECT_TRUE(picture().textAt("Resultant Amplitude = 6.0", 460, 180));
    EXPECT_TRUE(picture().textAt("Resultant Phase =  295" + Degrees, 460, 200));
    EXPECT_TRUE(picture().textAt(
        "Resultant Amplitude = Polar Amplitude A " + Times + " Polar Amplitude B", 40, 280));
    EXPECT_TRUE(working().textAt("Resultant Amplitude = 2.0 " + Times + " 3.0 = 6.0", 10, 25));
    EXPECT_TRUE(working().textAt("Resultant Phase = 45.0 + 250.0 =  295" + Degrees, 10, 50));
    expectSharedLength(1, 4, 12);
    EXPECT_NEAR(ScreenAngle(phasor(12)), 295 - 360, 0.01);

    // The phase is the plain sum, never brought into a range.
    enterValues({"2", "200", "3", "250"});
    EXPECT_TRUE(picture().has("Resultant Phase =  450" + Degrees));
    EXPECT_NEAR(ScreenAngle(phasor(12)), 90, 0.01);

    openPage(ComplexNumbers::DivisionPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Complex Number Division.");
    EXPECT_TRUE(picture().textAt("Resultant Amplitude = .67", 460, 180));
    EXPECT_TRUE(picture().textAt("Resultant Phase = -205" + Degrees, 460, 200));
    EXPECT_TRUE(picture().fraction("Polar Amplitude A", "Polar Amplitude B", 280, 8, 40));
    EXPECT_TRUE(picture().textAt("Resultant Phase = Phase Angle A - Phase Angle B", 40, 300));
    EXPECT_TRUE(working().fraction("2.0", "3.0", 25, 8, 10));
    EXPECT_TRUE(working().textOnRow("= .67", 25, 10));
    EXPECT_TRUE(working().textAt("Resultant Phase = 45.0 - 250.0 = -205" + Degrees, 10, 50));
    expectSharedLength(9, 2, 5);
    EXPECT_NEAR(ScreenAngle(phasor(5)), 155, 0.01);
}

// A long phasor pointing right, beside two short ones, is drawn shorter: with the label at its tip
// it ends before the column of texts at x 400 (460 on the picture).
TEST_F(ComplexNumbersTest, APhasorPointingRightEndsBeforeTheColumnOfTexts) {
    struct Case {
        int page;
        std::vector<QString> typed;
    };
    const Case cases[] = {
        {ComplexNumbers::MultiplicationPage, {"10", "0", "0.1", "0"}},
        {ComplexNumbers::DivisionPage, {"10", "0", "0.1", "0"}},
        {ComplexNumbers::AdditionPage, {"99", "0", "0.5", "0"}},
    };
    constexpr double Column = 460;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        enterValues(entry.typed);
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            if (line.from.x() < Column) {
                EXPECT_LT(std::max(line.from.x(), line.to.x()), Column);
            }
        }
        for (const DrawRecord& text : picture().textItems()) {
            if (text.from.x() < Column) {
                EXPECT_LT(TextPlace(text).right(), Column) << text.text.toStdString();
            }
        }
    }
}

// A long phasor pointing down beside short ones is drawn shorter: the figure, its labels,
// arrowheads and projections included, ends above the rules printed under it, which stand at
// x -20 (40 on the picture) after everything else on the picture. A part written in brackets
// already is labelled in one pair of them.
TEST_F(ComplexNumbersTest, APhasorPointingDownEndsAboveTheRulesUnderTheFigure) {
    struct Case {
        int page;
        std::vector<QString> typed;
    };
    const Case cases[] = {
        {ComplexNumbers::MultiplicationPage, {}},
        {ComplexNumbers::MultiplicationPage, {"65535"}},
        {ComplexNumbers::DivisionPage, {"0.0001"}},
    };
    constexpr double Column = 460;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.empty() ? "defaults" : entry.typed.front().toStdString());
        openPage(entry.page);
        enterValues(entry.typed);
        const std::vector<DrawRecord>& record = window.Picture1()->record();
        const auto firstRule =
            std::find_if(record.begin(), record.end(), [](const DrawRecord& item) {
                return item.kind == DrawKind::Text && item.from.x() == 40;
            });
        ASSERT_NE(firstRule, record.end());
        double rulesTop = ItemPlace(*firstRule).top();
        for (auto rule = firstRule; rule != record.end(); ++rule) {
            rulesTop = std::min(rulesTop, ItemPlace(*rule).top());
        }
        for (auto item = record.begin(); item != firstRule; ++item) {
            if (item->from.x() < Column) {
                EXPECT_LT(ItemPlace(*item).bottom(), rulesTop)
                    << item->text.toStdString() << " kind " << int(item->kind);
            }
        }
        EXPECT_FALSE(picture().has("((-1.03))"));
        EXPECT_TRUE(picture().has("(-1.03)"));
    }
}

// The symbols drawn on a clear picture at stretch 1 without offset, unless a test sets them.
class CircuitSymbolTest : public ComplexNumbersTest {
protected:
    void SetUp() override {
        openPage(ComplexNumbers::PolarToRectangularPage);
        CurrentPicture = window.Picture1();
        window.Picture1()->cls();
        DrawOffsetX = 0;
        DrawStretchY = 1;
    }

    DrawingRecord symbol() const { return DrawingRecord(*window.Picture1(), DrawStretchY); }

    // The boxes drawn, as (fill colour number or -1, outline colour).
    std::vector<std::pair<QColor, QColor>> boxes() const {
        std::vector<std::pair<QColor, QColor>> found;
        for (const DrawRecord& box : symbol().of(DrawKind::Box)) {
            found.emplace_back(box.fill.value_or(QColor()), box.colour);
        }
        return found;
    }
};

TEST_F(CircuitSymbolTest, CapacitorsChooseTheirKindInTheirOwnPrecision) {
    DrawCapacitor(100, 50, "", 5, 0, True);
    EXPECT_TRUE(symbol().has("C"));
    EXPECT_FALSE(symbol().has("+"));
    for (const QString& text : symbol().texts()) {
        EXPECT_TRUE(text == "C" || text.isEmpty()) << text.toStdString();
    }
    // The white gap and two plates filled in the colour.
    const QColor white = ColourFromNumber(15);
    const QColor magenta = ColourFromNumber(5);
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[1].first, magenta);
    EXPECT_EQ(boxes()[2].first, magenta);

    // One microfarad held as a single lies just below the double 0.000001.
    window.Picture1()->cls();
    DrawCapacitor(100, 50, "", 5, 0.000001f, True);
    EXPECT_FALSE(symbol().has("+"));
    window.Picture1()->cls();
    DrawVerticalCapacitor(100, 50, "", 5, 0.000001f);
    EXPECT_TRUE(symbol().has("+"));
    EXPECT_EQ(boxes().front().first, white);

    // Electrolytic with the plus on the right: the right plate is the open one.
    window.Picture1()->cls();
    DrawCapacitor(100, 50, "1", 0, 0.00035, False);
    EXPECT_TRUE(symbol().textAt("+", 137, 40));
    EXPECT_EQ(boxes()[1].first, ColourFromNumber(0));
    EXPECT_EQ(boxes()[2].first, white);
    EXPECT_TRUE(symbol().has("C1"));
}

TEST_F(CircuitSymbolTest, InductorClearsANameThatIsNoNumber) {
    struct Case {
        QString text;
        QString name;
        QString left;
    };
    const Case cases[] = {
        {"0", "L", ""}, {"", "L", ""}, {"x", "L", ""}, {"2", "L2", "2"}, {"(-2)", "L(-2)", "(-2)"}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text.toStdString());
        window.Picture1()->cls();
        QString text = entry.text;
        DrawInductor(100, 50, text, 5, 0.0716f);
        EXPECT_EQ(text, entry.left);
        EXPECT_TRUE(symbol().has(entry.name));
        EXPECT_TRUE(symbol().has("71.60mH"));
    }
    // Three humps centred at x + 23, 39 and 55, then the last lead to x + 76.
    const std::vector<DrawRecord> arcs = symbol().of(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].from, QPointF(123, 50));
    EXPECT_EQ(arcs[2].from, QPointF(155, 50));
    EXPECT_EQ(arcs[0].penWidth, 2);
    EXPECT_EQ(symbol().lines(0).back().from, QPointF(164, 50));
    EXPECT_EQ(symbol().lines(0).back().to, QPointF(176, 50));
}

TEST_F(CircuitSymbolTest, ResistorsInBlackOrDarkGreyHaveAGreyBody) {
    const QColor grey = ColourFromNumber(7);
    const QColor darkGrey = ColourFromNumber(8);
    struct Case {
        std::int32_t colour;
        QColor body;
    };
    for (const Case& entry : {Case{0, grey}, Case{8, grey}, Case{9, ColourFromNumber(9)}}) {
        SCOPED_TRACE(entry.colour);
        window.Picture1()->cls();
        DrawResistor(100, 50, "", entry.colour, 60);
        DrawVerticalResistor(300, 50, "", entry.colour, 0);
        ASSERT_EQ(boxes().size(), 4u);
        EXPECT_EQ(boxes()[0].first, entry.body);
        EXPECT_EQ(boxes()[1].second, darkGrey);
        EXPECT_FALSE(boxes()[1].first.isValid());
        EXPECT_EQ(boxes()[2].first, entry.body);
        EXPECT_TRUE(symbol().has("60R"));
        EXPECT_EQ(symbol().count("R"), 2);
    }
}

TEST_F(CircuitSymbolTest, VerticalSymbolsStretchWithThePage) {
    DrawStretchY = 1.28f;
    DrawVerticalResistor(100, 30, "", 6, 60);
    DrawVerticalCapacitor(200, 30, "", 12, 0.00035f);
    double lowest = 0;
    for (const DrawRecord& line : symbol().lines(0)) {
        lowest = std::max({lowest, line.from.y(), line.to.y()});
    }
    EXPECT_NEAR(lowest, (30 + 56) * 1.28, 0.01);
    EXPECT_TRUE(symbol().textAt("R", 111, 46));
    EXPECT_TRUE(symbol().textAt("C", 215, 50));
}

TEST_F(ComplexNumbersTest, RCSeriesWorksTheSetUpCircuit) {
    openPage(ComplexNumbers::RCSeriesPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   RC Series in Complex Form.");
    expectValuesOffered({"V", "Resistor R", "Capacitor C", "Frequency F"},
                        {"100V", "60R", "350\u00B5F", "12Hz"});
    EXPECT_TRUE(picture().textAt("Frequency = 12Hz", 460, 30));
    EXPECT_TRUE(picture().textAt("Xc = 37.89R", 460, 45));
    EXPECT_TRUE(picture().textAt("Impedance Z = 70.96R", 460, 60));
    EXPECT_TRUE(picture().textAt("Phase Angle -32.28" + Degrees, 460, 75));
    for (const char* label : {"1.41A", "84.55V", "53.40V", "V = 100V", "350\u00B5F"}) {
        EXPECT_TRUE(picture().has(label)) << label;
    }
    // The capacitor is electrolytic.
    EXPECT_TRUE(picture().has("+"));
    EXPECT_TRUE(picture().has("Polar form = 100V"));
    EXPECT_TRUE(picture().has("-32.28" + Degrees));

    // The triangle's sides add up to 150 units from P = (160, 150).
    const QPointF p(220, 150 * 1.28f);
    const DrawRecord across = lineFrom(6, p);
    const DrawRecord hypotenuse = lineFrom(3, p);
    EXPECT_EQ(across.to.y(), p.y());
    EXPECT_EQ(hypotenuse.to.x(), across.to.x());
    EXPECT_NEAR((across.to.x() - p.x()) + (hypotenuse.to.y() - p.y()), 150, 0.01);
    EXPECT_NEAR((hypotenuse.to.y() - p.y()) / (across.to.x() - p.x()), 37.894 / 60, 1e-4);

    // The phasor, 100 units long at -32.28 degrees from (430, 220).
    const DrawRecord phasorLine = lineFrom(3, QPointF(490, 220 * 1.28f));
    EXPECT_NEAR(Length(phasorLine), 100, 0.01);
    EXPECT_NEAR(ScreenAngle(phasorLine), -32.275, 0.01);

    for (const int row : {25, 55, 85, 115, 145, 180}) {
        EXPECT_FALSE(working().row(row).empty()) << row;
    }
    EXPECT_TRUE(working().textOnRow("= 37.89R", 25, 10));
    EXPECT_TRUE(working().textOnRow("= 70.96R", 55, 10));
    EXPECT_TRUE(working().textOnRow(") = -32.28" + Degrees, 85, 10));
    EXPECT_TRUE(working().textOnRow("= 1.41A", 115, 10));
    // The current and the reactance with the figures the voltages need: 1.41 × 60 is 84.60
    EXPECT_TRUE(working().textAt("Vr = 1.4092 " + Times + " 60 = 84.55V", 10, 145));
    EXPECT_TRUE(working().textAt("Vc = 1.4092 " + Times + " 37.894 = 53.40V", 10, 180));
    // The typed capacitance as FormatTyped writes it, with its zero before the point.
    EXPECT_TRUE(working().has("2 " + Times + " \u03C0 " + Times + " 12 " + Times + " 0.00035"))
        << "the working multiplies by pi itself";
}

TEST_F(ComplexNumbersTest, CircuitValuesDrawTheInductiveOrCapacitiveCircuit) {
    openPage(ComplexNumbers::CircuitValuesPage);
    EXPECT_TRUE(picture().textAt("Rectangular form 2.6+j5.4", 40, 100));
    EXPECT_TRUE(picture().has("R"));
    EXPECT_TRUE(picture().has("L"));
    EXPECT_EQ(picture().of(DrawKind::Arc).size(), 3u);
    EXPECT_TRUE(picture().has("Reactance XL = +j5.4"));
    EXPECT_TRUE(picture().has("= 71.62mH"));
    // The impedance's listing text from the double (a single's seven figures read 5.99333).
    EXPECT_TRUE(picture().has("Polar form =  5.99332962550868"));
    EXPECT_TRUE(picture().has("100V @ 12Hz"));
    EXPECT_TRUE(picture().has("= 5.99R"));
    EXPECT_TRUE(picture().has("= 16.69A"));
    EXPECT_TRUE(picture().fraction("XL", "2 " + Times + " pi " + Times + " f", 210, 8, 40));
    // Three significant figures under a tenth (it read 0.072), and as many as 71.62mH needs.
    EXPECT_TRUE(working().textOnRow("= 0.07162H = 71.62mH", 25, 10));
    EXPECT_TRUE(working().textOnRow("= 16.69A", 85, 10));
    const DrawRecord inductive = picture().lines(8).front();
    EXPECT_NEAR(ScreenAngle(inductive), 64.29, 0.01);
    EXPECT_NEAR(Length(inductive), 100, 0.01);
    // The root sign's following text stands after it on the picture, not 60 units further.
    const DrawRecord impedance = picture().text("= 5.99R");
    EXPECT_LT(impedance.from.x(), 280);

    enterValue(3, "-5.4");
    EXPECT_EQ(picture().of(DrawKind::Arc).size(), 0u);
    EXPECT_TRUE(picture().has("2456.09\u00B5F"));
    EXPECT_TRUE(picture().has("+"));
    EXPECT_TRUE(picture().has("Reactance Xc = -j5.4"));
    EXPECT_TRUE(picture().has("= 2456.09\u00B5F"));
    EXPECT_TRUE(
        picture().fraction("1", "2 " + Times + " pi " + Times + " f " + Times + " Xc", 210, 8, 40));
    EXPECT_TRUE(working().textOnRow("= 0.00245609F = 2456.09\u00B5F", 25, 10));
    EXPECT_TRUE(picture().has("Polar form =  5.99332962550868"));
    EXPECT_TRUE(picture().has("= 16.69A"));
    const DrawRecord capacitive = picture().lines(8).front();
    EXPECT_NEAR(ScreenAngle(capacitive), -64.29, 0.01);

    // The capacitance is kept for the RC series page until the next set-up.
    TopicPage[ComplexSlot] = ComplexNumbers::RCSeriesPage;
    window.results();
    // There it is the page's own capacitor value, written whole as its working uses it, no longer
    // rounded to two decimals.
    // 1 / (2 × π × 12 × 5.4) with pi itself, not the single's 3.1415927 (2456.0945): the decimal
    // the page's single holds, 0.0024560948, scaled to microfarads in double.
    EXPECT_TRUE(picture().has("2456.0948\u00B5F"));
    openPage(ComplexNumbers::RCSeriesPage);
    EXPECT_TRUE(picture().has("350\u00B5F"));
}

TEST_F(ComplexNumbersTest, CircuitQuantitiesBeyondSinglePrecisionAreWrittenFromTheDouble) {
    openPage(ComplexNumbers::RCSeriesPage);
    storeValue(2, 1e-30);
    storeValue(3, 1e-20);
    // A reactance beyond a single is worked and written in double (it read too large).
    EXPECT_TRUE(picture().has("Xc = 1.59154943091895E+37T"));
    expectNoInvalidNumber();
}

TEST_F(ComplexNumbersTest, CircuitValuesPageCorrectsItsComplexNumber) {
    openPage(ComplexNumbers::CircuitValuesPage);
    EXPECT_EQ(window.caption(), "COMPLEX NUMBERS:   Circuit Values from Complex Numbers.");
    expectValuesOffered({"V", "Frequency F", "Z r", "Z j"}, {"100V", "12Hz", "2.60", "5.40"});

    struct Case {
        int index;
        QString typed;
        std::vector<QString> messages;
        QString shown;
    };
    const Case cases[] = {
        {2, "-3", {"Only positive resistor values are valid."}, "3"},
        {2, "0", {ZeroMessage}, "1"},
        {3, "0", {ZeroMessage}, "1"},
        {3, "-2", {}, "(-2)"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        messages.clear();
        enterValue(entry.index, entry.typed);
        std::vector<QString> shown;
        for (const MessageRequest& message : messages.messages()) {
            EXPECT_EQ(message.title, "Input changed.");
            shown.push_back(message.text);
        }
        EXPECT_EQ(shown, entry.messages);
        EXPECT_EQ(label(entry.index), entry.shown);
    }
}

// Every worked line holds from the numbers it shows at small and large values: results worked in
// double and written from it, three significant figures under a tenth, no padding zeros or
// noise, and a quotient by 0 that reads undefined.
TEST_F(ComplexNumbersTest, WorkedLinesHoldAtSmallAndLargeValues) {
    struct Case {
        int page;
        std::vector<QString> typed;
        QString line; // a text of the working
    };
    const Case cases[] = {
        // It read 0.0125 × 0.71 = .01.
        {ComplexNumbers::PolarToRectangularPage,
         {"0.0125"},
         "r = V * Cos \u00F8 = 0.0125 " + Times + " 0.707 = .00884"},
        // It read 150004.13 + (-6.9) = 149997.22, the typed value and the sum rounded as singles.
        {ComplexNumbers::AdditionPage,
         {"150004.125"},
         "Resultant real value = 150004.125 + (-6.9) = 149997.23"},
        // It read 65535² + 65535² = 92680.48 under the root sign.
        {ComplexNumbers::RectangularToPolarPage, {"65535", "65535"}, "= 92680.49"},
        // It read 1414213500000000.0, padded past a double's figures: the root, rounded to a whole
        // number, is one the double holds exactly.
        {ComplexNumbers::RectangularToPolarPage,
         {"999999999999999", "999999999999999"},
         "= 1414213562373095"},
        // A half at the fifteenth figure away from zero (it read 58588637625362.2).
        {ComplexNumbers::MultiplicationPage,
         {"7654321.5", "45", "7654321.5", "250"},
         "Resultant Amplitude = 7654321.5 " + Times + " 7654321.5 = 58588637625362.3"},
        // It read 65535.0 × 65535.0 = 4294836200.0.
        {ComplexNumbers::MultiplicationPage,
         {"65535", "45", "65535", "250"},
         "Resultant Amplitude = 65535.0 " + Times + " 65535.0 = 4294836225.0"},
        // A reactance of ten figures squared under the root sign (it read
        // 1018591635.788130000000²), and over R in the angle's fraction (it read 1018591600).
        {ComplexNumbers::RCSeriesPage,
         {"100", "60", "0.0125", "0.0125"},
         "1018591635.79\u00B2 + 60\u00B2"},
        {ComplexNumbers::RCSeriesPage, {"100", "60", "0.0125", "0.0125"}, "1018591635.79"},
        // It read 17396.982989410900 × 37.894034069499 = 659241.88.
        {ComplexNumbers::RCSeriesPage,
         {"1234567.89"},
         "Vc = 17396.983 " + Times + " 37.894034 = 659241.87V = 659.24kV"},
        // The circuit quantities in double: it read 845493400000kV.
        {ComplexNumbers::RCSeriesPage,
         {"999999999999999"},
         "Vr = 14091556235514.4 " + Times + " 60 = 845493374130864V = 845493374130.86kV"},
        // A change of unit written from the unit worked in (it read "= 0.0377 = 37.69mA" and
        // "= 0.71 = 707.11mA"), with the figures the converted value is worked from.
        {ComplexNumbers::RCSeriesPage, {"2.675"}, "= 0.03769A = 37.69mA"},
        {ComplexNumbers::CircuitValuesPage,
         {"7654321.5", "7654321.5", "7654321.5", "7654321.5"},
         "= 0.70711A = 707.11mA"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.line.toStdString());
        openPage(entry.page);
        enterValues(entry.typed);
        EXPECT_TRUE(working().has(entry.line)) << working().texts().join(" | ").toStdString();
    }
}

TEST_F(ComplexNumbersTest, EverySetUpRestoresTheDefaults) {
    openPage(ComplexNumbers::RectangularToPolarPage);
    enterValue(1, "7");
    window.results();
    EXPECT_TRUE(picture().has("Imaginary No. = +j7.0"));

    openPage(ComplexNumbers::CircuitValuesPage);
    openPage(ComplexNumbers::RectangularToPolarPage);
    EXPECT_TRUE(picture().has("Real No. = (-2.6)"));
    EXPECT_TRUE(picture().has("Imaginary No. = +j5.4"));
}

TEST_F(ComplexNumbersTest, APageBeyondTheTableDrawsNothing) {
    openPage(9);
    EXPECT_TRUE(picture().texts().isEmpty());
}

TEST_F(ComplexNumbersTest, CalculationsShowTheWorking) {
    expectCalculationsShowWorking(ComplexNumbers::PolarToRectangularPage);
    expectCalculationsShowWorking(ComplexNumbers::RectangularToPolarPage);
    for (const int page : {ComplexNumbers::AdditionPage, ComplexNumbers::SubtractionPage,
                           ComplexNumbers::MultiplicationPage, ComplexNumbers::DivisionPage,
                           ComplexNumbers::RCSeriesPage, ComplexNumbers::CircuitValuesPage}) {
        expectCalculationsShowWorking(page);
    }
}

} // namespace
} // namespace quorinth
