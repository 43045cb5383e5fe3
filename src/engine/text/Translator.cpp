/*
 * Chooses the message catalogue for a language code and fills values into translated patterns. The
 * code is cut to its primary language, checked, and made into a path under the assets; use() then
 * loads that file. Its return value is a message for a real failure and empty otherwise, which
 * includes a language that has no catalogue.
 */
#include "engine/text/Translator.h"

#include "engine/RegularFile.h"

#include <cerrno>

namespace {

std::string cataloguePath(const std::string& language, const std::string& assetsRoot) {
    return assetsRoot + "/locale/" + language + ".mo";
}

// Two or three lower-case letters leave no room for a slash or a dot, so the path stays inside the
// locale folder.
bool namesALanguage(const std::string& language) {
    if (language.size() < 2 || language.size() > 3) return false;
    for (char c : language)
        if (c < 'a' || c > 'z') return false;
    return true;
}

} // namespace

// "pt-BR" and "PT_br.UTF-8" both give "pt".
std::string primaryLanguage(const std::string& code) {
    std::string language;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        language.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return language;
}

bool Translator::hasCatalogue(const std::string& code, const std::string& assetsRoot) {
    const std::string language = primaryLanguage(code);
    if (language == "en") return true;
    if (!namesALanguage(language)) return false;
    RegularFile file(cataloguePath(language, assetsRoot));
    // Tells only that the file opens; use() may still find that it does not read.
    return file.isOpen();
}

std::string Translator::use(const std::string& code, const std::string& assetsRoot) {
    language_ = code;
    // Back to English first, so every early return below leaves a working state. `language_` keeps
    // the code as asked, even when no catalogue is loaded for it.
    catalogueLanguage_ = "en";
    messages_ = MessageCatalogue();
    const std::string language = primaryLanguage(code);
    // Only a plain language name reaches the file system: a code is outside input.
    if (language == "en" || !namesALanguage(language)) return {};
    const std::string path = cataloguePath(language, assetsRoot);
    std::string reason;
    const std::optional<std::string> bytes = readRegularFile(path, reason);
    if (!bytes) {
        // Opened again for its error number, since a missing file is no failure but any other
        // reason is reported.
        RegularFile probe(path);
        return probe.openError() == ENOENT ? std::string() : "cannot read " + path + ": " + reason;
    }
    std::optional<MessageCatalogue> read = MessageCatalogue::read(*bytes, reason);
    if (!read) return "cannot use " + path + ": " + reason;
    messages_ = std::move(*read);
    catalogueLanguage_ = language;
    return {};
}

// Values go in by order, and %s and %d are treated alike: "%d of %s" with "3" and "x" gives "3 of
// x". "%%" gives one percent sign; a placeholder with no value left stays as written. Inserted
// values are not scanned again.
std::string fillIn(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string text;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char kind = pattern[i + 1];
            if (kind == '%') {
                text.push_back('%');
                ++i;
                continue;
            }
            if ((kind == 's' || kind == 'd') && next != values.end()) {
                text += *next++;
                ++i;
                continue;
            }
        }
        text.push_back(pattern[i]);
    }
    return text;
}
