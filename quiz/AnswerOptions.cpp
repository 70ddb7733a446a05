#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "toolkit/RandomStream.h"

#include <QGroupBox>
#include <QRadioButton>
#include <cmath>

namespace quorinth {

namespace {

constexpr int SignPatterns = 8;

// The choice positions 0 to 3 in a random order from the run's stream: the position of answer k
// is drawn from those still free, and the last answer takes the one left.
std::array<int, AnswerCount> RandomPlaces() {
    std::array<int, AnswerCount> free = {0, 1, 2, 3};
    std::array<int, AnswerCount> places{};
    for (int answer = 0; answer < AnswerCount; ++answer) {
        const int left = AnswerCount - answer;
        Randomize();
        const int pick = left > 1 ? RandomWhole(left) - 1 : 0;
        places[answer] = free[pick];
        std::copy(free.begin() + pick + 1, free.begin() + left, free.begin() + pick);
    }
    return places;
}

} // namespace

QString AssessmentMaths::AnswerOptions(AnswerKind kind, double value, const QString& name) {
    RESUME_NEXT(SSFrame1()->setTitle("Select '" + name + "'"));
    Randomize();
    const int signs = RandomWhole(SignPatterns) - 1;
    const std::array<int, AnswerCount> places = RandomPlaces();
    AnswerTexts texts;
    if (!RESUME_NEXT(texts = ChoiceTexts(kind, value, signs))) {
        return {};
    }
    for (int answer = 0; answer < AnswerCount; ++answer) {
        RESUME_NEXT(SSOption1(places[answer])->setText(texts[answer]));
        answerGrades_[places[answer]] = std::int16_t(answer);
    }
    return texts[Correct];
}

} // namespace quorinth
