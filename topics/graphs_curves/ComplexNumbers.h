#pragma once

// The Complex Numbers topic window: complex numbers as alternating-current work uses them, polar
// and rectangular forms drawn as phasors on r and j axes, the four arithmetic operations, and two
// series circuits of a resistor with a capacitor or an inductor. No contents node opens it.

#include "frame/TopicWindow.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace quorinth {

class ComplexNumbers : public TopicWindow {
    Q_OBJECT

public:
    ComplexNumbers();

    // The pages; TopicPage(77) chooses one.
    enum Page {
        PolarToRectangularPage = 0,
        RectangularToPolarPage = 1,
        AdditionPage = 2,
        SubtractionPage = 3,
        MultiplicationPage = 4,
        DivisionPage = 5,
        RCSeriesPage = 6,
        CircuitValuesPage = 7,
    };

    // The forms of FormatImaginary.
    static constexpr std::int16_t ImaginaryForm = -1;
    static constexpr std::int16_t PlainForm = 0;

    // One part of a rectangular number as text, at most two decimals, no zero before the point
    // and at least one after it ("4.38", "2.0", ".5"), under a tenth three significant figures
    // (".0125"), never more figures than a double holds right ("707106781186548", from 10^15
    // "1.4142135623731E+15"): in the imaginary form with "+j" or "-j" in front ("+j5.4",
    // "-j2.5"), in the plain form bracketed when negative ("(-2.6)"). Any other mode leaves out
    // as it was. A value beyond every number reads "too large".
    static void FormatImaginary(float value, QString& out, std::int16_t mode);
    // A part worked in double in the same form, written from the double's own decimal:
    // 150004.125 + (-6.9) reads 149997.23, where its single, 149997.22, would read 149997.22.
    static QString WorkedPart(double value, std::int16_t mode);
    // A typed part in the same form, losing no typed digit: as FormatImaginary writes it where
    // that spells the value typed, else with every decimal (".001234", "-j51.723").
    static QString TypedPart(float value, std::int16_t mode);

    // The phase of a rectangular number r + jj in degrees: the principal angle arctan(j / r), and
    // that angle turned by 180 degrees towards the number's quadrant when r is negative, so the
    // phase lies above -180 and at most 180. A number on the j axis (r = 0) lies at 90 or -90
    // degrees, and 0 + j0 at 0. Worked in double from the decimals the parts stand for.
    struct Phase {
        double principal;
        double angle;
    };
    static Phase PhaseOf(double r, double j);

private:
    void setDefaults() override;
    // The values of the two rectangular numbers (pages 2 and 3) and of the two polar numbers
    // (pages 4 and 5).
    std::vector<PageValue> TwoRectangularValues();
    std::vector<PageValue> TwoPolarValues();

    // "Polar form = " and the amplitude text at (x, y), then the angle sign and the angle's text,
    // in the colour, size 8.
    static void DrawPolarForm(const std::int16_t& x, const std::int16_t& y,
                              const QString& amplitude, const QString& angle,
                              const std::int32_t& colour, const std::int16_t& bold);
    // The r and j axes of pages 0 to 5, crossing at (200, 140).
    static void DrawComplexAxes();

    void DrawPolarToRectangular();
    void DrawRectangularToPolar();
    void DrawRectangularAddition();
    void DrawRectangularSubtraction();
    void DrawComplexMultiplication();
    void DrawComplexDivision();
    void DrawRCSeries();
    void DrawCircuitValues();
    // The r and j axes of pages 6 and 7, crossing at (430, 220), with their "Rectangular form."
    // caption.
    static void DrawCircuitPlane();

    // What sets the addition and subtraction pages apart, and the multiplication and division
    // pages.
    struct RectangularOperation;
    struct PolarOperation;
    // The two rectangular numbers and their sum or difference, drawn as phasors.
    void DrawRectangularArithmetic(const RectangularOperation& operation);
    // The two polar numbers A and B and their product or quotient, drawn as phasors.
    void DrawPolarArithmetic(const PolarOperation& operation);

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float PolarAmplitude = 0; // page 0
    float PhaseAngle = 0;     // degrees
    float RealPart = 0;       // pages 1 and 7
    float ImaginaryPart = 0;
    float FirstReal = 0; // pages 2 and 3
    float FirstImaginary = 0;
    float SecondReal = 0;
    float SecondImaginary = 0;
    float AmplitudeA = 0; // pages 4 and 5
    float PhaseA = 0;
    float AmplitudeB = 0;
    float PhaseB = 0;
    float AppliedVoltage = 0; // pages 6 and 7, volts
    float ResistorR = 0;      // ohms
    float CapacitorC = 0;     // farads; page 7 works it out itself
    float FrequencyF = 0;     // hertz
};

} // namespace quorinth
