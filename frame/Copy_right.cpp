/*
 * Builds and runs the timed about box. The constructor sizes the box and wires its timer.
 * createWidgets lays a raised grey panel over the whole box and places six red labels on it, from
 * rectangles given in twips. Form_Load fills in the labels and starts the timer. When the timer
 * fires, Timer1_Timer unloads the box and stops the timer, so each loading shows the box for at
 * most one interval.
 */
#include "frame/Copy_right.h"

#include <QFont>
#include <QPalette>

namespace quorinth {

namespace {

// The box's size in twips; it is converted to pixels only where widgets are placed.
constexpr int BoxWidth = 8295; // twips
constexpr int BoxHeight = 6045;
const QString FontName = QStringLiteral("Comic Sans MS");
const QColor Grey(192, 192, 192);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);

// Converts the rectangle field by field: left, top, width and height each go through
// TwipsToPixels.
QRect pixels(QRect twips) {
    return {TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.width()),
            TwipsToPixels(twips.height())};
}

QFont comicFont(double points, bool bold, bool italic) {
    QFont font(FontName);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Auto-fill makes the widget paint the Window colour itself; without it, a label would show its
// parent's grey instead of its own red.
void colour(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

const QString TermsHeadline =
    QStringLiteral("Free to use, free to share.\nNot to be sold or changed.");

const QString TermsOfUse = QStringLiteral(
    "Single users may install and use this software free of charge. Schools, colleges and "
    "other educational sites may copy it onto their own computers for teaching, provided it "
    "is passed on free of charge and unchanged.");

} // namespace

QString MakerContactLines() {
    return QStringLiteral("dalvoke limited, 1 Placeholder Road, Exampletown, EX0 0XX\n"
                          "Telephone 000 0000 0000     Fax 000 0000 0001\n"
                          "E-mail info@dalvoke.example     Web http://dalvoke.example");
}

Copy_right::Copy_right() : FloatingWindow(QStringLiteral("Copy_right"), QString()) {
    setSize(BoxWidth, BoxHeight);
    timer1_.setInterval(TimerInterval);
    // Each tick goes through RunEventHandler, like the window's other event handlers.
    connect(&timer1_, &QTimer::timeout, this,
            [this] { RunEventHandler([this] { Timer1_Timer(); }); });
}

QLabel* Copy_right::Label(int index) const {
    // Any index outside 0 to 6 gives null, and index 5 is never created, so it stays null.
    return index >= 0 && index < int(labels_.size()) ? loadedControl(labels_[index]) : nullptr;
}

void Copy_right::createWidgets(QWidget& client) {
    client.setFont(comicFont(8.25, true, false));
    colour(client, Grey, Qt::black);

    panel_ = new QLabel(&client);
    panel_->setGeometry(0, 0, TwipsToPixels(BoxWidth), TwipsToPixels(BoxHeight));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(2);
    colour(*panel_, Grey, Qt::black);

    // Labels are created out of index order and each is stored at its own index. Only label 0 gets
    // its text here; Form_Load sets the text of the others.
    addLabel(0, {120, 240, 8055, 1215}, Qt::AlignCenter, 39.75, true, Yellow)
        ->setText(QStringLiteral("'Quorinth'"));
    addLabel(4, {240, 1560, 2655, 255}, Qt::AlignLeft | Qt::AlignVCenter, 8.25, false, White);
    addLabel(3, {240, 1920, 7815, 855}, Qt::AlignCenter, 15.75, false, Cyan);
    addLabel(1, {360, 3000, 7695, 495}, Qt::AlignCenter, 9.75, false, White);
    addLabel(2, {240, 3600, 7815, 1095}, Qt::AlignCenter, 9.75, false, White);
    addLabel(6, {960, 4920, 6375, 975}, Qt::AlignCenter, 8.25, false, White);
}

QLabel* Copy_right::addLabel(int index, QRect twips, Qt::Alignment alignment, double points,
                             bool italic, const QColor& text) {
    auto* label = new QLabel(panel_);
    label->setGeometry(pixels(twips));
    label->setAlignment(alignment);
    // Plain text, so the terms and contact lines are shown exactly as written; word wrap breaks
    // them within the label's width.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(comicFont(points, false, italic));
    colour(*label, Red, text);
    labels_[index] = label;
    return label;
}

void Copy_right::Form_Load() {
    // A box without a title bar or close button, out of the task bar, above the frame.
    window()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    centreOnFrame();
    timer1_.start();
    // Label 1 is deliberately left empty.
    Label(1)->setText(QString());
    Label(4)->setText(QStringLiteral("Published ") + QStringLiteral("05 Jan 07"));
    Label(3)->setText(TermsHeadline);
    Label(6)->setText(MakerContactLines());
    Label(2)->setText(TermsOfUse);
}

void Copy_right::Timer1_Timer() {
    // The timer belongs to the window object rather than to its widgets, so it can still be
    // stopped after the unload.
    unload();
    timer1_.stop();
}

} // namespace quorinth
