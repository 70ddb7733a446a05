#pragma once

// What the sweeps over the quiz share: the parameter of their tests is a question's number, each
// test named after it, and a question is set afresh as the contents set it, its random draws
// starting from a seed. The quiz window is the one the program registers, shown once for the run.

#include "quiz/AssessmentMaths.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QCoreApplication>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace quorinth {

// The number of every question, 0 to 28.
inline auto EveryQuestionNumber() {
    return testing::Range(0, int(AssessmentMaths::QuestionCount));
}

// "Question_7".
inline std::string QuestionTestName(const testing::TestParamInfo<int>& info) {
    return "Question_" + std::to_string(info.param);
}

// Sets question number afresh, as a quiz node of the contents does, its draws starting from the
// seed; the events the drawing before posted are handled first (see OpenSweptPage). The question
// and its figure are on Picture1, its working on Calcbox.
inline AssessmentMaths& SetSweptQuestion(int number, std::uint32_t seed) {
    QCoreApplication::sendPostedEvents();
    AssessmentMaths& quiz = RegisterQuizWindow();
    SeedRandomStream(seed);
    TopicPage[AssessmentMaths::TopicSlot] = number;
    quiz.Proc_1();
    return quiz;
}

} // namespace quorinth
