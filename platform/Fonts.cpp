#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// Resources of a static library are registered by hand; the macro cannot stand in a namespace.
static void registerFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace quorinth {

namespace {

// Loads the four styles of the stand-in face from the resources, unless they are loaded.
void loadComicStandIn() {
    if (QFontDatabase::families().contains(ComicStandInFamily)) {
        return;
    }
    registerFontResources();
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/QuorinthComic-%1.otf").arg(style));
    }
}

void substituteIfInstalled(const QString& named, const QString& installed) {
    if (QFontDatabase::families().contains(installed)) {
        QFont::insertSubstitution(named, installed);
    }
}

} // namespace

void InstallFontSubstitutions() {
    loadComicStandIn();
    substituteIfInstalled(QStringLiteral("Comic Sans MS"), ComicStandInFamily);
    substituteIfInstalled(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace quorinth
