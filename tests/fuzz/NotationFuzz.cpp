// The clipboard's text reaches the notation parser as it is, so the parser is fed whatever
// libFuzzer makes of it, under AddressSanitizer and UndefinedBehaviorSanitizer. Beside not
// crashing, it must hold what the game relies on:
//   - a refused text is refused at a character that lies within it, and says which;
//   - moves that parse, formatted and parsed again, make the same cube;
//   - and formatting those gives the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Cube.h"
#include "model/Notation.h"

namespace {

using namespace tesmar;

void Fail(const char* what)
{
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void Expect(bool holds, const char* what)
{
    if (!holds) Fail(what);
}

void CheckRefusal(std::string_view text, const NotationError& error)
{
    if (error.kind == NotationError::Kind::Empty) {
        Expect(error.position == 0 && error.character.empty(), "an empty text is refused at no character");
        return;
    }
    Expect(error.kind != NotationError::Kind::LeavesSolved, "the parser refuses only what it cannot read");
    // Each character takes at least one byte, and nothing past one more than the most a scramble
    // may have is ever read.
    Expect(error.position >= 1, "a refusal's position counts from 1");
    Expect(static_cast<std::size_t>(error.position) <= text.size(), "a refusal lies within the text");
    Expect(error.position <= MostNotationCharacters + 1, "a refusal lies within what is read");
    Expect(!error.character.empty(), "a refusal names its character");
    Expect(error.character == "\uFFFD" || text.find(error.character) != std::string_view::npos,
           "a refusal names a character of the text");
}

void CheckRoundTrip(const std::vector<Move>& moves)
{
    const Facelets cube = Moved(SolvedState, moves);
    const std::string formatted = FormatNotation(moves);
    const auto again = ParseNotation(formatted);
    if (const auto* error = std::get_if<NotationError>(&again)) {
        // Only moves that undo one another come to nothing.
        Expect(error->kind == NotationError::Kind::Empty && formatted.empty(), "formatted moves parse again");
        Expect(cube == SolvedState, "moves formatted as nothing leave the cube as it was");
        return;
    }
    const auto& reread = std::get<std::vector<Move>>(again);
    Expect(Moved(SolvedState, reread) == cube, "formatted moves make the same cube");
    Expect(FormatNotation(reread) == formatted, "formatting is the same the second time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseNotation(text);
    if (const auto* error = std::get_if<NotationError>(&parsed))
        CheckRefusal(text, *error);
    else
        CheckRoundTrip(std::get<std::vector<Move>>(parsed));
    return 0;
}
