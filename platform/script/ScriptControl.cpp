/*
 * Implements the engine behind ScriptControl: one Engine holds the memory account, the host, the
 * scope of names, the built-in state, the machine, the last error, the host objects and two caches
 * of compiled texts. Each call that parses or runs script text goes through guarded, which clears
 * the error, opens a memory use, starts the watch and records any ScriptFailure before passing it
 * on. Eval and ExecuteStatement compile through cached, which reuses a block only while the
 * scope's generation is unchanged. AddObject and AddCode raise that generation, so texts compiled
 * before new names arrived are compiled again.
 */
#include "platform/script/ScriptControl.h"

#include "platform/script/ScriptCompiler.h"
#include "platform/script/ScriptMachine.h"
#include "platform/script/ScriptMemory.h"
#include "platform/script/ScriptParser.h"

#include <QHash>

namespace quorinth {
namespace {

// How many compiled texts each cache keeps; when full it starts again.
constexpr qsizetype CachedTexts = 64;

// A compiled block and the scope generation it was compiled against.
struct CachedCode {
    std::shared_ptr<const CodeBlock> code;
    unsigned generation;
};

} // namespace

struct ScriptControl::Engine {
    // First, so that it outlives every array that counts towards it.
    ScriptMemory memory;
    ScriptHost host = ScriptHost::Defaults();
    ScriptScope scope;
    // Holds the host's address, and the machine below is built from the scope and these built-ins,
    // so the declaration order of these members matters.
    BuiltinState builtins{&host, {}, {}};
    ScriptMachine machine{scope, builtins};
    ScriptError error;
    QStringList addedProcedures;
    std::vector<std::shared_ptr<ScriptObject>> objects;
    QHash<QString, CachedCode> expressions;
    QHash<QString, CachedCode> statements;

    // Runs one call of the interface, keeping its failure as the error object.
    template <typename Work> auto guarded(Work work) {
        // Cleared first, so that Error() gives Number 0 after a call that succeeds.
        error = {};
        // The use lasts until work returns or throws, so every allocation of the call counts
        // against the limit.
        const ScriptMemory::Use use(memory);
        // Restarted on each call, so the time-out measures one call and not the engine's life.
        builtins.watch.start();
        try {
            return work();
        } catch (const ScriptFailure& failure) {
            error = failure.error();
            // Rethrown after copying, so the caller gets the same failure that Error() now holds.
            throw;
        }
    }

