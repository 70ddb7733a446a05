#include "platform/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, NamedTypefacesResolveToTheInstalledOnes) {
    quorinth::InstallFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Comic Sans MS"), 12)).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 12)).family(), "Liberation Sans");
}

} // namespace
