/*
 * Turns parsed syntax (a lone expression, a statement list or a whole program) into CodeBlocks of
 * stack-machine instructions, resolving each name against the current procedure's locals, then the
 * shared ScriptScope's globals, procedures, host members and built-ins. One Compiler serves one
 * entry call: begin() opens a fresh block, put() appends instructions stamped with the current
 * place_, and forward jumps are emitted with a zero target and patched once their destination is
 * known. For a program, procedure names and top-level globals are registered in the scope before
 * any procedure body is compiled, and the top-level code is compiled last. Reading an unknown name
 * compiles to a Fail instruction, except in Program mode, where it becomes an implicit variable or
 * a procedure.
 */
#include "platform/script/ScriptCompiler.h"

#include "platform/script/ScriptBuiltins.h"
#include "platform/script/ScriptError.h"

#include <QSet>
#include <QVarLengthArray>

namespace quorinth {
namespace {

// Program lets unknown names become implicit variables or procedures; in the other two modes
// reading an unknown name compiles to a Fail.
enum class Mode { Program, Statements, Expression };

// Listed in the order resolve tries them after locals; Undefined means no kind matched.
enum class NameKind { Local, Global, Procedure, Builtin, Member, Undefined };

// slot is a local or global index, procedure slot, built-in number or member index by kind; -1 for
// Undefined.
struct Resolved {
    NameKind kind;
    int slot;
};

// Holds per-compilation state (the open block, current procedure, its locals and open loops), so
// each public entry builds a new one.
class Compiler {
public:
    Compiler(ScriptScope& scope, Mode mode) : scope_(scope), mode_(mode) {}

    // A null expression compiles to an empty ScriptValue constant, so the block still leaves one
    // result.
    std::shared_ptr<CodeBlock> expressionBlock(const Expression* expression) {
        begin();
        if (expression) {
            compile(*expression);
        } else {
            put(Op::Constant, constant(ScriptValue()));
        }
        // KeepFlag tells the runtime the top of the stack is the block's result.
        put(Op::Return).flag = KeepFlag;
        // Moving out leaves code_ empty; begin() must run before anything else is put.
        return std::move(code_);
    }

    std::shared_ptr<CodeBlock> statementBlock(const Block& statements) {
        begin();
        compile(statements);
        put(Op::Return);
        return std::move(code_);
    }

    // Three passes in order: register every procedure name, gather the top-level globals, compile
    // the bodies, then compile the top level, so calls and globals defined later in the text still
    // resolve.
    CompiledProgram program(const ProgramSyntax& program) {
        CompiledProgram compiled;
        for (const ProcedureSyntax& procedure : program.procedures) {
            // Names declared in this text resolve as procedures through procedureSlots, ahead of
            // scope_.findProcedure.
            textProcedures_.insert(procedure.name);
            scope_.procedureSlot(procedure.name, procedure.spelling);
            compiled.procedureNames.append(procedure.spelling);
        }
        // Runs after the procedure names are known, so an assignment to a procedure's name is not
        // taken as a new global.
        declareGlobals(program.statements);
        for (const ProcedureSyntax& procedure : program.procedures) {
            compiled.procedures.emplace_back(
                scope_.procedureSlot(procedure.name, procedure.spelling),
                procedureBlock(procedure));
        }
        compiled.topLevel = statementBlock(program.statements);
        return compiled;
    }

private:
    void begin() {
        code_ = std::make_shared<CodeBlock>();
        place_ = {};
    }

    // c starts at -1 (no bound or name). The returned reference lives only until the next
    // push_back, which may move the vector.
    Instruction& put(Op op, std::int32_t a = 0, std::int32_t b = 0) {
        code_->code.push_back({op, 0, a, b, -1, place_.line, place_.column});
        return code_->code.back();
    }
    std::int32_t here() const { return std::int32_t(code_->code.size()); }
    // Points the jump at the next instruction to be emitted.
    void patch(std::int32_t at) { code_->code[at].a = here(); }
    void patchAll(const std::vector<std::int32_t>& jumps) {
        for (const std::int32_t jump : jumps) {
            patch(jump);
        }
    }

