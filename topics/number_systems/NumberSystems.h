#pragma once

// The "NUMBER SYSTEMS" topic window: the written methods of whole-number arithmetic (addition,
// subtraction, multiplication and division on digit texts), place value and counting, signed
// decimal arithmetic, directed numbers, the next number of a sequence, a temperature-conversion
// flowchart, and matrix addition and multiplication.
//
// The drawers of the written methods are in WrittenArithmetic.cpp, those of the temperature
// flowchart and the matrices in FlowchartAndMatrices.cpp, the others in NumberSystemsPages.cpp.

#include "frame/TopicWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace quorinth {

class NumberSystems : public TopicWindow {
    Q_OBJECT

public:
    // The pages, by TopicPage(51).
    enum Page {
        AdditionPage = 0,
        SubtractionPage = 1,
        MultiplicationPage = 2,
        DivisionPage = 3,
        PlaceValuePage = 4,
        FurtherAdditionPage = 5,
        FurtherSubtractionPage = 6,
        FurtherMultiplicationPage = 7,
        FurtherDivisionPage = 8,
        DirectedNumbersPage = 9,
        SequencePage = 10,
        TemperaturePage = 11,
        MatrixAdditionPage = 12,
        MatrixMultiplicationPage = 13,
    };

    NumberSystems();

private:
    void setDefaults() override;
    void triggerClicked(int page, int index) override;

    // A single the page shows by format and stores as typed, then checks by check (which clamps
    // it with the range message).
    static PageValue checkedValue(const QString& name, const QString& kind, float& value,
                                  ValueFormat format, std::function<void(float&)> check);
    // A whole number of the written methods, at most limit in magnitude.
    static PageValue wholeValue(const QString& name, float& value, double limit);
    // Value x and y of pages 5 and 6, as typed.
    static std::vector<PageValue> xyValues(float& x, float& y);
    // Values a and b under the given names, each at most 100 in magnitude (pages 7 to 9).
    static std::vector<PageValue> limitedPair(const QString& first, const QString& second,
                                              const QString& kind, ValueFormat format, float& a,
                                              float& b);
    // The number of terms of the sequence page, 2 to 8.
    static PageValue termCountValue(std::int16_t& termCount);
    PageValue temperatureValue();
    PageValue dividendValue();

    // The page rows whose captions follow the action buttons' states; the action buttons of the
    // current page take the captions of its row.
    void followCountMode();
    void followDirection();
    void followTemperatureUnit();
    void captionActions();

    // The page drawers (WrittenArithmetic.cpp).
    void Additionsub();
    void Subtractionsub();
    void Multiplicationsub();
    void Divisionsub();
    // (NumberSystemsPages.cpp)
    void FurtherMultiplicationsub();
    void FurtherDivisionsub();
    void PlaceValuesub();
    void DrawPlaceValues();
    void DrawDecimalParts();
    // Eight steps of a random size from 1 to 9 counted from 0, down when negative.
    void DrawCount(bool negative);
    void FurtherAdditionsub();
    void FurtherSubtractionsub();
    void DirectedNumberssub();
    void Sequencesub();
    // (FlowchartAndMatrices.cpp)
    void TempFlowchartsub();
    void MatrixAdditionsub();
    void MatrixMultiplysub();

    // A 3 x 3 matrix of whole numbers, by row and then column, both from 0.
    using Matrix3 = std::array<std::array<std::int16_t, 3>, 3>;

    // One flowchart symbol with its anchor at (x, y): "InputOutput", "ComputerProcess",
    // "Decision" or "visual display"; any other kind draws nothing.
    void DrawFlowSymbol(std::int16_t x, std::int16_t y, const QString& kind, const QString& text1,
                        const QString& text2, std::int32_t colour);
    // A sales table of three days (columns) by three rows, its top-left corner at (x, y).
    void DrawSalesTable(std::int16_t x, std::int16_t y, const Matrix3& sales,
                        const QString& heading);
    // The matrix between arc brackets, its entries placed from the reference point (x, y).
    void DrawMatrixColumns(std::int16_t x, std::int16_t y, const Matrix3& matrix,
                           std::int32_t colour);

    // The number of terms the sequence page shows until one is typed.
    static constexpr std::int16_t DefaultTermCount = 5;

    // The page values; every Proc_1 sets them back to their defaults.
    float valueX_ = 0;      // pages 5 and 6
    float valueY_ = 0;      // pages 5 and 6
    float valueA_ = 0;      // pages 0 to 3, 7 and 8; x on page 9
    float valueB_ = 0;      // pages 0 to 2, 7 and 8; y on page 9
    float valueC_ = 0;      // page 0
    float temperature_ = 0; // page 11, in degrees C or F by celsiusInput_
    float firstTerm_ = 0;   // page 10
    float termDifference_ = 0;
    // Page 10, 2 to 8; its default from the start, since a window built afresh draws the page it
    // is remembered at before the page is set up, and the page divides by the count.
    std::int16_t termCount_ = DefaultTermCount;
    // Page 3's dividend, up to nine digits: a double holds every one of them, where a single
    // would turn 999999999 into 1000000000.
    double dividend_ = 0;

    std::int16_t countMode_ = 0;            // page 4's display, 0 to 3; 0 whenever page 4 is set up
    std::int16_t directedAddition_ = False; // page 9: True adds, False subtracts
    std::int16_t celsiusInput_ = False;     // page 11: True in degrees C, False in degrees F
};

} // namespace quorinth
