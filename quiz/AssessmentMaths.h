#pragma once

// The self-assessment quiz: one multiple-choice question at a time, set with random values from
// the run's random stream. A question draws its figure and given values on Picture1, asks in
// Label1, offers four choices graded by their distance from the correct answer and draws its
// working unseen on Calcbox; a click on a choice shows the verdict and the working in Picture2.
// "New Values." sets the same question again. The contents open the quiz at the question number
// they store in TopicPage at the quiz's slot (-1: no question).
//
// The quiz is a child window of the frame with a fixed size that the toolkit neither sizes nor
// scales; it hides the frame's toolbar and offers only Proc_1 of the topic operations. On its
// pictures a logical unit is one pixel; a question draws with DrawOffsetX 0, DrawStretchY 1.28
// and its text at the size of scale level 0.

#include "platform/PictureBox.h"
#include "quiz/AnswerEngine.h"
#include "toolkit/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <cstdint>

namespace quorinth {

class AssessmentMaths : public Form {
    Q_OBJECT

public:
    AssessmentMaths();

    // The quiz's entry in TopicPage: the number of the question on show.
    static constexpr std::int16_t TopicSlot = 136;
    static constexpr int QuestionCount = 29;

    // The questions, numbered as the contents number them (node 255 + number).
    enum Question {
        LowestMultipleNumber = 0,
        SquareRootNumber = 1,
        PythagorasNumber = 2,
        SineAngleNumber = 3,
        CosAdjacentNumber = 4,
        ParallelogramAreaNumber = 5,
        TriangleAreaNumber = 6,
        CylinderSurfaceNumber = 7,
        SphereSurfaceNumber = 8,
        CylinderVolumeNumber = 9,
        PyramidVolumeNumber = 10,
        PercentageOfNumber = 11,
        PercentageChangeNumber = 12,
        CompoundInterestNumber = 13,
        ProportionalPartsNumber = 14,
        FractionProductNumber = 15,
        SectorAreaNumber = 16,
        DistributiveLawsNumber = 17,
        AlgebraAdditionNumber = 18,
        AlgebraSubtractionNumber = 19,
        AlgebraMultiplicationNumber = 20,
        IndexNumbersNumber = 21,
        RemovingBracketsNumber = 22,
        FactorisingNumber = 23,
        LinearEquationNumber = 24,
        GradientNumber = 25,
        SineCurveNumber = 26,
        DegreesRadiansNumber = 27,
        StandardDeviationNumber = 28,
    };

    // The grades of the choices: the verdicts "Correct.", "Close.", "Not Quite." and "Wrong.".
    enum Grade : std::int16_t { Correct = 0, Close = 1, NotQuite = 2, Wrong = 3 };

    // Shows the window and sets up the question whose number TopicPage(TopicSlot) holds.
    bool Proc_1() override;
    bool sizedAsTopic() const override { return false; }

    // The generator of the sphere question.
    void sub8();

    // A solid line width pixels thick from (30, y) to (340, y) on CurrentPicture: the rule that
    // frames a question's given values.
    void Draw3dLine(std::int16_t y, std::int32_t colour, std::int16_t width);

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    // The controls' events. The widgets raise them; tests may call them directly.
    void NewVals_Click();
    void SSOption1_Click(int index);

    // ":   " and the title of the question on show; empty when none is.
    const QString& QuestionTitle() const { return questionTitle_; }
    // The grade of choice index (0 to 3).
    std::int16_t AnswerGrade(int index) const { return answerGrades_.at(index); }