    // Constants are not shared: each call appends a new entry, even for equal values.
    std::int32_t constant(ScriptValue value) {
        code_->constants.push_back(std::move(value));
        return std::int32_t(code_->constants.size()) - 1;
    }

    // Without a name, c stays -1 and the runtime names nothing.
    void fail(int number, const QString& name = {}) {
        Instruction& instruction = put(Op::Fail, number);
        if (!name.isEmpty()) {
            code_->names.push_back(name);
            instruction.c = std::int32_t(code_->names.size()) - 1;
        }
    }

    void failUndefinedCall(const QString& name) {
        const auto [number, named] = UndefinedCallError(name);
        fail(number, named);
    }

    // A new local slot; in a top-level block it grows that block's locals too.
    std::int32_t temporary() { return code_->localCount++; }

    // --- Names

    Resolved resolve(const QString& name, bool bracketed) const {
        // Inside a function, its own name used without parentheses means the result in local 0;
        // with parentheses it falls through and can resolve as a call to itself.
        if (procedure_) {
            const auto local = locals_.constFind(name);
            if (local != locals_.cend()) {
                return {NameKind::Local, *local};
            }
            if (!bracketed && procedure_->isFunction && name == procedure_->name) {
                return {NameKind::Local, 0};
            }
        }
        if (const int global = scope_.findGlobal(name); global >= 0) {
            return {NameKind::Global, global};
        }
        if (textProcedures_.contains(name)) {
            return {NameKind::Procedure, scope_.procedureSlots.value(name)};
        }
        if (const int procedure = scope_.findProcedure(name); procedure >= 0) {
            return {NameKind::Procedure, procedure};
        }
        if (const int member = scope_.globalMembers.value(name, -1); member >= 0) {
            return {NameKind::Member, member};
        }
        if (const int builtin = FindBuiltin(name); builtin >= 0) {
            return {NameKind::Builtin, builtin};
        }
        return {NameKind::Undefined, -1};
    }

    // A name a program uses before any assignment: a local of its procedure, else a global.
    Resolved implicitVariable(const QString& name) {
        // In a procedure the new local takes the next slot after those already handed out; at top
        // level it is a global added to the shared scope.
        if (procedure_) {
            const int slot = temporary();
            locals_.insert(name, slot);
            return {NameKind::Local, slot};
        }
        return {NameKind::Global, scope_.addGlobal(name)};
    }

    static bool isVariable(const Resolved& resolved) {
        return resolved.kind == NameKind::Local || resolved.kind == NameKind::Global;
    }

    Instruction& putVariable(Op op, const Resolved& variable, std::int32_t subscripts = 0) {
        Instruction& instruction = put(op, variable.slot, subscripts);
        // The runtime reads GlobalFlag to pick the global table over the procedure's locals.
        instruction.flag = variable.kind == NameKind::Global ? GlobalFlag : 0;
        return instruction;
    }

    // The variable an assignment writes, made when the name is new.
    std::optional<Resolved> assignable(const Expression& target) {
        // Only globals carry the constant mark here. A name that resolves to a procedure, member
        // or built-in is replaced by a new variable of that name, which from then on resolves
        // first.
        Resolved resolved = resolve(target.name, false);
        if (resolved.kind == NameKind::Global && scope_.constant[resolved.slot]) {
            fail(IllegalAssignment, target.spelling);
            return std::nullopt;
        }
        if (!isVariable(resolved)) {
            resolved = implicitVariable(target.name);
        }
        return resolved;
    }

    // --- Expressions

