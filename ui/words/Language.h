#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "render/Letters.h"

// The language the sources are written in, spoken without a catalogue; and the one a desktop
// that asks for none the program has gets.
inline constexpr char SourceLanguage[] = "ja";
inline constexpr char FallbackLanguage[] = "en";

// The catalogues in the folders, by language: each TesmarP_LANGUAGE.qm found there (LANGUAGE such
// as de, ru or pt_BR), the first folder's where two have the same. A file of any other name is
// no catalogue.
QMap<QString, QString> Catalogues(const QStringList& folders);

// The language to speak for the desktop's, most wanted first as QLocale::system().uiLanguages()
// gives them (from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the first that is Japanese or has a
// catalogue among those given, by its full name (pt_BR) or its language alone (pt), else one of
// the same language and script for another territory (pt_PT takes pt_BR, zh_HK zh_TW); else the
// fallback, English, when the desktop names any language, and Japanese when it names none (the
// C and POSIX locales, and names Qt cannot read). Only the first 32 names, of at most 64
// characters each, are looked at; a name is only ever read by Qt and compared with the
// catalogues' names and the languages and scripts Qt reads in them.
QString DesktopLanguage(const QStringList& desktop, const QStringList& catalogued);

// From now on the window speaks this language: its catalogue, loaded from the first of the
// folders that has it, gives the form's texts and the game's words, and Qt's own catalogue of
// the language, where Qt's folder has one, the keys' names and Qt's standard words. Japanese,
// the sources' own, needs none and takes neither. Without the catalogue it warns in one line,
// speaks Japanese and gives false.
bool SpeakLanguage(const QString& language, const QStringList& folders);

// The language the window speaks, as its catalogue is named; Japanese until another is chosen.
QString WindowLanguage();

// The letters that name the faces on the facelets in the language the window speaks, as its
// catalogue says: the program's own (T and O for the top and bottom) or the standard ones.
tesmar::FaceLetters WindowLetters();
