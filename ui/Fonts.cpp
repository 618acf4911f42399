#include "ui/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>

namespace {

struct FontSubstitute {
    const char* family;
    const char* installed;
    const char* package;
};

constexpr std::array<FontSubstitute, 4> FontSubstitutes{{
    {"ＭＳ Ｐゴシック", "IPAPGothic", "fonts-ipafont-gothic"},
    {"ＭＳ ゴシック", "IPAGothic", "fonts-ipafont-gothic"},
    {"ＭＳ 明朝", "IPAMincho", "fonts-ipafont-mincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho", "fonts-ipafont-mincho"},
}};

}  // namespace

void InstallFontSubstitutes()
{
    for (const FontSubstitute& substitute : FontSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(substitute.family), QString::fromUtf8(substitute.installed));
}

void WarnOfMissingFonts()
{
    QStringList fonts;
    QStringList packages;
    for (const FontSubstitute& substitute : FontSubstitutes) {
        if (QFontDatabase::hasFamily(QString::fromUtf8(substitute.installed))) continue;
        fonts << QString::fromUtf8(substitute.installed);
        if (!packages.contains(QString::fromUtf8(substitute.package))) packages << QString::fromUtf8(substitute.package);
    }
    if (fonts.isEmpty()) return;
    // The temporaries behind qPrintable last until the whole call ends, so fprintf reads valid
    // pointers.
    std::fprintf(stderr, "TesmarP: the fonts %s are missing, so the captions may not show (install the Debian packages %s)\n",
                 qPrintable(fonts.join(QLatin1String(", "))), qPrintable(packages.join(QLatin1String(", "))));
}
