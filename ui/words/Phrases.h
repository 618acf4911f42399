#pragma once

#include <QString>

#include "model/Cube.h"
#include "turns/GameFacts.h"
#include "turns/Requests.h"

// The phrases the program shows in more than one place, each one message of the catalogues'
// Phrases context, in the language of the catalogue installed: a translator writes each once, so
// that a button, its menu item, the corner, the title, the review and a screen reader name a thing
// alike. The captions are made from them here, the key and the letter put beside the name.
namespace tesmar {

// A face's name (0 … 5, in the order of the facelet identities: left, right, bottom, top, back,
// front), as the cube's description says it ("右面"); none for a number that is no face's.
QString FaceName(int face);

// A turn as its button names it, without its key: a face's name and its letter, in the letters of
// the language spoken ("右面 R", "Up U"), or a whole-cube turn's name ("右左一緒に"). So the
// questions' submenu, the hint and the review name it too.
QString MoveWords(Turn turn);

// A problem's level as its button, its menu item, the corner, the title and an announcement name
// it ("問題（易）"), for the levels a button sets; none for a problem at a distance or pasted.
QString LevelName(Level level);

// The cube solved ("完成"), as the corner, a screen reader and the sound server say it.
QString SolvedWords();

// A count of face turns ("12 手"): those made, or a problem's distance from solved.
QString TurnCount(int turns);

// The review, as its window's title and the menu item that opens it name it ("振り返り").
QString ReviewName();

// What the button or the menu item that asks for the request says, made from the form's own
// caption for it: a turn's name after the key the form gives it and the spaces that follow
// ("&6 右面 R", "&*  右左一緒に"), a level's name; any other request keeps the form's caption,
// which the catalogue translates as it stands.
QString Caption(const Request& request, const QString& form);

}  // namespace tesmar
