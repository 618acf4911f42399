#pragma once

#include <QString>

#include <vector>

#include "model/Cube.h"
#include "render/Picture.h"
#include "render/Reading.h"

namespace tesmar {

// The cube in words, for a screen reader: face by face, the colour of each facelet, in the
// language of the catalogue installed (the Describe context's messages).
QString DescribeCube(const Facelets& state);

// Faces as the engine read them, in the same words and order: each face's sentence, one after
// another.
QString DescribeFaces(const std::vector<FaceRead>& faces);

// What a quarter turn just did, in the same words and order, short enough to be heard after
// every turn: only the facelets the turn moved, face by face, with the colours they now show.
// A whole-cube turn moves every facelet, so it reads the whole cube.
QString DescribeTurn(Turn turn, const Facelets& state);

// A facelet colour's name; empty for a colour no facelet has.
QString ColourName(Colour colour);

}  // namespace tesmar
