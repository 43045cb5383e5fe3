// The language the player reads and its catalogue: the engine's texts go through here. A language code
// ("ru", "pt-BR", "zh-Hans-CN") chooses the catalogue of its first part, assets/locale/LANG.mo; a language
// without one reads English, the texts as the code writes them.
#pragma once

#include "engine/text/MessageCatalogue.h"

#include <initializer_list>
#include <string>

class Translator {
public:
    /// Reads the catalogue of `code` from the assets folder at `assetsRoot`. Returns why a catalogue
    /// that is there could not be used (empty when all is well, or when there is none): the player then
    /// reads English.
    std::string use(const std::string& code, const std::string& assetsRoot);

    /// The code given to use(), as the system or the player gave it ("en" at first).
    const std::string& language() const { return language_; }
    /// The catalogue's language ("ru"), or "en" when the texts are English.
    const std::string& catalogueLanguage() const { return catalogueLanguage_; }
    const MessageCatalogue& messages() const { return messages_; }

    /// Whether the assets folder has a catalogue for `code`'s language (English always counts).
    static bool hasCatalogue(const std::string& code, const std::string& assetsRoot);

private:
    std::string language_ = "en";
    std::string catalogueLanguage_ = "en";
    MessageCatalogue messages_;
};

/// The first part of a language code, lowercased: "pt" of "pt-BR", "zh" of "zh_Hans".
std::string primaryLanguage(const std::string& code);

/// `pattern` with each "%s" or "%d" filled in by the next of `values`, in order ("%%" is one "%"): the
/// numbers and names that a translated sentence carries, wherever its language puts them.
std::string fillIn(const std::string& pattern, std::initializer_list<std::string> values);
