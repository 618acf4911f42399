/*
 * Matches the desktop's languages against a small table and installs the Qt translation for the
 * one asked for. DesktopLanguage only picks; SpeakLanguage changes the state, which is one shared
 * translator and the language WindowLanguage gives back.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

struct Translation {
    tesmar::Language language;
    QLocale::Language locale;
    // The translation file's name without its .qm; none for the language the sources are in.
    const char* file;
};

constexpr std::array<Translation, 2> Translations{{
    {tesmar::Language::Japanese, QLocale::Japanese, nullptr},
    {tesmar::Language::English, QLocale::English, "TesmarP_en"},
}};

const Translation& TranslationOf(tesmar::Language language)
{
    // The result is used unchecked, so each language passed in must have a row in Translations.
    return *std::ranges::find(Translations, language, &Translation::language);
}

tesmar::Language spoken = tesmar::Language::Japanese;

QTranslator& Translator()
{
    // Built on first use and kept until the program ends, since Qt holds only a pointer to an
    // installed translator.
    static QTranslator translator;
    return translator;
}

}  // namespace

tesmar::Language DesktopLanguage(const QStringList& languages)
{
    // Only Qt's reading of each name is used: a name it cannot read is the C locale's, which
    // no translation has.
    for (const QString& name : languages) {
        const QLocale::Language wanted = QLocale(name).language();
        const auto found = std::ranges::find(Translations, wanted, &Translation::locale);
        if (found != Translations.end()) return found->language;
    }
    return tesmar::Language::Japanese;
}

bool SpeakLanguage(tesmar::Language language, const QStringList& folders)
{
    // The previous translation goes first, so that choosing Japanese, or finding no file, leaves
    // the sources' own texts showing.
    QCoreApplication::removeTranslator(&Translator());
    spoken = tesmar::Language::Japanese;
    const Translation& translation = TranslationOf(language);
    if (translation.file == nullptr) return true;
    const QString file = QString::fromLatin1(translation.file);
    for (const QString& folder : folders) {
        // A folder without the file is passed over; the first that loads ends the search.
        if (!Translator().load(file, folder)) continue;
        QCoreApplication::installTranslator(&Translator());
        spoken = language;
        return true;
    }
    std::fprintf(stderr, "TesmarP: the %s translation %s.qm is missing, so the window speaks Japanese\n",
                 qPrintable(QLocale::languageToString(translation.locale)), translation.file);
    return false;
}

tesmar::Language WindowLanguage() { return spoken; }