    void compile(const Expression& expression) {
        // Each instruction carries the position of the expression that produced it.
        place_ = expression.place;
        switch (expression.kind) {
        case ExpressionKind::Literal:
            put(Op::Constant, constant(expression.literal));
            return;
        case ExpressionKind::Name:
            name(expression);
            return;
        case ExpressionKind::Member:
            member(expression, true);
            return;
        case ExpressionKind::Unary:
            compile(*expression.left);
            // Compiling the operand moved place_ to it; restored so the operator reports its own
            // position.
            place_ = expression.place;
            put(Op::Unary, std::int32_t(expression.op));
            return;
        case ExpressionKind::Binary:
            chain(expression);
            return;
        }
    }

    // A chain of binary operators, as the parser builds it with the first operation deepest on
    // the left: compiled in a loop from its first operand, so that a chain of any length takes
    // no more of the C++ stack than one operation. Right operands nest only as deep as the
    // parser's nesting cap allows.
    void chain(const Expression& last) {
        // Up to 16 operations stay inline without a heap allocation.
        QVarLengthArray<const Expression*, 16> operations;
        const Expression* first = &last;
        // Walks the left spine, collecting operations last to first. For a - b - c, parsed as (a -
        // b) - c, it collects the outer then the inner minus and stops at a; a is compiled, then b
        // and Binary, then c and Binary.
        for (; first->kind == ExpressionKind::Binary; first = first->left.get()) {
            operations.append(first);
        }
        compile(*first);
        for (auto operation = operations.crbegin(); operation != operations.crend(); ++operation) {
            operand(**operation);
        }
    }

    // One operation of a chain, its left operand's value already on the stack.
    void operand(const Expression& operation) {
        const Expression& right = *operation.right;
        // A literal right operand needs no push: BinaryConstant takes it from the constants by
        // index.
        if (right.kind == ExpressionKind::Literal) {
            const std::int32_t value = constant(right.literal);
            place_ = operation.place;
            put(Op::BinaryConstant, std::int32_t(operation.op), value);
            return;
        }
        compile(right);
        place_ = operation.place;
        put(Op::Binary, std::int32_t(operation.op));
    }

    void name(const Expression& expression) {
        Resolved resolved = resolve(expression.name, expression.bracketed);
        if (resolved.kind == NameKind::Undefined) {
            // Outside Program mode nothing is created: a bracketed name reports an undefined call,
            // a plain one an undefined variable.
            if (mode_ != Mode::Program) {
                if (expression.bracketed) {
                    failUndefinedCall(expression.spelling);
                } else {
                    fail(VariableUndefined, expression.spelling);
                }
                return;
            }
            // In Program mode a bracketed unknown name becomes a procedure slot resolved later; a
            // plain one becomes a variable.
            resolved = expression.bracketed
                           ? Resolved{NameKind::Procedure,
                                      scope_.procedureSlot(expression.name, expression.spelling)}
                           : implicitVariable(expression.name);
        }
        // A variable with parentheses is an array element: subscripts are pushed left to right,
        // then LoadElement pops that many.
        if (isVariable(resolved)) {
            if (!expression.bracketed) {
                putVariable(Op::Load, resolved);
                return;
            }
            values(expression.arguments);
            place_ = expression.place;
            putVariable(Op::LoadElement, resolved, std::int32_t(expression.arguments.size()));
            return;
        }
        // Everything else is a call whose value is kept; arguments go by reference where possible.
        call(resolved, expression, expression.arguments, false, true);
    }

    void values(const std::vector<ExpressionPointer>& expressions) {
        for (const auto& expression : expressions) {
            compile(*expression);
        }
    }

    // A procedure's argument: a variable or an array element passes by reference.
    void argument(const Expression& expression) {
        // Only a plain or subscripted variable passes by reference; any other expression,
        // including a call, is compiled as a value.
        if (expression.kind == ExpressionKind::Name) {
            Resolved resolved = resolve(expression.name, expression.bracketed);
            // In Program mode an unknown plain name becomes a variable, so the callee can write
            // into it.
            if (resolved.kind == NameKind::Undefined && mode_ == Mode::Program &&
                !expression.bracketed) {
                resolved = implicitVariable(expression.name);
            }
            if (isVariable(resolved)) {
                place_ = expression.place;
                if (!expression.bracketed) {
                    putVariable(Op::Refer, resolved);
                    return;
                }
                values(expression.arguments);
                place_ = expression.place;
                putVariable(Op::ReferElement, resolved, std::int32_t(expression.arguments.size()));
                return;
            }
        }
        compile(expression);
    }

