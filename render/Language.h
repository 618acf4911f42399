#pragma once

#include <cstdint>
#include <string_view>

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

}  // namespace tesmar
