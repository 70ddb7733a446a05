// How long the quiz takes to set each of its questions: the figure, the choices and the working
// drawn afresh with new values, as "New Values." sets them, from a fixed seed.

#include "TopicWindows.h"
#include "quiz/AssessmentMaths.h"
#include "toolkit/RandomStream.h"

#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

constexpr std::uint32_t Seed = 2026;

void BenchmarkQuestion(benchmark::State& state, int number) {
    AssessmentMaths& quiz = RegisterQuizWindow();
    SeedRandomStream(Seed);
    TopicPage[AssessmentMaths::TopicSlot] = number;
    CurrentForm = &quiz;
    quiz.Proc_1();
    for (auto _ : state) {
        quiz.NewVals_Click();
    }
}

void RegisterQuizBenchmarks() {
    for (int number = 0; number < AssessmentMaths::QuestionCount; ++number) {
        const std::string name = "question/" + std::to_string(number);
        benchmark::RegisterBenchmark(name.c_str(), BenchmarkQuestion, number);
    }
}

} // namespace
} // namespace quorinth

int main(int argc, char** argv) {
    return quorinth::RunTopicBenchmarks(argc, argv, quorinth::RegisterQuizBenchmarks);
}
