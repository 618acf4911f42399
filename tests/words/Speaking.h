#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "ui/words/Language.h"

namespace tesmar::testing {

// The catalogues the build made.
inline QStringList BuiltCatalogues() { return {QStringLiteral(TESMAR_BUILT_TRANSLATIONS)}; }

// Speaks the language, by its catalogue's name, while it lives; Japanese again after.
class Speaking {
public:
    explicit Speaking(const char* language)
    {
        if (!SpeakLanguage(QString::fromLatin1(language), BuiltCatalogues()))
            ADD_FAILURE() << "no catalogue for " << language << " in " << TESMAR_BUILT_TRANSLATIONS;
    }
    ~Speaking() { SpeakLanguage(QString::fromLatin1(SourceLanguage), BuiltCatalogues()); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

inline std::string U8(const QString& text) { return text.toStdString(); }

inline std::vector<std::string> U8(const QStringList& lines)
{
    std::vector<std::string> utf8;
    for (const QString& line : lines) utf8.push_back(line.toStdString());
    return utf8;
}

}  // namespace tesmar::testing

// What a failing comparison of Qt's strings shows.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
