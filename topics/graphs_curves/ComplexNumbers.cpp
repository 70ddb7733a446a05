/*
 * Builds the complex-numbers topic window: eight pages, each pairing a drawing method with notes
 * and the values the user may type, and the helpers that turn a number's parts into the texts the
 * working shows. Every page value binds by reference to a member of the window, so a typed value
 * lands in the member the page's draw method reads. setDefaults resets all those members, and the
 * last page also has its own defaults step for RealPart. Part texts are rounded by
 * PartMagnitudeText and signed by PartText; TypedPart uses the unrounded value where rounding
 * changed it.
 */
#include "topics/graphs_curves/ComplexNumbers.h"

#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/ValueLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace quorinth {

namespace {

constexpr std::int16_t ComplexSlot = 77;
// Every figure of the picture stands this far right of its stated x.
constexpr std::int16_t FigureOffset = 60;

const QString CorrectionTitle = QStringLiteral("Input changed.");
const QString NegativeResistorMessage = QStringLiteral("Only positive resistor values are valid.");
const QString ZeroInputMessage =
    QStringLiteral("Zero input could result in calculation errors your input\n"
                   "has been increased to 1. Numbers less than one are valid.");

// A typed measure or angle. The dialog wrote it to two decimals; the label shows it as typed.
TopicWindow::PageValue TypedValue(const QString& name, const QString& kind, float& value,
                                  TopicWindow::ValueFormat typedText) {
    // The formatter is captured by value so the callback outlives this call; a stored value is
    // passed to ShowStoredValue in the same typed form the label uses.
    return TopicWindow::memberValue(name, kind, value, typedText, [typedText](float& typed) {
        ShowStoredValue(typedText(typed));
    });
}

// A value of pages 1 to 3 and 7: a plain decimal, rounded.
TopicWindow::PageValue DecimalValue(const QString& name, float& value) {
    return TopicWindow::memberValue(name, InputKindName::Decimal, value, FormatTyped);
}

// Page 7 tells the user of a corrected part and shows the corrected value in its label.
void ReportCorrection(const QString& message, float corrected) {
    // The message comes first, then the label is given the corrected value in FormatTyped, the
    // same form the part's own getter shows.
    ShowMessage(message, CorrectionTitle);
    SetCaptionQuietly(CurrentValueLabel, FormatTyped(corrected));
}

// Page 7 divides by both parts of its complex number: a zero part becomes 1.
void RaiseZeroPart(float& part) {
    // Only an exact zero is raised: 0.001 is kept as typed. The report runs after the assignment
    // so the label shows 1.
    if (part == 0) {
        part = 1;
        ReportCorrection(ZeroInputMessage, part);
    }
}

// Page 7's real part stands for a resistance: a negative one is taken as its magnitude.
TopicWindow::PageValue ResistivePartValue(float& part) {
    // Both lambdas capture the member by reference, so the window must outlive the page. The
    // setter narrows the typed double to single precision before any check.
    return {"Z r", InputKindName::Decimal, [&part] { return FormatTyped(part); },
            [&part](double typed) {
                part = ToSingle(typed);
                // The sign is corrected before the zero check: a typed -4.5 becomes 4.5 with one
                // message, a typed 0 becomes 1, and a typed -0.0 fails the negative test but
                // equals 0, so it also becomes 1.
                if (part < 0) {
                    part = -part;
                    ReportCorrection(NegativeResistorMessage, part);
                }
                RaiseZeroPart(part);
            }};
}

// The reactive part keeps its sign, since a negative one is capacitive and a positive one
// inductive; only zero is raised.
TopicWindow::PageValue ReactivePartValue(float& part) {
    return {"Z j", InputKindName::Decimal, [&part] { return FormatTyped(part); },
            [&part](double typed) {
                part = ToSingle(typed);
                RaiseZeroPart(part);
            }};
}

TopicWindow::PageDesign ComplexPage(const QString& title, std::function<void()> draw,
                                    std::array<QString, 4> notes,
                                    std::vector<TopicWindow::PageValue> values) {
    // Every page built here shares the same four toolbar buttons and FigureOffset; only the title,
    // drawing, notes and values differ.
    return {.title = title,
            .draw = std::move(draw),
            .notes = std::move(notes),
            .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
            .values = std::move(values),
            .offsetX = FigureOffset};
}

} // namespace

