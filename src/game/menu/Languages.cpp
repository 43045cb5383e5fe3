/*
 * Keeps the language list and moves the player's choice between the preference store and the
 * engine. The stored value is an index into the list, written by choose and read back by
 * applyChosen.
 */
#include "game/menu/Languages.h"

#include "engine/Engine.h"
#include "engine/text/Translator.h"
#include "game/common/SoundPlayer.h"
#include "game/rating/RateUsWindow.h"

namespace languages {

// The order is part of the saved data: a stored 5 means "pl", so moving an entry would change the
// language of players who have already chosen.
const std::array<Language, 12>& all() {
    static const std::array<Language, 12> list{{
        {"ru", "Русский"},
        {"en", "English"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"de", "Deutsch"},
        {"pl", "Polski"},
        {"pt", "Português"},
        {"fr", "Français"},
        {"el", "Ελληνικά"},
        {"zh", "中文"},
        {"cs", "Čeština"},
        {"nl", "Nederlands"},
    }};
    return list;
}

const Language* of(const std::string& code) {
    const std::string language = primaryLanguage(code);
    for (const Language& each : all())
        if (language == each.code) return &each;
    return nullptr;
}

void applyChosen(Engine& engine) {
    // A language given for the run wins, and with nothing stored the engine's language stays as it
    // is.
    if (engine.config().languageGiven || !engine.prefs().hasKey(kChoiceKey)) return;
    const int stored = engine.prefs().getInt(kChoiceKey, -1);
    if (stored < 0 || stored >= static_cast<int>(all().size())) return; // a stranger value: the system's
    engine.setLanguage(all()[static_cast<std::size_t>(stored)].code);
}

void choose(Engine& engine, const Language& language) {
    // The index comes from pointer subtraction, so the argument must be an element of all()
    // itself, not a copy.
    engine.prefs().setInt(kChoiceKey, static_cast<int>(&language - all().data()));
    engine.setLanguage(language.code);
    // The sound player and the rate-us window outlive scenes: they take the new language now.
    if (auto* sound = engine.findComponent<SoundPlayer>()) sound->loadVoices(engine.assets());
    if (auto* window = engine.findComponent<rating::RateUsWindow>()) {
        window->language(rating::RateUsWindow::languageOf(engine));
        window->applyLanguage();
    }
}

} // namespace languages
