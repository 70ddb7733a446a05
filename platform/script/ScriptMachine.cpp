/*
 * Runs compiled code blocks. run pushes a frame, and execute loops over its instructions with
 * operands on stack_ and every frame's locals in the shared locals_ vector, starting at that
 * frame's localBase. Variables, array elements and by-reference parameters are reached through
 * variable, element and referred. References hold indices, or a shared array and a place, rather
 * than pointers, so they stay valid when the vectors grow. Two Integer or Long operands take a
 * whole-number fast path before the general operator functions; backward jumps and calls advance
 * the watch, and string results are reported to the current ScriptMemory.
 */
#include "platform/script/ScriptMachine.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptMemory.h"
#include "platform/script/ScriptSyntax.h"

#include <QSet>
#include <limits>
#include <utility>

namespace quorinth {
namespace {

// A value as a variable keeps it: an array is copied, as the language assigns arrays.
ScriptValue Stored(ScriptValue value) {
    // Only Array needs a new copy: two variables must not share one array's elements after an
    // assignment.
    if (value.type() == ScriptType::Array) {
        return ScriptValue::Array(std::make_shared<ScriptArray>(*value.array()));
    }
    return value;
}

// The general path for every binary operator. Comparisons go through Compare's sign, and the
// logical operators go through Logical. Negate and Not are unary and are handled in execute, so
// they reach the empty result at the end.
ScriptValue Apply(Operator op, const ScriptValue& left, const ScriptValue& right) {
    switch (op) {
    case Operator::Add:
        return Add(left, right);
    case Operator::Subtract:
        return Subtract(left, right);
    case Operator::Multiply:
        return Multiply(left, right);
    case Operator::Divide:
        return Divide(left, right);
    case Operator::IntegerDivide:
        return IntegerDivide(left, right);
    case Operator::Modulo:
        return Modulo(left, right);
    case Operator::Power:
        return Power(left, right);
    case Operator::Concatenate:
        return Concatenate(left, right);
    case Operator::Equal:
        return ScriptValue::Boolean(Compare(left, right) == 0);
    case Operator::NotEqual:
        return ScriptValue::Boolean(Compare(left, right) != 0);
    case Operator::Less:
        return ScriptValue::Boolean(Compare(left, right) < 0);
    case Operator::Greater:
        return ScriptValue::Boolean(Compare(left, right) > 0);
    case Operator::LessEqual:
        return ScriptValue::Boolean(Compare(left, right) <= 0);
    case Operator::GreaterEqual:
        return ScriptValue::Boolean(Compare(left, right) >= 0);
    case Operator::And:
        return Logical(LogicalOperator::And, left, right);
    case Operator::Or:
        return Logical(LogicalOperator::Or, left, right);
    case Operator::Xor:
        return Logical(LogicalOperator::Xor, left, right);
    case Operator::Eqv:
        return Logical(LogicalOperator::Eqv, left, right);
    case Operator::Imp:
        return Logical(LogicalOperator::Imp, left, right);
    case Operator::Negate:
    case Operator::Not:
        break;
    }
    return {};
}

bool IsWhole(const ScriptValue& value) {
    return value.type() == ScriptType::Integer || value.type() == ScriptType::Long;
}

// Makes `left`, an Integer or Long operand, the whole result in place: the narrowest of Integer
// (when both operands were), Long and Double that holds it.
void SetWholeResult(ScriptValue& left, bool integers, std::int64_t result) {
    // The result is made narrowest first. For example, Integer 32767 + Integer 1 gives 32768,
    // which is stored as a Long. Long 2147483647 + 1 gives 2147483648, which no longer fits in 32
    // bits and becomes a Double.
    if (integers && result >= -32768 && result <= 32767) {
        left.setWhole(ScriptType::Integer, std::int32_t(result));
    } else if (result >= std::numeric_limits<std::int32_t>::min() &&
               result <= std::numeric_limits<std::int32_t>::max()) {
        left.setWhole(ScriptType::Long, std::int32_t(result));
    } else {
        left = ScriptValue::Double(double(result));
    }
}

void SetTruth(ScriptValue& left, bool truth) {
    // The language's True is the whole value -1 and its False is 0, both stored with the Boolean
    // type.
    left.setWhole(ScriptType::Boolean, truth ? -1 : 0);
}

// The common case of two Integer or Long operands, worked in whole numbers without the general
// conversions; gives false for every other case, which Apply then works.
bool ApplyToWholes(Operator op, ScriptValue& left, const ScriptValue& right) {
    if (!IsWhole(left) || !IsWhole(right)) {
        return false;
    }
    // The sums, differences and products of two 32-bit values always fit in 64 bits, so
    // SetWholeResult can range-check the exact result.
    const std::int64_t a = left.whole();
    const std::int64_t b = right.whole();
    const bool integers = left.type() == ScriptType::Integer && right.type() == ScriptType::Integer;
    switch (op) {
    case Operator::Add:
        SetWholeResult(left, integers, a + b);
        return true;
    case Operator::Subtract:
        SetWholeResult(left, integers, a - b);
        return true;
    case Operator::Multiply:
        SetWholeResult(left, integers, a * b);
        return true;
    case Operator::Modulo:
        // Division by zero raises DivisionByZero here, before the 32-bit division runs.
        if (b == 0) {
            RaiseScriptError(DivisionByZero);
        }
        // In 32 bits, which divide faster; x Mod -1 is 0 and must not overflow.
        SetWholeResult(left, integers, b == -1 ? 0 : std::int32_t(a) % std::int32_t(b));
        return true;
    case Operator::Equal:
        SetTruth(left, a == b);
        return true;
    case Operator::NotEqual:
        SetTruth(left, a != b);
        return true;
    case Operator::Less:
        SetTruth(left, a < b);
        return true;
    case Operator::Greater:
        SetTruth(left, a > b);
        return true;
    case Operator::LessEqual:
        SetTruth(left, a <= b);
        return true;
    case Operator::GreaterEqual:
        SetTruth(left, a >= b);
        return true;
    // Operators such as Divide, IntegerDivide, Power, Concatenate and the logical ones fall back
    // to Apply.
    default:
        return false;
    }
}

// Replaces the left operand with the result.
void ApplyBinary(Operator op, ScriptValue& left, const ScriptValue& right) {
    // The result lands in left, which execute keeps on the stack, so no new stack slot is needed.
    if (!ApplyToWholes(op, left, right)) {
        left = Apply(op, left, right);
    }
}

// True while a For counter has not passed its limit in the step's direction.
bool Within(const ScriptValue& counter, const ScriptValue& limit, const ScriptValue& step) {
    // A step of zero counts as upward, so the loop runs while the counter is at most the limit.
    // For example, with counter 3, limit 1 and step -1 the loop still runs, since 3 >= 1.
    if (IsWhole(counter) && IsWhole(limit) && IsWhole(step)) {
        return step.whole() >= 0 ? counter.whole() <= limit.whole()
                                 : counter.whole() >= limit.whole();
    }
    const double value = counter.toDouble();
    return step.toDouble() >= 0 ? value <= limit.toDouble() : value >= limit.toDouble();
}

} // namespace

ScriptMachine::ScriptMachine(ScriptScope& scope, BuiltinState& builtins)
    : scope_(scope), builtins_(builtins) {}

ScriptValue ScriptMachine::run(const std::shared_ptr<const CodeBlock>& block) {
    // The three sizes are recorded so run can be re-entered, for example from a host call, while
    // an outer run is active. This run ends when its frame count falls back to bottom, and a
    // failure trims the vectors back to these sizes.
    const std::size_t bottom = frames_.size();
    const std::size_t localBase = locals_.size();
    const std::size_t stackBase = stack_.size();
    frames_.push_back({block.get(), 0, localBase, stackBase, true});
    locals_.resize(localBase + std::size_t(block->localCount));
    try {
        return execute(bottom);
    } catch (const ScriptFailure& failure) {
        ScriptError error = failure.error();
        // A line of 0 means the error has no place yet. The innermost frame's next was already
        // advanced past the failing instruction, so next - 1 names it.
        if (error.Line == 0 && frames_.size() > bottom) {
            const Frame& frame = frames_.back();
            const Instruction& failed = frame.block->code[frame.next - 1];
            error.Line = failed.line;
            error.Column = failed.column;
        }
        unwind(bottom, localBase, stackBase);
        throw ScriptFailure(std::move(error));
    } catch (...) {
        // Other exceptions also unwind, so an outer run never sees this run's frames or values.
        unwind(bottom, localBase, stackBase);
        throw;
    }
}

void ScriptMachine::unwind(std::size_t frames, std::size_t locals, std::size_t stack) {
    frames_.resize(frames);
    locals_.resize(locals);
    stack_.resize(stack);
}

ScriptValue ScriptMachine::pop() {
    ScriptValue value = std::move(stack_.back());
    stack_.pop_back();
    return value;
}

std::span<const ScriptValue> ScriptMachine::top(std::size_t count) const {
    return std::span<const ScriptValue>(stack_).last(count);
}

// Local references hold an absolute index into locals_, global ones an index into scope_.globals.
// Any other kind is taken as an element reference, whose shared array keeps the element alive.
ScriptValue& ScriptMachine::referred(const ScriptValue& reference) {
    switch (reference.type()) {
    case ScriptType::LocalReference:
        return locals_[std::size_t(reference.whole())];
    case ScriptType::GlobalReference:
        return scope_.globals[std::size_t(reference.whole())];
    default:
        return reference.array()->at(std::size_t(reference.whole()));
    }
}

ScriptValue& ScriptMachine::variable(const Instruction& instruction) {
    if (instruction.flag & GlobalFlag) {
        return scope_.globals[std::size_t(instruction.a)];
    }
    // A local that holds a reference is a by-reference parameter, so reading or writing it reaches
    // the caller's storage. Globals are used directly.
    ScriptValue& local = locals_[frames_.back().localBase + std::size_t(instruction.a)];
    return local.isReference() ? referred(local) : local;
}

// The element the subscripts on the stack select; pops them.
ScriptValue& ScriptMachine::element(const Instruction& instruction, std::size_t* place) {
    const ScriptValue& array = variable(instruction);
    if (array.type() != ScriptType::Array) {
        RaiseScriptError(TypeMismatch);
    }
    // The instruction's b counts the subscripts that sit on top of the stack. They are turned into
    // one place before being popped.
    const std::size_t at = array.array()->place(top(std::size_t(instruction.b)));
    stack_.resize(stack_.size() - std::size_t(instruction.b));
    if (place) {
        *place = at;
    }
    return array.array()->at(at);
}

ScriptValue ScriptMachine::execute(std::size_t bottom) {
    for (;;) {
        Frame& frame = frames_.back();
        // next is advanced before dispatch, so jumps simply overwrite it, and run's error handler
        // reads next - 1.
        const Instruction& instruction = frame.block->code[frame.next++];
        switch (instruction.op) {
        case Op::Constant:
            stack_.push_back(frame.block->constants[std::size_t(instruction.a)]);
            break;
        case Op::Load:
            stack_.push_back(variable(instruction));
            break;
        case Op::Store:
            variable(instruction) = Stored(pop());
            break;
        case Op::LoadElement: {
            ScriptValue value = element(instruction);
            stack_.push_back(std::move(value));
            break;
        }
        case Op::StoreElement: {
            // The value was pushed after the subscripts, so it must be popped before element pops
            // them.
            ScriptValue value = Stored(pop());
            element(instruction) = std::move(value);
            break;
        }
        case Op::Refer:
            if (instruction.flag & GlobalFlag) {
                stack_.push_back(
                    ScriptValue::Reference(ScriptType::GlobalReference, instruction.a));
            } else {
                // A by-reference local is forwarded as the reference it already holds. This keeps
                // every reference one step from its target instead of pointing at another
                // reference.
                const std::size_t at = frame.localBase + std::size_t(instruction.a);
                stack_.push_back(
                    locals_[at].isReference()
                        ? locals_[at]
                        : ScriptValue::Reference(ScriptType::LocalReference, std::int32_t(at)));
            }
            break;
        case Op::ReferElement: {
            std::size_t place = 0;
            // element checks the array and works out the place. The array is read again to take
            // its shared pointer, so the reference keeps the array alive even if the variable is
            // reassigned later.
            element(instruction, &place);
            const ScriptValue& array = variable(instruction);
            stack_.push_back(ScriptValue::Reference(ScriptType::ElementReference,
                                                    std::int32_t(place), array.sharedArray()));
            break;
        }
        case Op::Unary:
            stack_.back() = Operator(instruction.a) == Operator::Not ? Not(stack_.back())
                                                                     : Negate(stack_.back());
            break;
        case Op::Binary:
            // The left operand is the second value from the top. It takes the result, and the
            // right operand is dropped.
            ApplyBinary(Operator(instruction.a), stack_[stack_.size() - 2], stack_.back());
            stack_.pop_back();
            break;
        case Op::BinaryConstant:
            ApplyBinary(Operator(instruction.a), stack_.back(),
                        frame.block->constants[std::size_t(instruction.b)]);
            break;
        case Op::Jump:
            jump(std::size_t(instruction.a));
            break;
        case Op::JumpIfFalse:
            if (!pop().toBoolean()) {
                jump(std::size_t(instruction.a));
            }
            break;
        case Op::JumpIfTrue:
            if (pop().toBoolean()) {
                jump(std::size_t(instruction.a));
            }
            break;
        case Op::ForStart:
            forStart(instruction);
            break;
        case Op::ForNext:
            forNext(instruction);
            break;
        case Op::Call:
            call(instruction);
            break;
        case Op::Builtin:
            result(instruction,
                   CallBuiltin(instruction.a, top(std::size_t(instruction.b)), builtins_));
            break;
        case Op::HostCall:
            result(instruction, scope_.members[std::size_t(instruction.a)].operation(
                                    top(std::size_t(instruction.b))));
            break;
        case Op::Dim:
            dim(instruction);
            break;
        case Op::Randomize: {
            std::optional<double> seed;
            if (instruction.b) {
                seed = pop().toDouble();
            }
            builtins_.host->randomize(seed);
            break;
        }
        case Op::Fail:
            RaiseScriptError(instruction.a, instruction.c >= 0
                                                ? frame.block->names[std::size_t(instruction.c)]
                                                : QString());
        case Op::Return: {
            // The frame is copied because pop_back below would leave the reference dangling.
            const Frame done = frame;
            ScriptValue result;
            if (instruction.flag & KeepFlag) {
                result = pop();
            } else if (done.block->isFunction) {
                // When a function ends without a kept value, its result is taken from the first
                // local slot of its frame.
                result = std::move(locals_[done.localBase]);
            }
            locals_.resize(done.localBase);
            // For a called frame, stackBase is where its arguments started, so the caller's stack
            // returns to how it was before the arguments were pushed.
            stack_.resize(done.stackBase);
            frames_.pop_back();
            if (frames_.size() == bottom) {
                return result;
            }
            // keep is false when the call stood as a statement, so nothing is left on the caller's
            // stack.
            if (done.keep) {
                stack_.push_back(std::move(result));
            }
            break;
        }
        }
    }
}

void ScriptMachine::result(const Instruction& instruction, ScriptValue value) {
    stack_.resize(stack_.size() - std::size_t(instruction.b));
    if (!(instruction.flag & KeepFlag)) {
        return;
    }
    stack_.push_back(std::move(value));
    ScriptMemory* memory = ScriptMemory::current();
    if (memory && stack_.back().type() == ScriptType::String) {
        // The string is already on the stack, so it is reported as held. A census that this report
        // triggers therefore counts it once.
        memory->madeHeldText(stack_.back().text().size());
    }
}

void ScriptMachine::step() {
    builtins_.watch.step();
}

qint64 ScriptMachine::heldTextBytes() const {
    // Strings that share data are counted once, keyed by their character pointer. Arrays are
    // walked through their elements with an explicit pending list, so nested arrays add no
    // recursion. Each character counts as 2 bytes.
    QSet<const QChar*> seen;
    qint64 bytes = 0;
    std::vector<const ScriptValue*> pending;
    const auto hold = [&pending](const std::vector<ScriptValue>& values) {
        for (const ScriptValue& value : values) {
            pending.push_back(&value);
        }
    };
    hold(scope_.globals);
    hold(locals_);
    hold(stack_);
    while (!pending.empty()) {
        const ScriptValue& value = *pending.back();
        pending.pop_back();
        if (value.type() == ScriptType::String && !seen.contains(value.text().constData())) {
            seen.insert(value.text().constData());
            bytes += value.text().size() * 2;
        } else if (value.type() == ScriptType::Array) {
            hold(value.array()->elements());
        }
    }
    return bytes;
}

void ScriptMachine::jump(std::size_t target) {
    Frame& frame = frames_.back();
    // Only backward jumps step. Forward jumps cannot repeat code, so they need no check against
    // the time-out.
    if (target < frame.next) {
        step();
    }
    frame.next = target;
}

void ScriptMachine::forStart(const Instruction& instruction) {
    // The compiler pushed start, limit and step in that order, so they come off the stack
    // reversed.
    ScriptValue step = pop();
    ScriptValue limit = pop();
    ScriptValue start = pop();
    // Two hidden locals, at c and c + 1, keep the limit and step for the whole loop, so later
    // changes to the expressions' variables do not affect it.
    const std::size_t limits = frames_.back().localBase + std::size_t(instruction.c);
    start.toDouble();
    locals_[limits] = std::move(limit);
    locals_[limits + 1] = std::move(step);
    const bool runs = Within(start, locals_[limits], locals_[limits + 1]);
    variable(instruction) = std::move(start);
    if (!runs) {
        // When the loop would not run even once, execution continues at b, which skips the body.
        frames_.back().next = std::size_t(instruction.b);
    }
}

void ScriptMachine::forNext(const Instruction& instruction) {
    const std::size_t limits = frames_.back().localBase + std::size_t(instruction.c);
    ScriptValue& counter = variable(instruction);
    // The step is added in place. For example, Integer counter 32767 plus step 1 becomes a Long,
    // so the test then runs against 32768.
    ApplyBinary(Operator::Add, counter, locals_[limits + 1]);
    if (Within(counter, locals_[limits], locals_[limits + 1])) {
        jump(std::size_t(instruction.b));
    }
}

void ScriptMachine::call(const Instruction& instruction) {
    const CodeBlock* callee = scope_.procedures[std::size_t(instruction.a)].get();
    // A procedure slot can be empty when a name was called but never defined. The error then names
    // it through UndefinedCallError.
    if (!callee) {
        const auto [number, named] =
            UndefinedCallError(scope_.procedureNames[std::size_t(instruction.a)]);
        RaiseScriptError(number, named);
    }
    const auto count = std::size_t(instruction.b);
    if (count != callee->byValue.size()) {
        RaiseScriptError(WrongArgumentCount);
    }
    // The depth limit counts every frame on the machine, including frames from outer runs.
    if (frames_.size() >= MaxScriptCallDepth) {
        RaiseScriptError(OutOfStackSpace);
    }
    step();
    const std::size_t localBase = locals_.size();
    // The new frame's locals are allocated before any argument is read, so references taken below
    // into locals_ are not invalidated by this resize.
    locals_.resize(localBase + std::size_t(callee->localCount));
    const std::size_t first = stack_.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        ScriptValue& argument = stack_[first + i];
        // Parameters start at firstParameter() within the frame, which leaves any slots before it,
        // such as a function's result slot, untouched.
        ScriptValue& parameter = locals_[localBase + std::size_t(callee->firstParameter()) + i];
        if (!argument.isReference()) {
            // A plain value is copied in, with arrays duplicated. A reference passed to a ByVal
            // parameter is read and copied. A ByRef parameter keeps the reference itself, so the
            // callee writes to the caller's variable or element.
            parameter = Stored(std::move(argument));
        } else if (callee->byValue[i]) {
            parameter = Stored(referred(argument));
        } else {
            parameter = std::move(argument);
        }
    }
    stack_.resize(first);
    frames_.push_back({callee, 0, localBase, first, (instruction.flag & KeepFlag) != 0});
}

void ScriptMachine::dim(const Instruction& instruction) {
    const std::vector<int>& bounds = frames_.back().block->bounds[std::size_t(instruction.c)];
    ScriptValue& target = variable(instruction);
    // Running the same Dim again over an array with equal bounds keeps the array and its contents.
    if (target.type() == ScriptType::Array && target.array()->upperBounds() == bounds) {
        return;
    }
    double elements = 1;
    for (const int bound : bounds) {
        // Each dimension holds bound + 1 elements, counting from 0. For example, Dim a(9, 9) makes
        // 100 elements. The count is a double so a large product cannot wrap around.
        elements *= double(bound) + 1;
    }
    if (elements > MaxScriptArrayElements) {
        RaiseScriptError(OutOfMemory);
    }
    target = ScriptValue::Array(std::make_shared<ScriptArray>(bounds));
}

} // namespace quorinth
