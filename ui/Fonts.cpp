#include "ui/Fonts.h"

#include <QFont>
#include <QString>
#include <array>

namespace {

struct FontSubstitute {
    const char* family;
    const char* installed;
};

constexpr std::array<FontSubstitute, 4> FontSubstitutes{{
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
}};

}  // namespace

void InstallFontSubstitutes()
{
    for (const FontSubstitute& substitute : FontSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(substitute.family), QString::fromUtf8(substitute.installed));
}
