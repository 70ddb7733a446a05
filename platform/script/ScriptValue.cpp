/*
 * Builds script values, converts them to numbers, text and truth values, and implements the
 * arithmetic, comparison and bitwise operators. Most numeric operators turn each operand into an
 * Operand, a kind and a double, via AsOperand. They compute in double, and OfKind then picks the
 * result's type, widening a whole result that overflows its kind. Arrays store their elements flat
 * and report their size to the ScriptMemory current when they are made, then withdraw it from that
 * same one when destroyed.
 */
#include "platform/script/ScriptValue.h"

#include "platform/core/Numeric.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptMemory.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <limits>
#include <utility>

namespace quorinth {
namespace {

// How arithmetic holds an operand: its value and the narrowest kind that the result keeps.
enum class Kind { Integer, Long, Double, Date };

struct Operand {
    Kind kind;
    double value;
};

// Empty counts as Integer 0 and Boolean as Integer 0 or -1. Numeric text becomes a Double, so "2"
// + 3 is the Double 5. Text that does not parse, and any other type, raises TypeMismatch.
Operand AsOperand(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Empty:
        return {Kind::Integer, 0};
    case ScriptType::Boolean:
    case ScriptType::Integer:
        return {Kind::Integer, double(value.whole())};
    case ScriptType::Long:
        return {Kind::Long, double(value.whole())};
    case ScriptType::Double:
        return {Kind::Double, value.number()};
    case ScriptType::Date:
        return {Kind::Date, value.number()};
    case ScriptType::String: {
        const auto number = TextAsNumber(value.text());
        if (!number) {
            RaiseScriptError(TypeMismatch);
        }
        return {Kind::Double, *number};
    }
    default:
        RaiseScriptError(TypeMismatch);
    }
}

// Both ends are inclusive.
bool Fits(double value, double low, double high) {
    return value >= low && value <= high;
}

// The result in the kind of its operands, widened when a whole result does not fit.
ScriptValue OfKind(Kind kind, double result) {
    switch (kind) {
    case Kind::Integer:
        if (Fits(result, -32768, 32767)) {
            return ScriptValue::Integer(std::int16_t(result));
        }
        // An Integer result that does not fit tries Long next, then Double; for example 200 * 200
        // = 40000 leaves Integer and becomes a Long.
        [[fallthrough]];
    case Kind::Long:
        if (Fits(result, std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max())) {
            return ScriptValue::Long(std::int32_t(result));
        }
        return ScriptValue::Double(result);
    case Kind::Double:
        return ScriptValue::Double(result);
    // Date does not check finiteness itself, unlike Double, so the check is made here.
    case Kind::Date:
        if (!std::isfinite(result)) {
            RaiseScriptError(Overflow);
        }
        return ScriptValue::Date(result);
    }
    return {};
}

// Relies on the enum order Integer < Long < Double < Date, so any Date operand makes a Date
// result.
Kind Wider(Kind a, Kind b) {
    return std::max(a, b);
}

// Whole-number operands of \, Mod and the logical operators: Integer when both are, else Long.
Kind WholeKind(const ScriptValue& left, const ScriptValue& right) {
    const auto narrow = [](const ScriptValue& v) {
        return v.type() == ScriptType::Empty || v.type() == ScriptType::Boolean ||
               v.type() == ScriptType::Integer;
    };
    return narrow(left) && narrow(right) ? Kind::Integer : Kind::Long;
}

int Sign(double difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

bool IsText(const ScriptValue& value) {
    return value.type() == ScriptType::String;
}

void RejectArray(const ScriptValue& value) {
    if (value.type() == ScriptType::Array) {
        RaiseScriptError(TypeMismatch);
    }
}

} // namespace

ScriptValue ScriptValue::Boolean(bool value) {
    ScriptValue v;
    v.type_ = ScriptType::Boolean;
    // True is stored as -1, all bits set, so the bitwise Not, And and Or below also work as
    // logical operators on it.
    v.whole_ = value ? -1 : 0;
    return v;
}

ScriptValue ScriptValue::Integer(std::int16_t value) {
    ScriptValue v;
    v.type_ = ScriptType::Integer;
    v.whole_ = value;
    return v;
}

ScriptValue ScriptValue::Long(std::int32_t value) {
    ScriptValue v;
    v.type_ = ScriptType::Long;
    v.whole_ = value;
    return v;
}

ScriptValue ScriptValue::Double(double value) {
    if (!std::isfinite(value)) {
        RaiseScriptError(Overflow);
    }
    ScriptValue v;
    v.type_ = ScriptType::Double;
    v.number_ = value;
    return v;
}

ScriptValue ScriptValue::Date(double days) {
    ScriptValue v;
    v.type_ = ScriptType::Date;
    v.number_ = days;
    return v;
}

ScriptValue ScriptValue::String(QString text) {
    ScriptValue v;
    v.type_ = ScriptType::String;
    v.text_ = std::move(text);
    return v;
}

ScriptValue ScriptValue::Array(std::shared_ptr<ScriptArray> array) {
    ScriptValue v;
    v.type_ = ScriptType::Array;
    v.array_ = std::move(array);
    return v;
}

ScriptValue ScriptValue::WholeNumber(double value) {
    return OfKind(Kind::Integer, value);
}

// Keeps the element index in the whole-number field and the array alongside it, under whatever
// type the caller passes.
ScriptValue ScriptValue::Reference(ScriptType kind, std::int32_t index,
                                   std::shared_ptr<ScriptArray> array) {
    ScriptValue v;
    v.type_ = kind;
    v.whole_ = index;
    v.array_ = std::move(array);
    return v;
}

double ScriptValue::toDouble() const {
    return AsOperand(*this).value;
}

QString ScriptValue::toText() const {
    switch (type_) {
    case ScriptType::Empty:
        return {};
    case ScriptType::Boolean:
        return whole_ ? QStringLiteral("True") : QStringLiteral("False");
    case ScriptType::Integer:
    case ScriptType::Long:
        return QString::number(whole_);
    case ScriptType::Double:
        return ShortText(number_);
    case ScriptType::Date:
        return DateText(number_);
    case ScriptType::String:
        return text_;
    default:
        RaiseScriptError(TypeMismatch);
    }
}

bool ScriptValue::toBoolean() const {
    if (type_ == ScriptType::String) {
        if (text_.compare(u"true", Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (text_.compare(u"false", Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return toDouble() != 0;
}

ScriptArray::ScriptArray(std::vector<int> upperBounds) : upperBounds_(std::move(upperBounds)) {
    // Each dimension holds bound + 1 elements from subscript 0, so bounds {2, 3} give 3 * 4 = 12
    // elements.
    std::size_t count = 1;
    for (const int bound : upperBounds_) {
        count *= std::size_t(bound) + 1;
    }
    account(count);
    elements_.resize(count);
}

ScriptArray::ScriptArray(const ScriptArray& other) : upperBounds_(other.upperBounds_) {
    account(other.elements_.size());
    elements_ = other.elements_;
}

// memory_ is the ScriptMemory recorded at construction, so the size goes back to the one it was
// added to, even if a different one is current now.
ScriptArray::~ScriptArray() {
    if (memory_) {
        memory_->removeArray(qint64(elements_.size() * sizeof(ScriptValue)));
    }
}

void ScriptArray::account(std::size_t elements) {
    memory_ = ScriptMemory::current();
    if (memory_) {
        memory_->addArray(qint64(elements * sizeof(ScriptValue)));
    }
}

// Row-major order with each subscript rounded half-even: with bounds {2, 3}, subscripts (1, 2)
// give 1 * 4 + 2 = 6. A wrong subscript count or any subscript outside 0..bound raises
// SubscriptOutOfRange.
std::size_t ScriptArray::place(std::span<const ScriptValue> subscripts) const {
    if (subscripts.size() != upperBounds_.size()) {
        RaiseScriptError(SubscriptOutOfRange);
    }
    std::size_t place = 0;
    for (std::size_t i = 0; i < subscripts.size(); ++i) {
        const std::int32_t subscript = ToLong(subscripts[i]);
        if (subscript < 0 || subscript > upperBounds_[i]) {
            RaiseScriptError(SubscriptOutOfRange);
        }
        place = place * (std::size_t(upperBounds_[i]) + 1) + std::size_t(subscript);
    }
    return place;
}

ScriptValue Add(const ScriptValue& left, const ScriptValue& right) {
    // Text plus text, or text plus Empty, joins them, so "1" + "2" is "12"; text with any number
    // adds numerically instead.
    if (IsText(left) && (IsText(right) || right.isEmpty())) {
        return ScriptValue::String(JoinedText(left.text(), right.text()));
    }
    if (left.isEmpty() && IsText(right)) {
        return right;
    }
    const Operand a = AsOperand(left);
    const Operand b = AsOperand(right);
    return OfKind(Wider(a.kind, b.kind), a.value + b.value);
}

ScriptValue Subtract(const ScriptValue& left, const ScriptValue& right) {
    const Operand a = AsOperand(left);
    const Operand b = AsOperand(right);
    // Two dates subtract to a Double count of days, while a date minus a number stays a Date.
    const Kind kind =
        a.kind == Kind::Date && b.kind == Kind::Date ? Kind::Double : Wider(a.kind, b.kind);
    return OfKind(kind, a.value - b.value);
}

ScriptValue Multiply(const ScriptValue& left, const ScriptValue& right) {
    const Operand a = AsOperand(left);
    const Operand b = AsOperand(right);
    // Capped at Double so that multiplying a Date gives a plain number, not a Date.
    return OfKind(std::min(Wider(a.kind, b.kind), Kind::Double), a.value * b.value);
}

ScriptValue Divide(const ScriptValue& left, const ScriptValue& right) {
    const double a = left.toDouble();
    const double b = right.toDouble();
    // 0 / 0 raises Overflow, and any other number divided by zero raises DivisionByZero.
    if (b == 0) {
        RaiseScriptError(a == 0 ? Overflow : DivisionByZero);
    }
    return ScriptValue::Double(a / b);
}

ScriptValue IntegerDivide(const ScriptValue& left, const ScriptValue& right) {
    const std::int64_t a = ToLong(left);
    const std::int64_t b = ToLong(right);
    if (b == 0) {
        RaiseScriptError(DivisionByZero);
    }
    return OfKind(WholeKind(left, right), double(a / b));
}

ScriptValue Modulo(const ScriptValue& left, const ScriptValue& right) {
    const std::int64_t a = ToLong(left);
    const std::int64_t b = ToLong(right);
    if (b == 0) {
        RaiseScriptError(DivisionByZero);
    }
    // The remainder takes the left operand's sign: -7 Mod 2 is -1.
    return OfKind(WholeKind(left, right), double(a % b));
}

ScriptValue Power(const ScriptValue& left, const ScriptValue& right) {
    const double base = left.toDouble();
    const double exponent = right.toDouble();
    // A negative base needs a whole exponent. Infinite results, such as 0 ^ -1, raise Overflow
    // inside ScriptValue::Double.
    if (base < 0 && !IsWholeNumber(exponent)) {
        RaiseScriptError(InvalidProcedureCall);
    }
    return ScriptValue::Double(std::pow(base, exponent));
}

ScriptValue Negate(const ScriptValue& value) {
    const Operand a = AsOperand(value);
    // The kind is kept, so the Integer -32768 negates to 32768 and widens to a Long.
    return OfKind(a.kind, -a.value);
}

ScriptValue Concatenate(const ScriptValue& left, const ScriptValue& right) {
    return ScriptValue::String(JoinedText(left.toText(), right.toText()));
}

int Compare(const ScriptValue& left, const ScriptValue& right) {
    RejectArray(left);
    RejectArray(right);
    // Two texts compare case-sensitively by UTF-16 code units; the result is always -1, 0 or 1.
    if (IsText(left) && IsText(right)) {
        return Sign(QString::compare(left.text(), right.text(), Qt::CaseSensitive));
    }
    if (IsText(left) || IsText(right)) {
        const ScriptValue& text = IsText(left) ? left : right;
        const ScriptValue& other = IsText(left) ? right : left;
        const int textFirst = IsText(left) ? 1 : -1;
        // Text against Empty compares with the empty text, so any non-empty text is greater.
        if (other.isEmpty()) {
            return textFirst * Sign(QString::compare(text.text(), QString()));
        }
        const auto number = TextAsNumber(text.text());
        // Text that is not a number ranks above any non-text value: ("abc", 5) gives 1 and (5,
        // "abc") gives -1.
        if (!number) {
            return textFirst;
        }
        return textFirst * Sign(*number - other.toDouble());
    }
    // Empty counts as 0 here.
    return Sign(left.toDouble() - right.toDouble());
}

ScriptValue Not(const ScriptValue& value) {
    if (value.type() == ScriptType::Boolean) {
        return ScriptValue::Boolean(!value.whole());
    }
    // Not 5 gives ~5 = -6, typed Integer or Long by WholeKind.
    return OfKind(WholeKind(value, value), double(~ToLong(value)));
}

ScriptValue Logical(LogicalOperator op, const ScriptValue& left, const ScriptValue& right) {
    const std::int32_t a = ToLong(left);
    const std::int32_t b = ToLong(right);
    std::int32_t result = 0;
    switch (op) {
    case LogicalOperator::And:
        result = a & b;
        break;
    case LogicalOperator::Or:
        result = a | b;
        break;
    case LogicalOperator::Xor:
        result = a ^ b;
        break;
    case LogicalOperator::Eqv:
        result = ~(a ^ b);
        break;
    case LogicalOperator::Imp:
        result = ~a | b;
        break;
    }
    // The result is Boolean only when both sides are. True And 3 is -1 & 3 = 3, an Integer.
    if (left.type() == ScriptType::Boolean && right.type() == ScriptType::Boolean) {
        return ScriptValue::Boolean(result != 0);
    }
    return OfKind(WholeKind(left, right), double(result));
}

std::int32_t ToLong(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Empty:
    case ScriptType::Boolean:
    case ScriptType::Integer:
    case ScriptType::Long:
        return value.whole();
    default:
        break;
    }
    // Non-whole values round half-even, so 2.5 becomes 2 and 3.5 becomes 4; anything outside the
    // 32-bit range raises Overflow.
    const double rounded = RoundHalfEven(value.toDouble());
    if (!Fits(rounded, std::numeric_limits<std::int32_t>::min(),
              std::numeric_limits<std::int32_t>::max())) {
        RaiseScriptError(Overflow);
    }
    return std::int32_t(rounded);
}

QString DateText(double days) {
    // Day 0 is 30 December 1899, and whole days count from it.
    const QDate origin(1899, 12, 30);
    const double wholeDays = std::floor(days);
    const QDate date = origin.addDays(qint64(wholeDays));
    // The fraction of a day becomes seconds. floor keeps the fraction positive, so -0.25 is 29
    // December at 18:00. The modulo makes a fraction that rounds to 86400 seconds show as
    // midnight.
    const QTime time = QTime(0, 0).addSecs(int(std::lround((days - wholeDays) * 86400)) % 86400);
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Seconds are added after the minutes when the locale's short time format lacks them.
    if (!timeFormat.contains(u's')) {
        timeFormat.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    }
    const QString dateText = locale.toString(date, QLocale::ShortFormat);
    const QString timeText = locale.toString(time, timeFormat);
    // A time of exactly midnight shows only the date, even on day 0. Other times on day 0 show
    // only the time.
    if (time == QTime(0, 0)) {
        return dateText;
    }
    return wholeDays == 0 ? timeText : dateText + u' ' + timeText;
}

} // namespace quorinth
