#include "ui/platform/Fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>

namespace {

struct FontSubstitute {
    const char* family;
    const char* installed;
    const char* package;
    // The family drawn instead in the language spoken, as its catalogue names it: the installed
    // one unless the language's letters want another.
    struct {
        const char* source;
        const char* comment;
    } spoken;
};

// Each font's family in the catalogues, for a translator: the font the captions are drawn in, as
// fontconfig names it. A catalogue keeps the IPA font where it draws the language's letters at
// their own width; else it names a family that does, from a Debian package the program depends
// on (fonts-urw-base35: Nimbus Sans, Nimbus Sans Narrow, Nimbus Roman).
constexpr std::array<FontSubstitute, 4> FontSubstitutes{{
    //: The font of the form, its labels and the corner (ＭＳ Ｐゴシック, proportional): as fontconfig names it.
    {"ＭＳ Ｐゴシック", "IPAPGothic", "fonts-ipafont-gothic", QT_TRANSLATE_NOOP3("Fonts", "IPAPGothic", "the form's font")},
    //: The font of the exit button (ＭＳ ゴシック): as fontconfig names it.
    {"ＭＳ ゴシック", "IPAGothic", "fonts-ipafont-gothic", QT_TRANSLATE_NOOP3("Fonts", "IPAGothic", "the exit's font")},
    //: The font of the turns' buttons and 原形 (ＭＳ 明朝): as fontconfig names it.
    {"ＭＳ 明朝", "IPAMincho", "fonts-ipafont-mincho", QT_TRANSLATE_NOOP3("Fonts", "IPAMincho", "the buttons' font")},
    //: The font of the problems' buttons (ＭＳ Ｐ明朝, proportional): as fontconfig names it.
    {"ＭＳ Ｐ明朝", "IPAPMincho", "fonts-ipafont-mincho", QT_TRANSLATE_NOOP3("Fonts", "IPAPMincho", "the problems' font")},
}};

QString SpokenFamily(const FontSubstitute& substitute)
{
    return QCoreApplication::translate("Fonts", substitute.spoken.source, substitute.spoken.comment);
}

}  // namespace

void InstallFontSubstitutes()
{
    for (const FontSubstitute& substitute : FontSubstitutes) {
        const QString family = QString::fromUtf8(substitute.family);
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, {SpokenFamily(substitute), QString::fromUtf8(substitute.installed)});
    }
    // The menus, the hints and the review are drawn in the desktop's font. Where the catalogue
    // names a font of its own for the form, that desktop font may lack the language's letters,
    // and fontconfig's fallback, which knows the desktop's locale and not the window's language,
    // may draw them in another language's forms (Chinese characters in the Japanese IPA fonts'):
    // there the form's font stands in for the desktop's.
    const FontSubstitute& form = FontSubstitutes.front();
    const QString desktop = QGuiApplication::font().family();
    QFont::removeSubstitutions(desktop);
    if (SpokenFamily(form) != QString::fromUtf8(form.installed)) QFont::insertSubstitution(desktop, SpokenFamily(form));
}

void WarnOfMissingFonts()
{
    // Fontconfig names a family in the desktop's language where the font has a name in it (under
    // a Japanese locale IPAPGothic is "IPA Pゴシック"), and Qt knows the other names only once
    // its font database is loaded, which the first question asked of it does too late for itself.
    QFontDatabase::families();
    QStringList fonts;
    QStringList packages;
    for (const FontSubstitute& substitute : FontSubstitutes) {
        if (QFontDatabase::hasFamily(QString::fromUtf8(substitute.installed))) continue;
        fonts << QString::fromUtf8(substitute.installed);
        if (!packages.contains(QString::fromUtf8(substitute.package))) packages << QString::fromUtf8(substitute.package);
    }
    for (const FontSubstitute& substitute : FontSubstitutes) {
        const QString spoken = SpokenFamily(substitute);
        if (!QFontDatabase::hasFamily(spoken) && !fonts.contains(spoken)) fonts << spoken;
    }
    if (fonts.isEmpty()) return;
    // A catalogue names its fonts and not their packages: with only those missing, none is named.
    const QString install = packages.isEmpty() ? QString()
                                               : QStringLiteral(" (install the Debian packages %1)")
                                                     .arg(packages.join(QLatin1String(", ")));
    std::fprintf(stderr, "TesmarP: the fonts %s are missing, so the captions may not show%s\n",
                 qPrintable(fonts.join(QLatin1String(", "))), qPrintable(install));
}
