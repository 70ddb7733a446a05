#pragma once

// The "ALGEBRA" topic window: the algebra rules page on its own, with the variables a and b, a
// "Next Example" button and the equation editor. No contents node or menu opens it. Its TopicPage
// entry holds its rule counter, which lasts for the whole run; a and b come back to their defaults
// each time the window is loaded. "Show calculations." sets the page up again with the working,
// which the next drawing of any kind leaves out.

#include "frame/TopicWindow.h"

namespace quorinth {

class AlgebraRules : public TopicWindow {
    Q_OBJECT

public:
    AlgebraRules();

    // The index of the last rule shown, TopicPage(66): 0 at the start of the run, changed only by
    // "Next Example".
    std::int32_t ruleNumber() const;

private:
    // a and b are set when the window is loaded, not at every set-up.
    void setDefaults() override {}
    void prepareOnLoad() override;
    void triggerClicked(int page, int index) override;

    // A value button's value: the magnitude of the typed number, shown in its label.
    PageValue variable(const QString& name, float& value);
    void nextExample();

    float VarA = 0;
    float VarB = 0;
};

} // namespace quorinth
