#pragma once

// The fixture of the Data Analysis window's tests: the window with the state its pages keep
// between drawings in view, and the steps and readers its pages' tests share.

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "topics/statistics/DataAnalysis.h"

#include <QPushButton>
#include <cmath>
#include <vector>

namespace quorinth {

inline constexpr int DataAnalysisSlot = 78;
inline const QString Restricted = "Your input value is out of range and has been restricted to ";
inline const QString GreaterThan = "Your input value is out of range and must be greater than ";

// The window with the state its pages keep between drawings in view.
class InspectedDataAnalysis : public DataAnalysis {
public:
    using DataAnalysis::ClassLower;
    using DataAnalysis::ClassUpper;
    using DataAnalysis::CumulativeFrequency;
    using DataAnalysis::DataValues;
    using DataAnalysis::DiceCount;
    using DataAnalysis::DiceValue;
    using DataAnalysis::EvenRandoms;
    using DataAnalysis::Frequencies;
    using DataAnalysis::HitCount;
    using DataAnalysis::MaxRange;
    using DataAnalysis::MinRange;
    using DataAnalysis::PointCount;
    using DataAnalysis::PointerTries;
    using DataAnalysis::RoundedValues;
    using DataAnalysis::ShowScatter;
    using DataAnalysis::WeekCount;
    using DataAnalysis::XValues;
    using DataAnalysis::YValues;
};

class DataAnalysisTest : public TopicPageTest<InspectedDataAnalysis> {
protected:
    // Page 0's data made anew from these draws, one for each of the 100 values.
    void makeFrequencyData(const std::vector<float>& draws) {
        for (const float draw : draws) {
            QueueRandomFractions({draw});
        }
        window.Trigger(0)->click();
    }

    // Fifty values 4 and fifty values 5.
    void makeFoursAndFives() {
        std::vector<float> draws(50, 0.5f);
        draws.insert(draws.end(), 50, 0.55f);
        makeFrequencyData(draws);
    }

    QString triggerText(int index) const { return window.Trigger(index)->text(); }

    // The window grown by a factor from its size at the present scale and the page drawn anew:
    // the larger the picture's pixels, the smaller its texts are in its units.
    void growWindow(double factor) {
        window.setSize(int(window.width() * factor), int(window.height() * factor));
        window.results();
    }

    // The colour of page 0's marker dot in front of the formula line at the logical y.
    QColor markerColour(double y) const {
        for (const DrawRecord& dot : picture().of(DrawKind::Circle)) {
            if (std::abs(dot.from.x() - 30) < 1 && std::abs(dot.from.y() - y * 1.28) < 1 &&
                dot.fill) {
                return *dot.fill;
            }
        }
        return {};
    }
};

} // namespace quorinth
