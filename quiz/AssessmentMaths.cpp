/*
 * Builds the quiz window and runs its questions. createWidgets lays out the pictures, frames,
 * labels, four choice buttons and "New Values." at fixed twip places and wires their clicks.
 * Form_Load resets the controls and calls Proc_1, which calls NewQuestion. NewQuestion clears the
 * previous question, runs the generator for TopicPage[TopicSlot] through SetQuestion, and prints
 * the footnote on the hidden Calcbox. Clicking a choice shows the verdict from answerGrades_,
 * which AnswerOptions fills, and copies Calcbox's image into Picture2. The shared drawing state
 * (CurrentForm, CurrentPicture, DrawOffsetX, DrawStretchY, EnlargeLevel, IgnoreValueChange) is set
 * before each question and restored afterwards.
 */
#include "quiz/AssessmentMaths.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/QuestionText.h"
#include "toolkit/Drawing.h"
#include "toolkit/FormHost.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/TopicState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

// The designed places and sizes, in twips.
constexpr int WindowWidth = 10440;
// Twips become pixels only through pixels() or TwipsToPixels.
constexpr int WindowHeight = 6195;
constexpr QRect Picture1Place(120, 120, 5775, 4095);
constexpr QRect CalcboxPlace(0, 0, 5055, 4095);
constexpr QRect SSFrame2Place(6000, 0, 4335, 4215);
constexpr QRect Picture2Place(120, 240, 3975, 3855);
constexpr QRect SSFrame3Place(120, 4320, 5775, 1815);
constexpr QRect Label1Place(240, 360, 5415, 1335);
constexpr QRect SSFrame1Place(6000, 4320, 2655, 1815);
// The four choice rows are 360 twips apart, and each is placed by its index.
constexpr std::array<QRect, 4> SSOption1Places = {
    QRect(120, 360, 2295, 255), QRect(120, 720, 2295, 255), QRect(120, 1080, 2415, 255),
    QRect(120, 1440, 2415, 255)};
constexpr QRect SSFrame4Place(8760, 4200, 1575, 975);
constexpr QRect Label2Place(240, 360, 1095, 375);
constexpr QRect NewValsPlace(8760, 5280, 1575, 855);

// DrawStretchY is set to this before and after a question is set.
constexpr float QuestionStretch = 1.28f;

const QString LoadCaption = QStringLiteral("SELF ASSESSMENT QUESTIONS");
const QString CaptionStart = QStringLiteral("Self Assessment Questions ");
const QString Footnote = QStringLiteral("Most values are rounded to two decimal places.");
// Indexed by the Grade values 0 to 3 that answerGrades_ holds per choice.
const std::array<QString, 4> Verdicts = {"Correct.", "Close.", "Not Quite.", "Wrong."};

// Each of x, y, width and height is converted separately.
QRect pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

QFont Font(const QString& family, bool bold) {
    QFont font(family, 9);
    font.setBold(bold);
    return font;
}

PictureBox* BlackPicture(QWidget& parent, const QRect& place) {
    auto* picture = new PictureBox(&parent);
    picture->setGeometry(pixels(place));
    picture->setBackColor(Qt::black);
    picture->setForeColor(Qt::black);
    return picture;
}

QGroupBox* Frame(QWidget& parent, const QRect& place, const QString& caption) {
    auto* frame = new QGroupBox(caption, &parent);
    frame->setGeometry(pixels(place));
    frame->setFont(Font("Arial", true));
    return frame;
}

// While a question is set: the scale level at 0 so that the text keeps its base size, and the
// hourglass; both go back however the setting ends.
class SettingQuestion {
public:
    // The saved level is rounded half-even, so a level of 2.5 comes back as 2.
    SettingQuestion() : level_(float(RoundHalfEven(EnlargeLevel))) {
        SetMousePointer(MousePointer::Hourglass);
        EnlargeLevel = 0;
    }
    ~SettingQuestion() {
        EnlargeLevel = level_;
        SetMousePointer(MousePointer::Default);
    }
    SettingQuestion(const SettingQuestion&) = delete;
    SettingQuestion& operator=(const SettingQuestion&) = delete;

private:
    float level_;
};

} // namespace

