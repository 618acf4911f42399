#pragma once

#include <QStringList>

#include "render/Language.h"

// The first of the user's languages, most wanted first as QLocale::system().uiLanguages() gives
// them (from LANGUAGE, LC_ALL, LC_MESSAGES and LANG), that the program speaks; Japanese, the
// captions' own, when it speaks none of them, and for the C locale.
tesmar::Language DesktopLanguage(const QStringList& languages);

// From now on the window speaks this language: the form's texts from its translation, loaded
// from the first of the folders that has it, and the engine's words in the same language.
// Without the translation it warns in one line, speaks Japanese and gives false.
bool SpeakLanguage(tesmar::Language language, const QStringList& folders);

// The language the window speaks; Japanese until another is chosen.
tesmar::Language WindowLanguage();