// Pages are listed in display order. Each draw lambda captures this, so a drawing reads the
// members as they stand when it runs, not when the page is built.
ComplexNumbers::ComplexNumbers()
    : TopicWindow(
          {.name = "ComplexNumbers",
           .title = "COMPLEX NUMBERS",
           .slot = ComplexSlot,
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               ComplexPage(
                   "Polar to Rectangular Number Conversion.", [this] { DrawPolarToRectangular(); },
                   {"The equations of alternating-current signals are often written in polar "
                    "form: the amplitude of the signal together with its phase angle.",
                    "The rectangular form complements it: with it the values can be drawn as "
                    "phasors, in what is called j notation.",
                    QStringLiteral("Real numbers (\u00B1r) lie on the horizontal axis and "
                                   "imaginary numbers (\u00B1j) on the vertical axis.") +
                        " Phase angles are measured from +r, the 3 "
                        "o'clock position, as 0 degrees: positive angles run anticlockwise, "
                        "negative angles clockwise."},
                   {TypedValue("Polar Amplitude", InputKindName::Voltage, PolarAmplitude,
                               FormatVoltageTyped),
                    TypedValue("Phase Angle", InputKindName::Angle, PhaseAngle, FormatAngleTyped)}),
               ComplexPage(
                   "Rectangular to Polar Form.", [this] { DrawRectangularToPolar(); },
                   {"The size of a number in rectangular form is not obvious at a glance; its "
                    "polar form shows the amplitude and the phase directly, which is why the "
                    "conversion is useful.",
                    "The length of the line can stand for a voltage, a current or an impedance "
                    "of an alternating-current circuit, drawn at its phase angle.",
                    "The conversion rests on the trigonometry of the right-angled triangle."},
                   {DecimalValue("Real", RealPart), DecimalValue("Imaginary", ImaginaryPart)}),
               ComplexPage(
                   "Rectangular Addition.", [this] { DrawRectangularAddition(); },
                   {"Rectangular addition combines two voltage or current amplitudes that are "
                    "out of phase with each other.",
                    "The result is the sum of the real parts and the sum of the imaginary parts, "
                    "plotted on the r and j axes.",
                    "The answer in polar form follows from the rectangular to polar "
                    "conversion."},
                   TwoRectangularValues()),
               ComplexPage(
                   "Rectangular Subtraction.", [this] { DrawRectangularSubtraction(); },
                   {"To subtract, take the real parts from each other and the imaginary parts "
                    "from each other.",
                    "Complex numbers serve for voltages and currents that are out of phase, "
                    "which cannot simply be added or subtracted.",
                    "An impedance can be a complex number too: the voltages of a resistor with a "
                    "capacitor or an inductor lie at opposing phase angles."},
                   TwoRectangularValues()),
               ComplexPage(
                   "Complex Number Multiplication.", [this] { DrawComplexMultiplication(); },
                   {"Multiplication is easier once both numbers are in polar form.",
                    "The amplitudes A and B are multiplied and the phase angles added.",
                    "The result can then be converted back to rectangular form."},
                   TwoPolarValues()),
               ComplexPage(
                   "Complex Number Division.", [this] { DrawComplexDivision(); },
                   {"To divide, convert each number to polar form, divide amplitude A by "
                    "amplitude B and subtract the phase angle of B from that of A."},
                   TwoPolarValues()),
               ComplexPage(
                   "RC Series in Complex Form.", [this] { DrawRCSeries(); },
                   {"The same current flows through both components. The voltage across R is in "
                    "phase with it, the voltage across C lags it by 90 degrees, and Ohm's law "
                    "across the impedance gives the applied voltage.",
                    "The phasor diagram relates V, Vr and Vc: Vc lags Vr and is written -jVc.",
                    "The polar form gives the applied voltage and its phase angle; the "
                    "rectangular form writes the voltage as r, -j because the capacitor's "
                    "voltage lags."},
                   {TypedValue("V", InputKindName::Voltage, AppliedVoltage, FormatVoltageTyped),
                    TypedValue("Resistor R", InputKindName::Resistance, ResistorR,
                               FormatResistanceTyped),
                    TypedValue("Capacitor C", InputKindName::Capacitance, CapacitorC,
                               FormatCapacitanceTyped),
                    TypedValue("Frequency F", InputKindName::Frequency, FrequencyF,
                               FormatFrequencyTyped)}),
               [this] {
                   // The last page is built in an immediately invoked lambda so its design can
                   // take a defaults step besides the fields ComplexPage fills.
                   PageDesign page = ComplexPage(
                       "Circuit Values from Complex Numbers.", [this] { DrawCircuitValues(); },
                       {"A complex number has a magnitude and a phase, and is written in polar or "
                        "in rectangular form.",
                        "Alternating-current work mostly uses the rectangular j notation: the "
                        "real part for the quantities in phase (around R), the j part for the "
                        "reactive part, capacitive or inductive.",
                        "Make the imaginary part positive or negative to explore: a negative one "
                        "is capacitive (the voltage lags the current), a positive one inductive "
                        "(the voltage leads).",
                        "From the applied voltage, the frequency and the complex number follow "
                        "the resistor and the reactance, and from them the impedance, the current "
                        "and the power."},
                       {TypedValue("V", InputKindName::Voltage, AppliedVoltage, FormatVoltageTyped),
                        TypedValue("Frequency F", InputKindName::Frequency, FrequencyF,
                                   FormatFrequencyTyped),
                        ResistivePartValue(RealPart), ReactivePartValue(ImaginaryPart)});
                   // Here the real part is a resistance, so its default is positive; setDefaults
                   // gives the same member -2.6 for the rectangular-to-polar page.
                   page.defaults = [this] { RealPart = 2.6f; };
                   return page;
               }(),
           }}) {}

