#pragma once

// Our script engine for the language VBScript, as the editors and the BASIC window use it: one
// instance per window, never shared and never reset. Every call is synchronous on the caller's
// thread; a failing call throws ScriptFailure and leaves the same error in Error(). No call runs
// past its time-out, and the host can stop a run through its stop request.
//
//     ScriptControl engine;
//     engine.ExecuteStatement("Public a, b");
//     engine.ExecuteStatement("a = -4");
//     engine.Eval("a * 2").toDouble(); // -8
//
// Texts are compiled once into a compact form and run from it; Eval and ExecuteStatement keep
// the compiled forms of recently used texts.

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptValue.h"

#include <QStringList>
#include <memory>

namespace quorinth {

class ScriptControl {
public:
    ScriptControl();
    ~ScriptControl();
    ScriptControl(const ScriptControl&) = delete;
    ScriptControl& operator=(const ScriptControl&) = delete;

    // The window's clock, random stream and input box; plain defaults until it sets them.
    ScriptHost& Host();

    // One line of statements in the global scope (colons join several): declarations, constants,
    // assignments and calls. Assigning a name never declared creates a global.
    void ExecuteStatement(const QString& statement);
    // The value of one expression over the globals; "=" compares. A blank text gives Empty. A
    // name neither declared nor assigned raises Variable is undefined.
    ScriptValue Eval(const QString& expression);

    // Adds a host object: scripts call its operations as name.operation, and by their bare
    // names too when membersGlobal is set.
    void AddObject(const QString& name, std::shared_ptr<ScriptObject> object, bool membersGlobal);
    // Compiles the whole text (a syntax error adds nothing of it), adds its procedures to the
    // global scope, replacing those of the same name, and runs its statements outside them.
    void AddCode(const QString& code);
    // The procedures the last AddCode text defined, as written there.
    const QStringList& AddedProcedures() const;
    // Runs a procedure without arguments and gives its result (Empty for a Sub); a name never
    // defined raises Sub or Function not defined.
    ScriptValue Run(const QString& procedure);

    // A global by name: setting one creates it when new; reading an unknown one raises Variable
    // is undefined.
    void SetGlobal(const QString& name, const ScriptValue& value);
    ScriptValue Global(const QString& name);

    // How long one call may run, in milliseconds (10000 unless set); time in the input box does
    // not count. A call past it ends with error 18 and a description naming the time-out.
    void SetTimeout(int milliseconds);
    int Timeout() const;

    // How many bytes the engine's strings and arrays may hold together (256 MiB unless set); a
    // call that makes more ends with Out of memory.
    void SetMemoryLimit(qint64 bytes);

    // The failure of the last call; Number 0 when it succeeded.
    const ScriptError& Error() const;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace quorinth