AssessmentMaths::AssessmentMaths() : Form("AssessmentMaths", LoadCaption) {}

// An index outside 0 to 3 gives nullptr rather than failing.
QRadioButton* AssessmentMaths::SSOption1(int index) const {
    return index >= 0 && index < int(ssOption1_.size()) ? loadedControl(ssOption1_[index])
                                                        : nullptr;
}

void AssessmentMaths::createWidgets(QWidget& client) {
    client.setFont(Font("Arial", true));

    picture1_ = BlackPicture(client, Picture1Place);
    calcbox_ = BlackPicture(client, CalcboxPlace);
    // The working is drawn on this hidden picture and copied into Picture2 only when a choice is
    // clicked.
    calcbox_->hide();

    ssFrame2_ = Frame(client, SSFrame2Place, "Calculations.");
    picture2_ = BlackPicture(*ssFrame2_, Picture2Place);

    ssFrame3_ = Frame(client, SSFrame3Place, "Question.");
    label1_ = new QLabel(ssFrame3_);
    label1_->setGeometry(pixels(Label1Place));
    label1_->setFont(Font("Comic Sans MS", false));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ssFrame1_ = Frame(client, SSFrame1Place, "Select the best answer.");
    for (int index = 0; index < int(ssOption1_.size()); ++index) {
        // Not exclusive: the choices can all be unselected, and a click on the selected one is
        // a click too.
        auto* option = new QRadioButton(ssFrame1_);
        option->setGeometry(pixels(SSOption1Places[index]));
        option->setFont(Font("Arial", false));
        option->setAutoExclusive(false);
        // The index is captured by value, so each button reports its own place to SSOption1_Click.
        connect(option, &QRadioButton::clicked, this,
                [this, index] { RunEventHandler([&] { SSOption1_Click(index); }); });
        ssOption1_[index] = option;
    }

    ssFrame4_ = Frame(client, SSFrame4Place, "Result");
    label2_ = new QLabel(ssFrame4_);
    label2_->setGeometry(pixels(Label2Place));
    label2_->setFont(Font("Arial", false));
    label2_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setAutoFillBackground(true);
    QPalette palette = label2_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label2_->setPalette(palette);

    newVals_ = new QPushButton("New Values.", &client);
    newVals_->setGeometry(pixels(NewValsPlace));
    newVals_->setFont(Font("Arial", false));
    connect(newVals_, &QPushButton::clicked, this,
            [this] { RunEventHandler([&] { NewVals_Click(); }); });
}

void AssessmentMaths::Form_Load() {
    fixSize();
    setCaption(LoadCaption);
    // True while no question is being set; NewQuestion sets it to False only for the duration of
    // setting one.
    IgnoreValueChange = True;
    CurrentForm = this;
    CurrentPicture = Picture1();
    // The choices stay disabled and empty until NewQuestion enables them.
    for (QRadioButton* option : ssOption1_) {
        option->setChecked(false);
        option->setEnabled(false);
        option->setText({});
    }
    ssFrame2_->setEnabled(false);
    newVals_->setEnabled(false);
    Proc_1();
}

void AssessmentMaths::Form_Activate() {
    // CurrentForm and CurrentPicture are shared state, so activation points them back at this
    // window's Picture1.
    OutputStyle = 0;
    CurrentForm = this;
    CurrentPicture = Picture1();
    EditorToolbar();
}

// The designed size is the inside of the window, so that every control shows in full under the
// caption bar; the border is fixed.
void AssessmentMaths::fixSize() {
    // The client is fixed first. Then the layout is applied and the window adjusted, so the
    // window's fixed size is the client plus its frame.
    client()->setFixedSize(TwipsToPixels(WindowWidth), TwipsToPixels(WindowHeight));
    if (QLayout* layout = window()->layout()) {
        layout->activate();
    }
    window()->adjustSize();
    window()->setFixedSize(window()->size());
}

