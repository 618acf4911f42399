#include "ui/words/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype MostDesktopLanguages = 32;
constexpr qsizetype LongestDesktopLanguage = 64;

// The language of a catalogue's file, TesmarP_LANGUAGE.qm, LANGUAGE as Qt names locales (de,
// pt_BR, sr_Latn): letters and digits in parts joined by _, nothing that could lead out of its
// folder. None for any other name.
QString CatalogueLanguage(const QString& file)
{
    const QLatin1String prefix("TesmarP_");
    const QLatin1String suffix(".qm");
    if (!file.startsWith(prefix) || !file.endsWith(suffix)) return {};
    const QString language = file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    const QStringList parts = language.split(QLatin1Char('_'));
    const auto ascii = [](const QString& part, bool digits) {
        return std::all_of(part.begin(), part.end(), [digits](QChar c) {
            return c.unicode() < 0x80 && (c.isLetter() || (digits && c.isDigit()));
        });
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const qsizetype length = parts[i].size();
        const bool named = i == 0 ? ascii(parts[i], false) && length >= 2 && length <= 3
                                  : ascii(parts[i], true) && length >= 2 && length <= 8;
        if (!named) return {};
    }
    return language;
}

QString spoken = QString::fromLatin1(SourceLanguage);

QTranslator& Translator()
{
    static QTranslator translator;
    return translator;
}

// Qt's own words in the language spoken, beside the program's: the keys' names in the menus
// (Strg+Z on a German desktop) and its standard actions, from Qt's catalogue in Qt's folder.
QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

// The names a desktop's language may be catalogued under, the fullest first: with its territory
// or script where the desktop's name gives one (Qt reads pt alone as Brazil's), then alone.
QStringList CatalogueNamesOf(const QString& name, const QLocale& locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names;
    if (name.contains(QLatin1Char('_')) || name.contains(QLatin1Char('-')))
        names << locale.name() << language + QLatin1Char('_') + QLocale::scriptToCode(locale.script());
    names << language;
    names.removeDuplicates();
    return names;
}

}  // namespace

QMap<QString, QString> Catalogues(const QStringList& folders)
{
    QMap<QString, QString> catalogues;
    for (const QString& folder : folders) {
        const QDir directory(folder);
        for (const QString& file : directory.entryList({QStringLiteral("TesmarP_*.qm")}, QDir::Files | QDir::Readable)) {
            const QString language = CatalogueLanguage(file);
            if (!language.isEmpty() && !catalogues.contains(language)) catalogues.insert(language, directory.filePath(file));
        }
    }
    return catalogues;
}

QString DesktopLanguage(const QStringList& desktop, const QStringList& catalogued)
{
    bool namesALanguage = false;
    for (const QString& name : desktop.mid(0, MostDesktopLanguages)) {
        if (name.size() > LongestDesktopLanguage) continue;
        // Only Qt's reading of each name is used: a name it cannot read is the C locale's.
        const QLocale locale(name);
        if (locale.language() == QLocale::C) continue;
        namesALanguage = true;
        for (const QString& candidate : CatalogueNamesOf(name, locale))
            for (const QString& catalogue : catalogued)
                if (catalogue.compare(candidate, Qt::CaseInsensitive) == 0) return catalogue;
        // Else another territory's catalogue written in the same script: Portugal reads Brazil's
        // Portuguese, Hong Kong and Macao the traditional Chinese, Singapore the simplified.
        for (const QString& catalogue : catalogued) {
            const QLocale written(catalogue);
            if (written.language() == locale.language() && written.script() == locale.script()) return catalogue;
        }
        if (locale.language() == QLocale::Japanese) return QString::fromLatin1(SourceLanguage);
    }
    return QString::fromLatin1(namesALanguage ? FallbackLanguage : SourceLanguage);
}

bool SpeakLanguage(const QString& language, const QStringList& folders)
{
    QCoreApplication::removeTranslator(&QtTranslator());
    QCoreApplication::removeTranslator(&Translator());
    spoken = QString::fromLatin1(SourceLanguage);
    const QMap<QString, QString> catalogues = Catalogues(folders);
    const auto catalogue = catalogues.find(language);
    if (catalogue == catalogues.end() && language == QLatin1String(SourceLanguage)) return true;
    if (catalogue != catalogues.end() && Translator().load(catalogue.value())) {
        QCoreApplication::installTranslator(&Translator());
        spoken = catalogue.key();
        // Without Qt's catalogue for the language, Qt's few words stay its English ones.
        if (QtTranslator().load(QStringLiteral("qtbase_") + spoken, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&QtTranslator());
        return true;
    }
    std::fprintf(stderr, "TesmarP: the %s translation TesmarP_%s.qm is missing, so the window speaks Japanese\n",
                 qPrintable(QLocale::languageToString(QLocale(language).language())),
                 qPrintable(language.left(LongestDesktopLanguage)));
    return false;
}

QString WindowLanguage() { return spoken; }

tesmar::FaceLetters WindowLetters()
{
    //: The letters on the facelets of the top and bottom faces: T O, the program's own (with R L F B), or U D,
    //: the standard letters of cube notation (R L U D F B). Nothing else.
    const QString letters = QCoreApplication::translate("Letters", "T O", "the facelets' letters");
    return letters == QLatin1String("U D") ? tesmar::FaceLetters::Standard : tesmar::FaceLetters::Program;
}
