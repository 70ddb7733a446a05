#pragma once

// Steps the quiz's tests take: a quiz window in the frame, questions set at a number, and the
// random draws that give a question the values a test names.

#include "quiz/AssessmentMaths.h"
#include "support/DrawingRecord.h"
#include "support/WindowTestSupport.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {

// The draw that makes RandomValue turn the default into target (a value it can show).
inline float FractionForValue(float defaultValue, float target) {
    const double millionths = defaultValue * 1000000.0;
    const float lowest = float(millionths - millionths / 2);
    const float highest = float(millionths + millionths / 2);
    return float((target * 1000000.0 - lowest) / (highest - lowest + 1));
}

// The draw that makes RandomValue turn the default into the whole number target ("Integer No."):
// halfway into the whole unit, so that rounding never drops it to the number below, or the
// highest value when that is the target.
inline float FractionForWholeValue(float defaultValue, float target) {
    return FractionForValue(defaultValue, std::min(target + 0.5f, defaultValue * 1.5f));
}

// The draws that give a question these values, each from its default.
inline void QueueValues(std::initializer_list<std::pair<float, float>> defaultsAndTargets) {
    for (const auto& [defaultValue, target] : defaultsAndTargets) {
        QueueRandomFractions({FractionForValue(defaultValue, target)});
    }
}

inline void QueueWholeValues(std::initializer_list<std::pair<float, float>> defaultsAndTargets) {
    for (const auto& [defaultValue, target] : defaultsAndTargets) {
        QueueRandomFractions({FractionForWholeValue(defaultValue, target)});
    }
}

// The draws of AnswerOptions: the sign pattern (0 to 7), then the choice positions (0 to 3) of the
// correct answer and the 10, 25 and 50 per cent answers.
inline void QueueAnswerDraws(int signs, std::array<int, 4> positions) {
    QueueRandomFractions({FractionForWhole(signs + 1, 8)});
    std::vector<int> free = {0, 1, 2, 3};
    for (int answer = 0; answer < 3; ++answer) {
        const auto found = std::find(free.begin(), free.end(), positions[answer]);
        const int pick = int(found - free.begin());
        QueueRandomFractions({FractionForWhole(pick + 1, int(free.size()))});
        free.erase(found);
    }
}

// The texts of the picture that start so, in the order drawn.
inline std::vector<std::string> TextsStartingWith(const PictureBox& picture, const QString& start) {
    std::vector<std::string> found;
    for (const QString& text : DrawingRecord(picture).texts()) {
        if (text.startsWith(start)) {
            found.push_back(text.toStdString());
        }
    }
    return found;
}

class QuizTest : public WindowTest {
protected:
    QuizTest() {
        TopicPage[AssessmentMaths::TopicSlot] = -1;
        quiz.show();
    }

    // Sets question number afresh, as a quiz node's Proc_1 does.
    void setQuestion(int number) {
        TopicPage[AssessmentMaths::TopicSlot] = number;
        quiz.Proc_1();
    }

    // The captions of the four choices.
    std::array<QString, 4> choices() const {
        std::array<QString, 4> texts;
        for (int index = 0; index < 4; ++index) {
            texts[index] = quiz.SSOption1(index)->text();
        }
        return texts;
    }

    // The caption of the choice graded correct.
    QString correctChoice() const {
        for (int index = 0; index < 4; ++index) {
            if (quiz.AnswerGrade(index) == AssessmentMaths::Correct) {
                return quiz.SSOption1(index)->text();
            }
        }
        return {};
    }

    // A question set at chosen draws: the rows its working must show and its correct choice.
    struct WorkingCase {
        int question;
        std::vector<std::pair<float, float>> values; // default, value drawn
        std::vector<std::pair<double, QString>> rows;
        QString choice;
    };

    // Sets each case's question at its draws and holds its working's rows and correct choice.
    void expectWorking(std::initializer_list<WorkingCase> cases) {
        for (const WorkingCase& entry : cases) {
            SCOPED_TRACE(entry.rows.front().second.toStdString());
            for (const auto& [defaultValue, target] : entry.values) {
                QueueRandomFractions({FractionForValue(defaultValue, target)});
            }
            setQuestion(entry.question);
            const DrawingRecord working(*quiz.Calcbox());
            for (const auto& [y, text] : entry.rows) {
                EXPECT_TRUE(working.textOnRow(text, y))
                    << working.texts().join(" | ").toStdString();
            }
            EXPECT_EQ(correctChoice(), entry.choice);
        }
    }

    AssessmentMaths quiz;
};

} // namespace quorinth
