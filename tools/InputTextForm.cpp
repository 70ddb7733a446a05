/*
 * Builds and runs the floating "Program line entry." dialog, whose on-screen keys append fixed
 * texts to a single input line. The key tables below feed createWidgets: RowKeys lays keys out at
 * a fixed pitch, and PlacedKeys positions the rest one by one. Every key click goes through
 * RunEventHandler to Digits_Click, which rebuilds the line and caps it at MaxLineLength. OK passes
 * a non-empty line to the handOver callback before unloading. Cancel, or deactivation by another
 * of the program's windows, unloads without passing anything on.
 */
#include "tools/InputTextForm.h"

#include "toolkit/FormHost.h"
#include "tools/ProgrammingTexts.h"

#include <QApplication>
#include <QEvent>

namespace quorinth {

namespace {

constexpr int DialogWidth = 6870;
constexpr int DialogHeight = 4605;
constexpr int DialogLeft = 8490;
constexpr int DialogTop = 4380;
// Sizes and positions are in twips, converted by TwipsRect; RowTops gives the top of each of the
// three key rows.
constexpr int KeySize = 255;
constexpr int KeyPitch = 360;
constexpr int KeyRowLeft = 120;
constexpr std::array<int, 3> RowTops{960, 1320, 1680};

struct Key {
    const char* caption; // as stored: "&&" shows as "&"
    const char* adds;    // what a click adds to the line
};

// The keys by index.
constexpr std::array<Key, InputTextForm::KeyCount> Keys{{
    {"0", "0"},     {"1", "1"},   {"2", "2"},   {"3", "3"},   {"4", "4"},     {"5", "5"},
    {"6", "6"},     {"7", "7"},   {"8", "8"},   {"9", "9"},   {"A", "A"},     {"B", "B"},
    {"C", "C"},     {"D", "D"},   {"E", "E"},   {"F", "F"},   {".", "."},     {"-", "-"},
    {"Delete", ""}, {"G", "G"},   {"H", "H"},   {"I", "I"},   {"J", "J"},     {"K", "K"},
    {"L", "L"},     {"M", "M"},   {"N", "N"},   {"O", "O"},   {"P", "P"},     {"Q", "Q"},
    {"R", "R"},     {"S", "S"},   {"T", "T"},   {"U", "U"},   {"V", "V"},     {"W", "W"},
    {"X", "X"},     {"Y", "Y"},   {"Z", "Z"},   {",", ", "},  {"Space", " "}, {">", ">"},
    {"<", "<"},     {"(", "("},   {"=", " = "}, {"+", " + "}, {"&&", " && "}, {"*", " * "},
    {"/", " / "},   {"\"", "\""}, {")", ")"},
}};

// Only key and row are required; width defaults to a square key, and onDialog puts the key on the
// client area rather than inside the group box.
struct KeyPlace {
    int key;
    int row;
    int left; // twips; from the dialog's edge for the keys on the dialog itself
    int width = KeySize;
    bool onDialog = false;
};

// The keys that do not simply follow each other at the row's pitch.
constexpr std::array<KeyPlace, 10> PlacedKeys{{
    {49, 0, 5640, KeySize, true},
    {44, 0, 5880},
    {48, 0, 6240},
    {18, 1, 5520, 615},
    {46, 1, 6360, KeySize, true},
    {40, 2, 4080, 975},
    {45, 2, 5160},
    {47, 2, 5520},
    {43, 2, 5880},
    {50, 2, 6240},
}};

// The keys that stand at the row's pitch from its left, in order.
const std::array<std::vector<int>, 3> RowKeys{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 39, 41, 42},
    {10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27},
    {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38},
}};

