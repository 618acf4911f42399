#include "ui/words/Describe.h"

#include <QCoreApplication>
#include <vector>

#include "render/Reading.h"
#include "ui/words/Phrases.h"

// The catalogues' context of the cube's description.
class Describe {
    Q_DECLARE_TR_FUNCTIONS(Describe)
};

namespace tesmar {

namespace {

// Where a facelet lies on its face, as a person looking at that face from outside sees it.
QString CornerName(Corner corner)
{
    switch (corner) {
    case Corner::TopLeft:
        return Describe::tr("左上", "where a facelet lies on its face, seen from outside");
    case Corner::TopRight:
        return Describe::tr("右上", "where a facelet lies on its face, seen from outside");
    case Corner::BottomLeft:
        return Describe::tr("左下", "where a facelet lies on its face, seen from outside");
    case Corner::BottomRight:
        return Describe::tr("右下", "where a facelet lies on its face, seen from outside");
    }
    return {};
}

}  // namespace

// A face's name and its facelets are one sentence, the facelets a list; the sentences follow one
// another (Japanese runs them together).
QString DescribeFaces(const std::vector<FaceRead>& faces)
{
    QString text;
    for (const FaceRead& face : faces) {
        QString facelets;
        for (const FaceletRead& facelet : face.facelets) {
            const QString said = Describe::tr("%1 %2", "a facelet: where it lies, then its colour")
                                     .arg(CornerName(facelet.corner), ColourName(facelet.colour));
            facelets = facelets.isEmpty() ? said : Describe::tr("%1、%2", "a face's facelets, one more").arg(facelets, said);
        }
        const QString sentence = Describe::tr("%1：%2。", "a face: its name, then its facelets").arg(FaceName(face.face), facelets);
        text = text.isEmpty() ? sentence : Describe::tr("%1%2", "one face's sentence after another").arg(text, sentence);
    }
    return text;
}

QString ColourName(Colour colour)
{
    // By the colour itself, so that the words follow the colour table whatever order it takes.
    switch (colour) {
    case 0x00FF00:
        return Describe::tr("緑", "a facelet's colour, green (#00FF00)");
    case 0x0000FF:
        return Describe::tr("赤", "a facelet's colour, red (#FF0000)");
    case 0x008080:
        return Describe::tr("オリーブ", "a facelet's colour, olive (#808000)");
    case 0x808000:
        return Describe::tr("青緑", "a facelet's colour, teal (#008080)");
    case 0xFF0000:
        return Describe::tr("青", "a facelet's colour, blue (#0000FF)");
    case 0xFF00FF:
        return Describe::tr("赤紫", "a facelet's colour, magenta (#FF00FF)");
    default:
        return {};
    }
}

QString DescribeCube(const Facelets& state) { return DescribeFaces(ReadCube(state)); }

QString DescribeTurn(Turn turn, const Facelets& state) { return DescribeFaces(ReadTurn(turn, state)); }

}  // namespace tesmar
