#pragma once

// The topic window of the chapter "Ratios": the ratio a : b : c as parts of a whole on a bar, and
// the division of a quantity into parts in that ratio. The same class also makes the second ratio
// window, "Ratio", which no contents node opens: the same pages and values without action buttons,
// a taller working on page 0 and notes of its own on page 0.

#include "frame/TopicWindow.h"

namespace quorinth {

class RatioMaths : public TopicWindow {
    Q_OBJECT

public:
    // Which of the two ratio windows this is.
    enum class Edition {
        RatioMaths, // the window of the chapter "Ratios"
        Ratio,      // the second window, which no contents node opens
    };

    explicit RatioMaths(Edition edition = Edition::RatioMaths);

    // The pages, in contents order.
    enum Page { RatioPage = 0, ProportionalDivisionPage = 1 };

private:
    static Design designOf(RatioMaths& window, Edition edition);
    // A page value held in a member: the magnitude of the typed number, with no limit.
    static PageValue magnitudeValue(const QString& name, float& member);

    void setDefaults() override;

    void Ratiosub();
    void ProportionalDivisionsub();

    int ratioWorkingHeight_; // the height of page 0's working, in pixels at the base size

    // The values the value buttons edit; every Proc_1 puts all four back to the defaults.
    float partA = 0; // the terms of the ratio, pages 0 and 1
    float partB = 0;
    float partC = 0;
    float quantity = 0; // page 1
};

} // namespace quorinth
