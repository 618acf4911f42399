#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Cube.h"

namespace tesmar {

// The languages the program's words come in; Japanese is the captions' own and the fallback.
enum class Language : std::uint8_t { Japanese, English };

// The same words in every language. A table of these names each language's words beside the
// others', and Complete() lets a static_assert refuse a table that leaves one out.
struct Words {
    std::string_view japanese;
    std::string_view english;

    constexpr std::string_view In(Language language) const
    {
        switch (language) {
        case Language::Japanese:
            return japanese;
        case Language::English:
            return english;
        }
        return japanese;
    }

    constexpr bool Complete() const { return !japanese.empty() && !english.empty(); }
};

// The cube in words, for a screen reader: face by face, the colour of each facelet, in the
// language of the window's captions (UTF-8).
std::string DescribeCube(const Facelets& state, Language language = Language::Japanese);

// What a quarter turn just did, in the same words and order, short enough to be heard after
// every turn: only the facelets the turn moved, face by face, with the colours they now show.
// A whole-cube turn moves every facelet, so it reads the whole cube.
std::string DescribeTurn(Turn turn, const Facelets& state, Language language = Language::Japanese);

}  // namespace tesmar