    // The compiled form of a text, compiled again when names were added since.
    template <typename Compile>
    std::shared_ptr<const CodeBlock> cached(QHash<QString, CachedCode>& cache, const QString& text,
                                            Compile compile) {
        const auto found = cache.constFind(text);
        if (found != cache.cend() && found->generation == scope.generation) {
            return found->code;
        }
        auto code = compile();
        // A full cache is emptied as a whole rather than evicting one entry: with 64 texts kept, a
        // 65th empties it and leaves just that one. A compile that throws never reaches this
        // point, so failing texts are never cached.
        if (cache.size() >= CachedTexts) {
            cache.clear();
        }
        cache.insert(text, {code, scope.generation});
        return code;
    }
};

ScriptControl::ScriptControl() : engine_(std::make_unique<Engine>()) {
    Engine& engine = *engine_;
    // Passes the address of the host's function, so a stop request the window assigns later
    // through Host() is still the one the watch calls.
    engine.builtins.watch.setStopRequest(&engine.host.stopRequested);
    // Captures the engine by reference; the unique_ptr keeps its address fixed for as long as
    // memory can call this census.
    engine.memory.setCensus([&engine] { return engine.machine.heldTextBytes(); });
}

ScriptControl::~ScriptControl() = default;

ScriptHost& ScriptControl::Host() {
    return engine_->host;
}

void ScriptControl::ExecuteStatement(const QString& statement) {
    Engine& engine = *engine_;
    engine.guarded([&] {
        const auto code = engine.cached(engine.statements, statement, [&] {
            return CompileStatements(ParseStatements(statement), engine.scope);
        });
        engine.machine.run(code);
    });
}

ScriptValue ScriptControl::Eval(const QString& expression) {
    Engine& engine = *engine_;
    return engine.guarded([&] {
        const auto code = engine.cached(engine.expressions, expression, [&] {
            return CompileExpression(ParseExpression(expression).get(), engine.scope);
        });
        return engine.machine.run(code);
    });
}

void ScriptControl::AddObject(const QString& name, std::shared_ptr<ScriptObject> object,
                              bool membersGlobal) {
    ScriptScope& scope = engine_->scope;
    // Keys are lower case: member names were lowered by addOperation, so "Doc" with "Save" is
    // found as "doc.save".
    const QString objectName = name.toLower();
    // The object's index is the position it takes at the push_back below.
    scope.objects.insert(objectName, int(engine_->objects.size()));
    for (const ScriptObject::Member& member : object->members()) {
        // Members get consecutive slots in scope.members, in the order the object lists them.
        const int slot = int(scope.members.size());
        scope.members.push_back({member.name, member.argumentCount, member.operation});
        scope.objectMembers.insert(objectName + u'.' + member.name, slot);
        if (membersGlobal) {
            // QHash::insert replaces, so when two objects share a bare member name the one added
            // later wins.
            scope.globalMembers.insert(member.name, slot);
        }
    }
    engine_->objects.push_back(std::move(object));
    // Invalidates every cached text, since a name that was unknown at compile time may now be a
    // member.
    ++scope.generation;
}

void ScriptControl::AddCode(const QString& code) {
    Engine& engine = *engine_;
    engine.guarded([&] {
        // Cleared before parsing, so a text that fails to parse or compile leaves the list empty.
        engine.addedProcedures.clear();
        const ProgramSyntax program = ParseProgram(code);
        // Parse and compile both finish before any procedure is stored, so a syntax error changes
        // nothing in the scope.
        CompiledProgram compiled = CompileProgram(program, engine.scope);
        for (auto& [slot, procedure] : compiled.procedures) {
            engine.scope.procedures[std::size_t(slot)] = std::move(procedure);
        }
        ++engine.scope.generation;
        // Set before the top-level statements run, so the names are reported even when those
        // statements fail.
        engine.addedProcedures = compiled.procedureNames;
        // Runs after the procedures are stored, so the top level can call procedures of the same
        // text.
        engine.machine.run(compiled.topLevel);
    });
}

const QStringList& ScriptControl::AddedProcedures() const {
    return engine_->addedProcedures;
}

ScriptValue ScriptControl::Run(const QString& procedure) {
    Engine& engine = *engine_;
    return engine.guarded([&] {
        const int slot = engine.scope.findProcedure(procedure.toLower());
        if (slot < 0) {
            RaiseScriptError(SubOrFunctionNotDefined);
        }
        // A two-instruction block built on each call and never cached: it calls the procedure's
        // slot and returns the value kept.
        auto call = std::make_shared<CodeBlock>();
        call->code.push_back({Op::Call, KeepFlag, slot, 0, -1, 0, 0});
        call->code.push_back({Op::Return, KeepFlag, 0, 0, -1, 0, 0});
        return engine.machine.run(call);
    });
}

void ScriptControl::SetGlobal(const QString& name, const ScriptValue& value) {
    ScriptScope& scope = engine_->scope;
    // addGlobal gives the slot whether the name is new or known. This runs outside guarded, so it
    // neither clears nor sets Error().
    scope.globals[std::size_t(scope.addGlobal(name.toLower()))] = value;
}

ScriptValue ScriptControl::Global(const QString& name) {
    Engine& engine = *engine_;
    return engine.guarded([&] {
        const int slot = engine.scope.findGlobal(name.toLower());
        if (slot < 0) {
            RaiseScriptError(VariableUndefined, name);
        }
        return engine.scope.globals[std::size_t(slot)];
    });
}

void ScriptControl::SetTimeout(int milliseconds) {
    engine_->builtins.watch.setTimeout(milliseconds);
}

int ScriptControl::Timeout() const {
    return engine_->builtins.watch.timeout();
}

void ScriptControl::SetMemoryLimit(qint64 bytes) {
    engine_->memory.setLimit(bytes);
}

const ScriptError& ScriptControl::Error() const {
    return engine_->error;
}

} // namespace quorinth