    // Built-in and host-member argument counts are checked here and always passed by value;
    // procedure arguments are not counted here. Any other kind, including a variable used as a
    // call, compiles to an undefined-call failure.
    void call(const Resolved& callee, const Expression& target,
              const std::vector<ExpressionPointer>& arguments, bool byValue, bool keep) {
        const auto count = std::int32_t(arguments.size());
        Op op = Op::Call;
        switch (callee.kind) {
        case NameKind::Procedure:
            for (const auto& argument : arguments) {
                // byValue forces every argument to a value, even a variable.
                byValue ? compile(*argument) : this->argument(*argument);
            }
            break;
        case NameKind::Builtin:
            place_ = target.place;
            if (!BuiltinTakes(callee.slot, count)) {
                fail(WrongArgumentCount);
                return;
            }
            values(arguments);
            op = Op::Builtin;
            break;
        case NameKind::Member:
            place_ = target.place;
            if (scope_.members[callee.slot].argumentCount != count) {
                fail(WrongArgumentCount);
                return;
            }
            values(arguments);
            op = Op::HostCall;
            break;
        default:
            place_ = target.place;
            failUndefinedCall(target.spelling);
            return;
        }
        place_ = target.place;
        // Without KeepFlag the runtime discards the call's result, as a call statement needs.
        put(op, callee.slot, count).flag = keep ? KeepFlag : 0;
    }

    void member(const Expression& expression, bool keep) {
        place_ = expression.place;
        // Host members are looked up under the key name.member.
        const int slot = scope_.objectMembers.value(expression.name + u'.' + expression.member, -1);
        // Tells apart an object lacking the member from a name that is not an object at all.
        if (slot < 0) {
            if (scope_.objects.contains(expression.name)) {
                fail(ObjectLacksMember, expression.spelling + u'.' + expression.memberSpelling);
            } else {
                fail(ObjectRequired, expression.spelling);
            }
            return;
        }
        call({NameKind::Member, slot}, expression, expression.arguments, true, keep);
    }

    // --- Statements

    void compile(const Block& statements) {
        for (const auto& statement : statements) {
            compile(*statement);
        }
    }

    void compile(const Statement& statement) {
        // Randomize with a seed pushes it first; b = 1 tells the runtime to pop it.
        place_ = statement.place;
        switch (statement.kind) {
        case StatementKind::Assign:
            assign(statement);
            return;
        case StatementKind::Call:
            callStatement(statement);
            return;
        case StatementKind::Dim:
            dim(statement);
            return;
        case StatementKind::Const:
            constants(statement);
            return;
        case StatementKind::If:
            ifStatement(statement);
            return;
        case StatementKind::For:
            forStatement(statement);
            return;
        case StatementKind::Do:
            doStatement(statement);
            return;
        case StatementKind::Select:
            selectStatement(statement);
            return;
        case StatementKind::Exit:
            exitStatement(statement);
            return;
        case StatementKind::Randomize:
            if (statement.value) {
                compile(*statement.value);
            }
            place_ = statement.place;
            put(Op::Randomize, 0, statement.value ? 1 : 0);
            return;
        }
    }