// The addition and subtraction pages both call this, so both bind the same four members and a
// value typed on one shows on the other.
std::vector<TopicWindow::PageValue> ComplexNumbers::TwoRectangularValues() {
    return {DecimalValue("1st Real", FirstReal), DecimalValue("1st Imaginary", FirstImaginary),
            DecimalValue("2nd Real", SecondReal), DecimalValue("2nd Imaginary", SecondImaginary)};
}

// Shared the same way by the multiplication and division pages.
std::vector<TopicWindow::PageValue> ComplexNumbers::TwoPolarValues() {
    return {TypedValue("Polar Amp A", InputKindName::Voltage, AmplitudeA, FormatVoltageTyped),
            TypedValue("Phase Angle A", InputKindName::Angle, PhaseA, FormatAngleTyped),
            TypedValue("Polar Amp B", InputKindName::Voltage, AmplitudeB, FormatVoltageTyped),
            TypedValue("Phase Angle B", InputKindName::Angle, PhaseB, FormatAngleTyped)};
}

// AppliedVoltage and FrequencyF are bound on both of the last two pages, and RealPart and
// ImaginaryPart on the rectangular-to-polar page and the last one, so each default serves every
// page that binds it.
void ComplexNumbers::setDefaults() {
    PolarAmplitude = 6.2f;
    PhaseAngle = 45;
    RealPart = -2.6f;
    ImaginaryPart = 5.4f;
    FirstReal = 3.3f;
    FirstImaginary = -2.5f;
    SecondReal = -6.9f;
    SecondImaginary = 7.3f;
    AmplitudeA = 2;
    PhaseA = 45;
    AmplitudeB = 3;
    PhaseB = 250;
    AppliedVoltage = 100;
    ResistorR = 60;
    CapacitorC = 0.00035f;
    FrequencyF = 12;
}

namespace {

// A part's magnitude as "#.0#" writes it, one or two decimals and no zero before the point
// ("4.38", "2.0", ".5", ".0"), but under a tenth with three significant figures (".0125",
// ".00884", ".05" where exact) and with no more figures than a double holds right: none after the
// point from fifteen whole figures ("707106781186548"), exponent form from 10^15
// ("1.4142135623731E+15"). A magnitude beyond every number reads "too large".
QString PartMagnitudeText(double magnitude) {
    constexpr double ThreeFiguresBelow = 0.1;
    constexpr int DoubleFigures = 15;
    if (!std::isfinite(magnitude)) {
        return TooLargeResult;
    }
    // Counts the figures before the point: 707.1 gives floor(2.85) + 1 = 3. A magnitude below 1
    // has none, which also keeps log10 away from 0.
    const int wholeFigures = magnitude < 1 ? 0 : int(std::floor(std::log10(magnitude))) + 1;
    // Zero is kept out of the small branch so it reaches DecimalText and prints as ".0".
    if ((magnitude > 0 && magnitude < ThreeFiguresBelow) || wholeFigures >= DoubleFigures) {
        return FormatValueDouble(magnitude);
    }
    // In this branch wholeFigures is at most 14. Fourteen whole figures get one decimal and fewer
    // get two, so no more than 15 figures are written.
    const int decimals = std::min(2, DoubleFigures - wholeFigures);
    return DecimalText(magnitude, 1, decimals);
}

// A part's number text in the given form: its sign as "+j"/"-j" or in brackets.
QString PartText(double value, QString number, std::int16_t mode) {
    // Only a leading "0." loses its zero: "0.5" becomes ".5", while "10.5" is left as it is.
    if (number.startsWith("0.")) {
        number.remove(0, 1);
    }
    // A value rounded to zero has no sign: ".0" and "+j.0", never "(-.0)" or "-j.0".
    const bool negative = value < 0 && LeadingNumber(number) != 0;
    const QString sign = negative ? "-" : "+";
    // In j form a positive part still gets a sign: 5.4 gives "+j5.4", -2.5 gives "-j2.5".
    if (mode == ComplexNumbers::ImaginaryForm) {
        return sign + "j" + number;
    }
    // Plain form brackets only negatives, so the sign cannot run into a preceding operator: -2.5
    // gives "(-2.5)", 2.5 gives "2.5".
    return negative ? "(-" + number + ")" : number;
}

} // namespace

