// The texts of one language, read from a compiled gettext catalogue (the .mo form that msgfmt writes
// from po/LANG.po). Game code marks each text a player reads with Engine::tr or Engine::trn, which
// xgettext finds when it makes the template (tools/update_pot.sh); a text the catalogue lacks shows as
// it is written, in English.
#pragma once

#include "engine/text/PluralRule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Marks a text for the template where it is written (a table of names) but translated where it is
/// shown, with Engine::tr.
constexpr const char* translatable(const char* text) { return text; }

class MessageCatalogue;
/// No translation: every text stays as the code writes it.
const MessageCatalogue& untranslated();

class MessageCatalogue {
public:
    /// No texts: every text stays as written.
    MessageCatalogue() = default;

    /// The catalogue in the bytes of a .mo file, of either byte order; nothing (with `error` set) when
    /// they are damaged: a table or a text past the end, no texts in UTF-8, plural forms that do not read.
    static std::optional<MessageCatalogue> read(std::string_view bytes, std::string& error);

    std::string translate(std::string_view text) const;
    /// The form of `n` in this language; without a translation, `singular` for 1 and `plural` otherwise.
    std::string translate(std::string_view singular, std::string_view plural, unsigned long n) const;

    /// translate() under the names that the template's maker looks for: `text` in this language, and
    /// the form for `n` of a text that counts, with n filled in for its %d.
    std::string tr(std::string_view text) const { return translate(text); }
    std::string trn(std::string_view singular, std::string_view plural, long n) const;

    /// How many texts it translates.
    std::size_t size() const { return messages_.size(); }

private:
    /// Each text's translation; a plural text's forms in their order.
    std::unordered_map<std::string, std::vector<std::string>> messages_;
    PluralRule plural_;
};