    void assign(const Statement& statement) {
        const Expression& target = *statement.target;
        // Assigning to a member always compiles to a failure.
        if (target.kind == ExpressionKind::Member) {
            fail(ObjectLacksMember, target.spelling + u'.' + target.memberSpelling);
            return;
        }
        // An element assignment needs an existing variable: no array is made implicitly.
        // Subscripts are pushed before the value, matching StoreElement's pop order.
        if (target.bracketed) {
            const Resolved resolved = resolve(target.name, true);
            if (!isVariable(resolved)) {
                fail(TypeMismatch, target.spelling);
                return;
            }
            values(target.arguments);
            compile(*statement.value);
            place_ = statement.place;
            putVariable(Op::StoreElement, resolved, std::int32_t(target.arguments.size()));
            return;
        }
        // The variable is made before its value is compiled, so in x = x + 1 with a new x the
        // right side reads the new, empty variable.
        const auto variable = assignable(target);
        if (!variable) {
            return;
        }
        compile(*statement.value);
        place_ = statement.place;
        putVariable(Op::Store, *variable);
    }

    void callStatement(const Statement& statement) {
        const Expression& target = *statement.target;
        if (target.kind == ExpressionKind::Member) {
            // A found member is called with the statement's arguments; otherwise member() repeats
            // the lookup to emit the matching failure.
            const int slot = scope_.objectMembers.value(target.name + u'.' + target.member, -1);
            if (slot < 0) {
                member(target, false);
                return;
            }
            call({NameKind::Member, slot}, target, statement.arguments, true, false);
            return;
        }
        // Resolved as bracketed, so a function calling its own name reaches the procedure rather
        // than its result.
        Resolved resolved = resolve(target.name, true);
        // In Program mode an unknown name becomes a procedure slot, so calls may precede
        // definitions.
        if (resolved.kind == NameKind::Undefined && mode_ == Mode::Program) {
            resolved = {NameKind::Procedure, scope_.procedureSlot(target.name, target.spelling)};
        }
        call(resolved, target, statement.arguments, statement.argumentByValue, false);
    }

    void dim(const Statement& statement) {
        for (const Declaration& declaration : statement.declarations) {
            place_ = declaration.place;
            Resolved variable = declared(declaration.name);
            if (variable.kind == NameKind::Global) {
                // Dim clears a global's constant mark, so later assignments compile.
                scope_.constant[variable.slot] = false;
            }
            // A Dim without bounds emits nothing; the variable only gets declared.
            if (!declaration.upperBounds.empty()) {
                code_->bounds.push_back(declaration.upperBounds);
                putVariable(Op::Dim, variable).c = std::int32_t(code_->bounds.size()) - 1;
            }
        }
    }

    void constants(const Statement& statement) {
        for (const Declaration& declaration : statement.declarations) {
            const Resolved variable = declared(declaration.name);
            // The value is compiled before the mark is set. The mark is checked while compiling,
            // so it affects only assignments compiled after this point.
            compile(*declaration.value);
            place_ = declaration.place;
            putVariable(Op::Store, variable);
            if (variable.kind == NameKind::Global) {
                scope_.constant[variable.slot] = true;
            }
        }
    }

    // A declared name: a local in a procedure (gathered when it began), else a global.
    Resolved declared(const QString& name) {
        if (procedure_) {
            // declareLocals gathered every Dim and Const name before the body, so the slot exists.
            return {NameKind::Local, locals_.value(name)};
        }
        return {NameKind::Global, scope_.addGlobal(name)};
    }

    // Each conditional branch tests, jumps past its body when false, runs its body and jumps to
    // the end; an Else branch has no test. For If a Then X Else Y: a, JumpIfFalse to Y, X, Jump to
    // end, Y, Jump to end.
    void ifStatement(const Statement& statement) {
        std::vector<std::int32_t> toEnd;
        for (const Branch& branch : statement.branches) {
            std::int32_t skip = -1;
            if (branch.condition) {
                compile(*branch.condition);
                skip = here();
                put(Op::JumpIfFalse);
            }
            branchBody(branch.body, skip, toEnd);
        }
        patchAll(toEnd);
    }