QPushButton* makeKey(QWidget& parent, int key, const QRect& place) {
    auto* button = new QPushButton(QString::fromLatin1(Keys[std::size_t(key)].caption), &parent);
    button->setGeometry(place);
    // With no focus policy, a click leaves keyboard focus in the line edit, so typing continues
    // where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

InputTextForm::InputTextForm(std::function<void(const QString&)> handOver)
    : Form(QStringLiteral("InputTextForm"), QStringLiteral("Program line entry."),
           FormKind::FloatingTool),
      handOver_(std::move(handOver)) {
    setSize(DialogWidth, DialogHeight);
    move(DialogLeft, DialogTop);
}

QPushButton* InputTextForm::Digits(int key) const {
    return key >= 0 && key < KeyCount ? loadedControl(digits_[std::size_t(key)]) : nullptr;
}

void InputTextForm::createWidgets(QWidget& client) {
    client.setFont(ArialFont(8.25));
    box_ = new QGroupBox(&client);
    box_->setObjectName(QStringLiteral("Input_Value_Box"));
    box_->setGeometry(TwipsRect(120, 0, 6615, 4455));
    message_ = new QLabel(box_);
    message_->setGeometry(TwipsRect(240, 360, 5895, 495));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);

    // Stores each button in digits_ at its key index, so Digits(key) and Digits_Click(key) refer
    // to the same entry in Keys.
    const auto placeKey = [&](int key, int row, int left, int width, bool onDialog) {
        QWidget& parent = onDialog ? client : *box_;
        digits_[std::size_t(key)] =
            makeKey(parent, key, TwipsRect(left, RowTops[std::size_t(row)], width, KeySize));
        connect(digits_[std::size_t(key)], &QPushButton::clicked, this,
                [this, key] { RunEventHandler([this, key] { Digits_Click(key); }); });
    };
    for (std::size_t row = 0; row < RowKeys.size(); ++row) {
        for (std::size_t position = 0; position < RowKeys[row].size(); ++position) {
            // Position p in a row starts at 120 + 360·p; for example, key 3 in row 0 sits at left
            // 1200.
            placeKey(RowKeys[row][position], int(row), KeyRowLeft + KeyPitch * int(position),
                     KeySize, false);
        }
    }
    // These keys break the row pattern: Delete is 615 wide, Space is 975 wide, and keys 49 and 46
    // sit on the client rather than the box.
    for (const KeyPlace& place : PlacedKeys) {
        placeKey(place.key, place.row, place.left, place.width, place.onDialog);
    }

    inputValue_ = new QLineEdit(box_);
    inputValue_->setObjectName(QStringLiteral("InputValue"));
    inputValue_->setGeometry(TwipsRect(120, 2040, 5175, 375));
    inputValue_->setMaxLength(MaxLineLength);
    inputValue_->setFont(ArialFont(9, true));
    inputValue_->setPalette(QPalette(Qt::black, Qt::white));
    inputValue_->setCursor(Qt::IBeamCursor);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), box_);
    cancel_->setGeometry(TwipsRect(120, 2520, 855, 375));
    cancel_->setFont(ArialFont(9));
    connect(cancel_, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { Cancel_Click(); }); });
    ok_ = new QPushButton(QStringLiteral("OK"), box_);
    ok_->setGeometry(TwipsRect(1200, 2520, 1935, 375));
    ok_->setFont(ArialFont(9));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { RunEventHandler([this] { OK_Click(); }); });
    check1_ = new QCheckBox(QStringLiteral("Lower Case"), box_);
    check1_->setGeometry(TwipsRect(3840, 2520, 1335, 255));
    check1_->setLayoutDirection(Qt::RightToLeft); // the box at the right of the caption
    label1_ = new QLabel(box_);
    label1_->setGeometry(TwipsRect(120, 3240, 5295, 975));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
}

void InputTextForm::Form_Load() {
    inputValue_->clear();
}

void InputTextForm::Form_Activate() {
    bringToFront();
}

void InputTextForm::open() {
    // Unloading first makes every open start from freshly built controls, even if the dialog was
    // already showing.
    unload();
    show();
    inputValue_->clear();
    inputValue_->setFocus();
}

void InputTextForm::Digits_Click(int key) {
    QString line = inputValue_->text();
    QString text;
    // Chopping an empty line does nothing; Delete adds no text, so only the removal takes effect.
    if (key == DeleteKey) {
        line.chop(1);
    } else if (key >= 0 && key < KeyCount) {
        // An index outside 0 to KeyCount − 1 adds nothing, and the line is only re-truncated.
        text = QString::fromLatin1(Keys[std::size_t(key)].adds);
    }
    // Lower Case acts on the key's added text, so for example "A" becomes "a" and " && " stays as
    // it is.
    if (check1_->isChecked()) {
        text = text.toLower();
    }
    // Truncating after the append keeps the line at no more than 1000 characters, so keys pressed
    // at the limit are dropped.
    inputValue_->setText((line + ShownCaption(text)).left(MaxLineLength));
}

void InputTextForm::OK_Click() {
    const QString line = inputValue_->text();
    // An empty line is not handed over; OK then behaves the same as Cancel.
    if (!line.isEmpty()) {
        SetMousePointer(MousePointer::Hourglass);
        handOver_(line);
    }
    // Resets the pointer after handOver returns, which also clears the hourglass set above.
    SetMousePointer(MousePointer::Default);
    close();
}

void InputTextForm::Cancel_Click() {
    SetMousePointer(MousePointer::Default);
    close();
}

void InputTextForm::close() {
    unload();
}

// Another window of the program becoming active closes the dialog, dropping its line; a message
// box and a switch to another program leave it open.
bool InputTextForm::eventFilter(QObject* watched, QEvent* event) {
    // Closes only when the dialog's own window loses activation to another window of this
    // application that is not modal; activeWindow is null when another program takes over.
    if (event->type() == QEvent::WindowDeactivate && isLoaded() && watched == window() &&
        QApplication::activeWindow() && !QApplication::activeModalWidget()) {
        // Closing runs through RunEventHandler like the other handlers instead of unloading
        // directly inside the filter.
        RunEventHandler([this] { close(); });
    }
    return Form::eventFilter(watched, event);
}

} // namespace quorinth
