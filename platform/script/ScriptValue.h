#pragma once

// The values of the script language: Empty, Boolean, Integer (16 bits), Long (32 bits), Double,
// Date, String and fixed arrays. A number is held inline and a string is Qt's shared text, so
// copying a value and working with numbers never allocates.

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quorinth {

class ScriptArray;
class ScriptMemory;

enum class ScriptType : std::uint8_t {
    Empty,
    Boolean,
    Integer,
    Long,
    Double,
    Date,
    String,
    Array,
    // Inside the engine only: a by-reference argument standing for a local slot, a global or an
    // array element.
    LocalReference,
    GlobalReference,
    ElementReference,
};

class ScriptValue {
public:
    ScriptValue() = default;

    static ScriptValue Boolean(bool value);
    static ScriptValue Integer(std::int16_t value);
    static ScriptValue Long(std::int32_t value);
    // A Double; a value beyond the double range (infinite or NaN) raises Overflow.
    static ScriptValue Double(double value);
    // Days since 30 December 1899, the time of day as the fraction.
    static ScriptValue Date(double days);
    static ScriptValue String(QString text);
    static ScriptValue Array(std::shared_ptr<ScriptArray> array);
    // A whole number as the narrowest of Integer, Long and Double that holds it.
    static ScriptValue WholeNumber(double value);
    static ScriptValue Reference(ScriptType kind, std::int32_t index,
                                 std::shared_ptr<ScriptArray> array = {});

    ScriptType type() const { return type_; }
    bool isEmpty() const { return type_ == ScriptType::Empty; }
    bool isReference() const { return type_ >= ScriptType::LocalReference; }

    // The value in arithmetic: Empty 0, a truth value -1 or 0, a string that reads as a number
    // that number; any other string, and an array, raise Type mismatch.
    double toDouble() const;
    // The value joined to a text (&): a number's plain text, Empty "", True or False, a date's
    // short text; an array raises Type mismatch.
    QString toText() const;
    // The value as a condition.
    bool toBoolean() const;

    // Makes a Boolean, Integer or Long value another of these in place, for the engine's whole-
    // number arithmetic (such a value holds no text or array).
    void setWhole(ScriptType type, std::int32_t value) {
        type_ = type;
        whole_ = value;
    }

    // The parts as held, for the engine.
    std::int32_t whole() const { return whole_; }
    double number() const { return number_; }
    const QString& text() const { return text_; }
    ScriptArray* array() const { return array_.get(); }
    const std::shared_ptr<ScriptArray>& sharedArray() const { return array_; }

private:
    ScriptType type_ = ScriptType::Empty;
    std::int32_t whole_ = 0; // Boolean, Integer, Long, reference index
    double number_ = 0;      // Double, Date
    QString text_;
    std::shared_ptr<ScriptArray> array_;
};

// A fixed array of one or more dimensions, each from 0 to its upper bound.
class ScriptArray {
public:
    // Its elements count towards the memory of the engine whose call makes it.
    explicit ScriptArray(std::vector<int> upperBounds);
    ScriptArray(const ScriptArray& other);
    ScriptArray& operator=(const ScriptArray&) = delete;
    ~ScriptArray();

    const std::vector<int>& upperBounds() const { return upperBounds_; }
    // The element's place from its subscripts; Subscript out of range when one lies outside.
    std::size_t place(std::span<const ScriptValue> subscripts) const;
    ScriptValue& at(std::size_t place) { return elements_[place]; }
    const std::vector<ScriptValue>& elements() const { return elements_; }

private:
    void account(std::size_t elements);

    std::vector<int> upperBounds_;
    std::vector<ScriptValue> elements_;
    ScriptMemory* memory_ = nullptr;
};

// The operators of the language.
ScriptValue Add(const ScriptValue& left, const ScriptValue& right);
ScriptValue Subtract(const ScriptValue& left, const ScriptValue& right);
ScriptValue Multiply(const ScriptValue& left, const ScriptValue& right);
ScriptValue Divide(const ScriptValue& left, const ScriptValue& right);
ScriptValue IntegerDivide(const ScriptValue& left, const ScriptValue& right);
ScriptValue Modulo(const ScriptValue& left, const ScriptValue& right);
ScriptValue Power(const ScriptValue& left, const ScriptValue& right);
ScriptValue Negate(const ScriptValue& value);
ScriptValue Concatenate(const ScriptValue& left, const ScriptValue& right);
// -1, 0 or 1: numbers by value, strings by character code, a string against a number by value
// when it reads as one and otherwise above it.
int Compare(const ScriptValue& left, const ScriptValue& right);
ScriptValue Not(const ScriptValue& value);
enum class LogicalOperator { And, Or, Xor, Eqv, Imp };
ScriptValue Logical(LogicalOperator op, const ScriptValue& left, const ScriptValue& right);

// A number rounded half to even into 32 bits; Overflow when it does not fit.
std::int32_t ToLong(const ScriptValue& value);
// The short text of a date value: the date, the time or both, as the system writes them.
QString DateText(double days);

} // namespace quorinth
