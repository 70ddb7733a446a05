#pragma once

// The names one engine knows: its globals, procedures and host objects, each in a slot that
// compiled code refers to by number.

#include "platform/script/ScriptCode.h"
#include "platform/script/ScriptHost.h"

#include <QHash>

namespace quorinth {

struct HostMember {
    QString name; // as scripts write it, in small letters
    int argumentCount;
    ScriptObject::Operation operation;
};

struct ScriptScope {
    std::vector<ScriptValue> globals;
    std::vector<bool> constant;
    QHash<QString, int> globalSlots;

    // A slot whose procedure is null stands for a name called before it was defined.
    std::vector<std::shared_ptr<const CodeBlock>> procedures;
    std::vector<QString> procedureNames;
    QHash<QString, int> procedureSlots;

    std::vector<HostMember> members;
    QHash<QString, int> objectMembers; // "object.member"
    QHash<QString, int> globalMembers; // members callable by their bare names
    QHash<QString, int> objects;

    // Grows whenever a name is added, so that code compiled before knows to compile again.
    unsigned generation = 0;

    int findGlobal(const QString& name) const { return globalSlots.value(name, -1); }
    int addGlobal(const QString& name);
    // The procedure slot of a name (in small letters), made when missing; errors name it as
    // spelt the first time.
    int procedureSlot(const QString& name, const QString& spelling);
    // The slot of a defined procedure, or -1.
    int findProcedure(const QString& name) const;
};

} // namespace quorinth
