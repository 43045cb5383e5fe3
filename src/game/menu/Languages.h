// The twelve languages the game speaks, each by its own name, and the player's choice among them. The
// choice is kept under the preference "Language" as the language's number in this list (the rate-us
// window's numbering: 0 Russian, 1 English, ... 11 Dutch); without it the game reads the system's
// language, or the one a run is given (--lang), which then also wins over the stored choice.
#pragma once

#include <array>
#include <string>

class Engine;

namespace languages {

struct Language {
    const char* code;    ///< "ru", the catalogue's name
    const char* ownName; ///< "Русский", as its speakers write it
};

inline constexpr const char* kChoiceKey = "Language";

const std::array<Language, 12>& all();
/// The list's entry for `code`'s language ("pt-BR" is Portuguese); nullptr for one the game does not speak.
const Language* of(const std::string& code);

/// Before the first scene: the stored choice, if there is one and the run was not given its language.
void applyChosen(Engine& engine);
/// The player's choice: stored, and read by every text from now on and by the rating prompts.
void choose(Engine& engine, const Language& language);

} // namespace languages
