#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace quorinth {

namespace {

void substituteIfInstalled(const QString& named, const QString& installed) {
    if (QFontDatabase::families().contains(installed)) {
        QFont::insertSubstitution(named, installed);
    }
}

} // namespace

void InstallFontSubstitutions() {
    substituteIfInstalled(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    substituteIfInstalled(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace quorinth