    PictureBox* Picture1() const override { return loadedControl(picture1_); }
    PictureBox* Calcbox() const override { return loadedControl(calcbox_); }
    PictureBox* Picture2() const { return loadedControl(picture2_); }
    QGroupBox* SSFrame1() const { return loadedControl(ssFrame1_); }
    QGroupBox* SSFrame2() const { return loadedControl(ssFrame2_); }
    QGroupBox* SSFrame3() const { return loadedControl(ssFrame3_); }
    QGroupBox* SSFrame4() const { return loadedControl(ssFrame4_); }
    QLabel* Label1() const { return loadedControl(label1_); }
    QLabel* Label2() const { return loadedControl(label2_); }
    QRadioButton* SSOption1(int index) const;
    QPushButton* NewVals() const { return loadedControl(newVals_); }

protected:
    void createWidgets(QWidget& client) override;

private:
    // Sets up the question TopicPage(TopicSlot) names afresh, with new values.
    void NewQuestion();
    // Calls the generator of question number 0 to 28; any other number sets no question.
    void SetQuestion(std::int32_t number);
    void ClearChoices();
    // Prints "Most values are rounded to two decimal places." at the foot of the working, wholly
    // inside the calculations box.
    void printFootnote();
    void fixSize();
    // Turns to the cleared Calcbox for the working.
    void BeginWorking();
    // Prints a statement of the working, in white from x 10 on row y, whole where it ends inside
    // the part of Calcbox that Picture2 shows, else its expression on row y and its result,
    // "= result", on the row below. Returns the row after the statement's last.
    int PrintStatement(int y, const QString& expression, const QString& result);

    // Captions the choice frame "Select 'name'", puts the four answers of the correct value on
    // the choices in a random order with their grades, and returns the correct choice's text. The
    // value is the decimal meant (CorrectAnswerText); a single is refused.
    QString AnswerOptions(AnswerKind kind, double value, const QString& name);
    QString AnswerOptions(AnswerKind kind, float value, const QString& name) = delete;

    // The multiple, square-root and index questions.
    void LowestMultipleQuestion();
    void SquareRootQuestion();
    void IndexNumbersQuestion();

    // The percentage, interest and proportion questions.
    void PercentageOfQuestion();
    void PercentageChangeQuestion();
    void CompoundInterestQuestion();
    void ProportionalPartsQuestion();

    // The fraction and radian questions.
    void FractionProductQuestion();
    void DegreesRadiansQuestion();

    // The area and volume questions (the sphere's is sub8).
    void ParallelogramAreaQuestion();
    void TriangleAreaQuestion();
    void CylinderSurfaceQuestion();
    void CylinderVolumeQuestion();
    void PyramidVolumeQuestion();

    // The sector, gradient and sine-curve questions.
    void SectorAreaQuestion();
    void GradientQuestion();
    void SineCurveQuestion();

    // The algebra term questions.
    void DistributiveLawsQuestion();
    void AlgebraAdditionQuestion();
    void AlgebraSubtractionQuestion();
    void AlgebraMultiplicationQuestion();

    // The bracket, factor and equation questions.
    void RemovingBracketsQuestion();
    void FactorisingQuestion();
    void LinearEquationQuestion();

    // The standard deviation of twelve random values.
    void StandardDeviationQuestion();

    // The right-triangle questions.
    void PythagorasQuestion();
    void SineAngleQuestion();
    void CosAdjacentQuestion();

    QString questionTitle_;
    // The radius of the sphere and of the sector, each question writing it before it reads it.
    float QuestionRadius = 0;
    std::array<std::int16_t, 4> answerGrades_{};

    QPointer<PictureBox> picture1_;
    QPointer<PictureBox> calcbox_;
    QPointer<PictureBox> picture2_;
    QPointer<QGroupBox> ssFrame1_;
    QPointer<QGroupBox> ssFrame2_;
    QPointer<QGroupBox> ssFrame3_;
    QPointer<QGroupBox> ssFrame4_;
    QPointer<QLabel> label1_;
    QPointer<QLabel> label2_;
    std::array<QPointer<QRadioButton>, 4> ssOption1_;
    QPointer<QPushButton> newVals_;
};

// Creates the quiz window once, for the whole run, so that the contents find it by its name;
// calling it again creates nothing.
AssessmentMaths& RegisterQuizWindow();

} // namespace quorinth