void ComplexNumbers::FormatImaginary(float value, QString& out, std::int16_t mode) {
    // Any other mode leaves out unchanged.
    if (mode != ImaginaryForm && mode != PlainForm) {
        return;
    }
    out = WorkedPart(DecimalValue(value), mode);
}

QString ComplexNumbers::WorkedPart(double value, std::int16_t mode) {
    return PartText(value, PartMagnitudeText(std::fabs(value)), mode);
}

// The rounded text stands when it reads back as the same magnitude: 2.5 gives "2.5", which reads
// 2.5. A typed 1.234 gives "1.23", which reads differently, so the part is rewritten by
// FormatUnrounded under the same sign rules. A value that is not finite keeps the rounded text.
QString ComplexNumbers::TypedPart(float value, std::int16_t mode) {
    QString rounded;
    FormatImaginary(value, rounded, mode);
    const double magnitude = std::fabs(DecimalValue(value));
    if (!std::isfinite(value) || ShownNumber(PartMagnitudeText(magnitude)) == magnitude) {
        return rounded;
    }
    return PartText(value, FormatUnrounded(std::fabs(value)), mode);
}

// Returns the principal angle from atan alone and the angle corrected to the number's quadrant,
// both in degrees.
ComplexNumbers::Phase ComplexNumbers::PhaseOf(double r, double j) {
    constexpr double DegreesPerRadian = 180 / std::numbers::pi;
    // With no real part there is nothing to divide by: atan2 gives 90 for a positive j and -90 for
    // a negative one, and both angles are the same.
    if (r == 0) {
        const double angle = std::atan2(j, 0.0) * DegreesPerRadian;
        return {angle, angle};
    }
    // A zero imaginary part is taken as +0, so 0 / -r gives the angle 0, not -0.
    const double principal = std::atan(j / r) * DegreesPerRadian + 0.0;
    double angle = principal;
    // In the left half-plane atan points into the opposite quadrant. For r = -2.6, j = 5.4,
    // atan(-2.077) gives -64.3 and adding 180 gives 115.7. For r = -1, j = -1, the principal 45
    // minus 180 gives -135. A zero j with a negative r gives 180.
    if (r < 0) {
        angle += j >= 0 ? 180 : -180;
    }
    return {principal, angle};
}

void ComplexNumbers::DrawPolarForm(const std::int16_t& x, const std::int16_t& y,
                                   const QString& amplitude, const QString& angle,
                                   const std::int32_t& colour, const std::int16_t& bold) {
    // The returned width places the angle sign directly after the amplitude; any non-zero bold
    // prints bold.
    const std::int16_t width =
        PrintTextWidth(x, y, "Polar form = " + amplitude, colour, 8, bold != 0);
    const int textEnd = x + width;
    // A stroke down to the left and a base line: the angle sign, its base line ending 21 units
    // after the text, and the angle standing on it 13 units before that end.
    DrawCommands(float(textEnd + 6), y, "c" + NumText(colour) + " m-5,15 r20");
    PrintTextWidth(textEnd + 8, y, angle, colour, 8, bold != 0);
}

// The axes cross at (200, 140): the r axis runs from x 75 to 315, the j axis from y 40 to 240, and
// the four bold names sit just past each end.
void ComplexNumbers::DrawComplexAxes() {
    constexpr std::int16_t Solid = 0;
    DrawLine(Solid, 75, 140, 0, 240, 0, Black, "");
    DrawLine(Solid, 200, 40, 0, 0, 200, Black, "");
    PrintTextWidth(200, 25, "+j", Black, 8, true);
    PrintTextWidth(200, 240, "-j", Black, 8, true);
    PrintTextWidth(60, 135, "-r", Black, 8, true);
    PrintTextWidth(320, 135, "+r", Black, 8, true);
}

} // namespace quorinth