    void forStatement(const Statement& statement) {
        // When the counter cannot be assigned, nothing of the loop is compiled, body included.
        const auto counter = assignable(*statement.target);
        if (!counter) {
            return;
        }
        compile(*statement.from);
        compile(*statement.to);
        if (statement.step) {
            compile(*statement.step);
        } else {
            // Without Step the counter rises by the integer 1.
            put(Op::Constant, constant(ScriptValue::Integer(1)));
        }
        // Two consecutive locals hold the limit (at limits) and the step (at limits + 1).
        const std::int32_t limits = temporary();
        temporary();
        place_ = statement.place;
        const std::int32_t start = here();
        putVariable(Op::ForStart, *counter).c = limits;
        const std::int32_t body = here();
        exits_.emplace_back(ExitKind::For, std::vector<std::int32_t>{});
        compile(statement.body);
        place_ = statement.place;
        // next is used before any further put, while the reference is still valid.
        Instruction& next = putVariable(Op::ForNext, *counter);
        next.b = body;
        next.c = limits;
        // ForStart's skip target and Exit For both land after ForNext.
        code_->code[start].b = here();
        closeExits();
    }

    void doStatement(const Statement& statement) {
        const std::int32_t top = here();
        exits_.emplace_back(ExitKind::Do, std::vector<std::int32_t>{});
        std::int32_t leave = -1;
        // Tested first: Until leaves when the condition is true, While when it is false.
        if (statement.value && statement.testFirst) {
            compile(*statement.value);
            leave = here();
            put(statement.until ? Op::JumpIfTrue : Op::JumpIfFalse);
        }
        compile(statement.body);
        // Tested after: the back jump is taken when the loop should go on, so the conditions are
        // swapped against the test-first case.
        if (statement.value && !statement.testFirst) {
            compile(*statement.value);
            put(statement.until ? Op::JumpIfFalse : Op::JumpIfTrue, top);
        } else {
            place_ = statement.place;
            // Without a condition the loop only ends through Exit Do.
            put(Op::Jump, top);
        }
        if (leave >= 0) {
            patch(leave);
        }
        closeExits();
    }

    void closeExits() {
        // Patches every Exit of the innermost open loop to the instruction after it.
        patchAll(exits_.back().second);
        exits_.pop_back();
    }

    // A branch's body and a jump past the other branches; the jump that skips the branch
    // (when there is one) lands after them.
    void branchBody(const Block& body, std::int32_t skip, std::vector<std::int32_t>& toEnd) {
        compile(body);
        // The last branch's jump to the end lands on the next instruction and so does nothing.
        toEnd.push_back(here());
        put(Op::Jump);
        if (skip >= 0) {
            patch(skip);
        }
    }

    void selectStatement(const Statement& statement) {
        compile(*statement.value);
        // The tested value is kept in a new local, read once for each Case value.
        const std::int32_t tested = temporary();
        put(Op::Store, tested);
        std::vector<std::int32_t> toEnd;
        for (const Branch& branch : statement.branches) {
            std::vector<std::int32_t> toBody;
            // Each Case value compares equal and jumps to the body on a match. For Case 1, 2:
            // Load, 1, Equal, JumpIfTrue; Load, 2, Equal, JumpIfTrue; Jump to the next branch.
            for (const auto& value : branch.values) {
                put(Op::Load, tested);
                compile(*value);
                put(Op::Binary, std::int32_t(Operator::Equal));
                toBody.push_back(here());
                put(Op::JumpIfTrue);
            }
            std::int32_t skip = -1;
            // Case Else has no values, so control falls straight into its body.
            if (!branch.values.empty()) {
                skip = here();
                put(Op::Jump);
            }
            patchAll(toBody);
            branchBody(branch.body, skip, toEnd);
        }
        patchAll(toEnd);
    }

    void exitStatement(const Statement& statement) {
        // Exit Sub or Function emits a bare Return, as the procedure's own end does.
        if (statement.exit == ExitKind::Sub || statement.exit == ExitKind::Function) {
            put(Op::Return);
            return;
        }
        // Exit For or Do jumps out of the innermost loop of that kind; with no such loop, nothing
        // is emitted.
        for (auto loop = exits_.rbegin(); loop != exits_.rend(); ++loop) {
            if (loop->first == statement.exit) {
                loop->second.push_back(here());
                put(Op::Jump);
                return;
            }
        }
    }