bool AssessmentMaths::Form_QueryUnload() {
    HideToolbar();
    return true;
}

bool AssessmentMaths::Proc_1() {
    show();
    // If the window is not loaded, no question is set, but the call still reports true.
    if (!isLoaded()) {
        return true;
    }
    calcbox_->cls();
    DrawOffsetX = 0;
    CurrentForm = this;
    CurrentPicture = Picture1();
    ClearChoices();
    NewQuestion();
    return true;
}

void AssessmentMaths::ClearChoices() {
    for (QRadioButton* option : ssOption1_) {
        option->setChecked(false);
        option->setText({});
    }
}

void AssessmentMaths::NewQuestion() {
    {
        // The scope ends the setting, restoring the pointer and scale level, before the caption is
        // written.
        const SettingQuestion setting;
        IgnoreValueChange = False;
        newVals_->setEnabled(true);
        newVals_->setFocus();
        questionTitle_.clear();
        DrawOffsetX = 0;
        DrawStretchY = QuestionStretch;
        ClearChoices();
        for (QRadioButton* option : ssOption1_) {
            option->setEnabled(true);
        }
        label2_->clear();
        ssFrame2_->setEnabled(false);
        ssFrame3_->setTitle("Question.");
        // The question box holds the question set now, and none where no question is.
        label1_->clear();
        picture1_->cls();
        picture2_->cls();
        picture2_->setPicture({});

        CurrentPicture = Picture1();
        // A number outside 0 to 28 sets no question and leaves the title empty, so the caption
        // becomes just "Self Assessment Questions ".
        SetQuestion(TopicPage[TopicSlot]);

        // The footnote goes on Calcbox after the generator's working, so Picture2's copy includes
        // it.
        CurrentPicture = Calcbox();
        RESUME_NEXT(printFootnote());
    }
    setCaption(CaptionStart + questionTitle_);
    DrawOffsetX = 0;
    DrawStretchY = QuestionStretch;
    CurrentForm = this;
    CurrentPicture = Picture1();
    // The shared state is restored even when a generator has switched to Calcbox or changed the
    // stretch.
    IgnoreValueChange = True;
}

// The footnote at the foot of the working. The calculations box shows the top of the working
// only, so where the font makes the line too tall for it at its row, it goes up just enough.
void AssessmentMaths::printFootnote() {
    constexpr int FootnoteRow = 195;
    constexpr int FootnoteSize = 7;
    SetTextFont(FootnoteSize, false);
    // The lowest row at which the line still fits inside Picture2, in logical rows. For example, a
    // box 257 pixels high with a 12-pixel line at stretch 1.28 gives (257 − 12) / 1.28 ≈ 191.4, so
    // the footnote goes on row 191 instead of 195.
    const double lowestTop =
        (picture2_->height() - CurrentSurface().textHeight(Footnote)) / DrawStretchY;
    const int row = std::min(FootnoteRow, int(std::floor(lowestTop)));
    PrintTextWidth(15, row, Footnote, 15, FootnoteSize, false);
}