    // --- Procedures and globals

    std::shared_ptr<CodeBlock> procedureBlock(const ProcedureSyntax& procedure) {
        begin();
        procedure_ = &procedure;
        locals_.clear();
        code_->name = procedure.spelling;
        code_->isFunction = procedure.isFunction;
        // Slot 0 is reserved for a function's result, so parameters start at 1 in functions and 0
        // in subs.
        code_->localCount = code_->firstParameter();
        for (const Parameter& parameter : procedure.parameters) {
            locals_.insert(parameter.name, temporary());
            code_->byValue.push_back(parameter.byValue);
        }
        // Declared names get slots before the body compiles, so uses ahead of the declaration see
        // the same local.
        declareLocals(procedure.body);
        place_ = procedure.place;
        compile(procedure.body);
        put(Op::Return);
        // Cleared so later top-level code resolves names without this procedure's locals.
        procedure_ = nullptr;
        return std::move(code_);
    }

    void declareLocals(const Block& statements) {
        forEachStatement(statements, [this](const Statement& statement) {
            if (statement.kind == StatementKind::Dim || statement.kind == StatementKind::Const) {
                for (const Declaration& declaration : statement.declarations) {
                    // A name declared more than once keeps its first slot.
                    if (!locals_.contains(declaration.name)) {
                        locals_.insert(declaration.name, temporary());
                    }
                }
            }
        });
    }

    // The globals a program's top level declares or assigns, known before its procedures are
    // compiled so that they refer to them.
    void declareGlobals(const Block& statements) {
        // Dim and Const names always become globals; a plain name assigned or used as a For
        // counter does only when nothing else resolves it.
        forEachStatement(statements, [this](const Statement& statement) {
            if (statement.kind == StatementKind::Dim || statement.kind == StatementKind::Const) {
                for (const Declaration& declaration : statement.declarations) {
                    scope_.addGlobal(declaration.name);
                }
            }
            const bool assigns =
                statement.kind == StatementKind::Assign || statement.kind == StatementKind::For;
            if (assigns && statement.target->kind == ExpressionKind::Name &&
                !statement.target->bracketed &&
                resolve(statement.target->name, false).kind == NameKind::Undefined) {
                scope_.addGlobal(statement.target->name);
            }
        });
    }

    // Visits each statement before its nested body and branch bodies; recursion depth follows
    // statement nesting.
    template <typename Visit> static void forEachStatement(const Block& statements, Visit visit) {
        for (const auto& statement : statements) {
            visit(*statement);
            forEachStatement(statement->body, visit);
            for (const Branch& branch : statement->branches) {
                forEachStatement(branch.body, visit);
            }
        }
    }

    ScriptScope& scope_;
    Mode mode_;
    std::shared_ptr<CodeBlock> code_;
    // The source position stamped on every instruction put.
    Place place_;
    // Non-null only while a procedure body compiles; resolve then consults locals_.
    const ProcedureSyntax* procedure_ = nullptr;
    // Name to local slot for the current procedure.
    QHash<QString, int> locals_;
    QSet<QString> textProcedures_;
    // Stack of open loops, innermost last, each with the Exit jumps still to patch.
    std::vector<std::pair<ExitKind, std::vector<std::int32_t>>> exits_;
};

} // namespace

CompiledProgram CompileProgram(const ProgramSyntax& program, ScriptScope& scope) {
    // Each entry builds a new Compiler, so only the scope carries state between calls.
    return Compiler(scope, Mode::Program).program(program);
}

std::shared_ptr<const CodeBlock> CompileStatements(const Block& statements, ScriptScope& scope) {
    return Compiler(scope, Mode::Statements).statementBlock(statements);
}

std::shared_ptr<const CodeBlock> CompileExpression(const Expression* expression,
                                                   ScriptScope& scope) {
    return Compiler(scope, Mode::Expression).expressionBlock(expression);
}

} // namespace quorinth