void AssessmentMaths::SetQuestion(std::int32_t number) {
    using Generator = void (AssessmentMaths::*)();
    // The generators by question number, 0 first.
    static constexpr std::array<Generator, QuestionCount> generators = {
        &AssessmentMaths::LowestMultipleQuestion,
        &AssessmentMaths::SquareRootQuestion,
        &AssessmentMaths::PythagorasQuestion,
        &AssessmentMaths::SineAngleQuestion,
        &AssessmentMaths::CosAdjacentQuestion,
        &AssessmentMaths::ParallelogramAreaQuestion,
        &AssessmentMaths::TriangleAreaQuestion,
        &AssessmentMaths::CylinderSurfaceQuestion,
        &AssessmentMaths::sub8,
        &AssessmentMaths::CylinderVolumeQuestion,
        &AssessmentMaths::PyramidVolumeQuestion,
        &AssessmentMaths::PercentageOfQuestion,
        &AssessmentMaths::PercentageChangeQuestion,
        &AssessmentMaths::CompoundInterestQuestion,
        &AssessmentMaths::ProportionalPartsQuestion,
        &AssessmentMaths::FractionProductQuestion,
        &AssessmentMaths::SectorAreaQuestion,
        &AssessmentMaths::DistributiveLawsQuestion,
        &AssessmentMaths::AlgebraAdditionQuestion,
        &AssessmentMaths::AlgebraSubtractionQuestion,
        &AssessmentMaths::AlgebraMultiplicationQuestion,
        &AssessmentMaths::IndexNumbersQuestion,
        &AssessmentMaths::RemovingBracketsQuestion,
        &AssessmentMaths::FactorisingQuestion,
        &AssessmentMaths::LinearEquationQuestion,
        &AssessmentMaths::GradientQuestion,
        &AssessmentMaths::SineCurveQuestion,
        &AssessmentMaths::DegreesRadiansQuestion,
        &AssessmentMaths::StandardDeviationQuestion,
    };
    // Member pointers are called on this window; any other number does nothing.
    if (number >= 0 && number < QuestionCount) {
        (this->*generators[number])();
    }
}

void AssessmentMaths::NewVals_Click() {
    // Picture2 is cleared so that the previous working is not shown with the new question.
    picture2_->setPicture({});
    ClearChoices();
    ssFrame2_->setEnabled(false);
    label2_->clear();
    NewQuestion();
}

void AssessmentMaths::SSOption1_Click(int index) {
    // Exclusivity is kept by hand because the buttons are not auto-exclusive. The clicked choice
    // is checked again even if it already was.
    for (int other = 0; other < int(ssOption1_.size()); ++other) {
        ssOption1_[other]->setChecked(other == index);
    }
    ssFrame2_->setEnabled(true);
    // The copy is the Calcbox image at the moment of the click.
    picture2_->setPicture(calcbox_->image());
    // at() rejects an index or grade outside 0 to 3 instead of reading past the arrays.
    label2_->setText(Verdicts.at(answerGrades_.at(index)));
}

void AssessmentMaths::Draw3dLine(std::int16_t y, std::int32_t colour, std::int16_t width) {
    DrawLine(std::int16_t(10 + width), 30, y, False, 310, 0, colour, "");
}

void AssessmentMaths::BeginWorking() {
    CurrentPicture = Calcbox();
    calcbox_->cls();
}

int AssessmentMaths::PrintStatement(int y, const QString& expression, const QString& result) {
    constexpr int Left = 10;
    constexpr int RowHeight = 25;
    const QString whole = expression + " = " + result;
    // The narrower of Calcbox and Picture2, in Calcbox's logical units, since only that much of
    // the working shows.
    const double shownWidth =
        std::min(calcbox_->width(), picture2_->width()) / calcbox_->pixelsPerUnitX();
    // Whole where its letters end inside, a raised "²" at its end included.
    SetTextFont(8, false);
    // Fits when 10 plus the text's ink end is within the shown width; otherwise the statement
    // takes two rows and the call returns y + 50.
    if (Left + calcbox_->textInkEnd(StripBlanks(whole)) <= shownWidth) {
        PrintPlain(Left, y, whole, White);
        return y + RowHeight;
    }
    PrintPlain(Left, y, expression, White);
    PrintPlain(Left, y + RowHeight, "= " + result, White);
    return y + 2 * RowHeight;
}

AssessmentMaths& RegisterQuizWindow() {
    // The window is created on the first call and kept for the whole run; later calls return the
    // same object.
    static AssessmentMaths* const quiz = new AssessmentMaths;
    return *quiz;
}

} // namespace quorinth
