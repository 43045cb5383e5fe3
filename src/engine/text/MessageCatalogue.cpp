/*
 * Parses a compiled catalogue into a map from original text to translated forms, and looks texts
 * up in it. read() settles the byte order from the magic number, checks the header, then copies
 * each pair of strings out, so the catalogue does not need the input bytes afterwards. One failed
 * check gives up the whole catalogue. Lookups report no errors: a text without an entry, or with
 * an empty translation, comes back as the code wrote it.
 */
#include "engine/text/MessageCatalogue.h"

#include "engine/core/Utf8.h"
#include "engine/text/Translator.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

/// Reads the file's 32-bit words in its own byte order, refusing any read past the end.
class Words {
public:
    Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    bool at(std::size_t offset, std::uint32_t& value) const {
        // Checking the offset first keeps the subtraction from wrapping below zero.
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        value = swapped_ ? (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3])
                         : (std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
        return true;
    }

    /// The string of table entry `index` (its length, then its offset); the byte after it must be NUL.
    bool string(std::uint32_t table, std::uint32_t index, std::string_view& text) const {
        std::uint32_t length = 0, offset = 0;
        // Widened before the arithmetic, so that where size_t has 64 bits a huge table offset
        // cannot wrap round to a valid one.
        const std::size_t entry = std::size_t(table) + std::size_t(index) * 8;
        if (!at(entry, length) || !at(entry + 4, offset)) return false;
        // The `<=` demands one byte more than the text, for the NUL that is read next.
        if (offset > bytes_.size() || bytes_.size() - offset <= length || bytes_[offset + length] != '\0') return false;
        text = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

// Returns at least one part, an empty one for empty text, which is why the lookups may use front()
// and size() - 1 unchecked. Text with one NUL inside gives two parts.
std::vector<std::string> splitAtNul(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

/// The value of `name` in the catalogue's header (its lines "Name: value").
std::string headerField(std::string_view header, std::string_view name) {
    for (std::size_t start = 0; start < header.size();) {
        std::size_t end = header.find('\n', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(start, end - start);
        // The colon must follow at once, so a longer field name that begins the same is passed
        // over. The value keeps its leading blank.
        if (line.substr(0, name.size()) == name && line.size() > name.size() && line[name.size()] == ':')
            return std::string(line.substr(name.size() + 1));
        start = end + 1;
    }
    return {};
}

} // namespace

const MessageCatalogue& untranslated() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const MessageCatalogue none;
    return none;
}

std::optional<MessageCatalogue> MessageCatalogue::read(std::string_view bytes, std::string& error) {
    std::uint32_t magic = 0;
    // Read as little-endian, the magic appears as kMagic in a little-endian file and with its
    // bytes reversed in a big-endian one. That alone decides `swapped`, whatever the machine's own
    // order.
    if (!Words(bytes, false).at(0, magic) || (magic != kMagic && magic != 0xde120495)) {
        error = "not a compiled message catalogue";
        return std::nullopt;
    }
    const Words words(bytes, magic != kMagic);
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!words.at(4, revision) || !words.at(8, count) || !words.at(12, originals) || !words.at(16, translations)) {
        error = "the catalogue's header is cut short";
        return std::nullopt;
    }
    // The upper 16 bits hold the major revision: 0 and 1 pass, while 0x00020000 gives 2 and is
    // refused.
    if (revision >> 16 > 1) {
        error = "a catalogue revision this game does not read";
        return std::nullopt;
    }
    if (count > bytes.size() / 16) { // each text takes two table entries of 8 bytes at the least
        error = "the catalogue counts more texts than it holds";
        return std::nullopt;
    }
    MessageCatalogue catalogue;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!words.string(originals, i, original) || !words.string(translations, i, translation)) {
            error = "text " + std::to_string(i) + " lies past the catalogue's end";
            return std::nullopt;
        }
        if (!isValidUtf8(original) || !isValidUtf8(translation)) {
            error = "text " + std::to_string(i) + " is not UTF-8";
            return std::nullopt;
        }
        if (original.empty()) { // the header
            if (const std::string forms = headerField(translation, "Plural-Forms"); !forms.empty()) {
                std::optional<PluralRule> rule = PluralRule::parse(forms, error);
                if (!rule) return std::nullopt;
                catalogue.plural_ = std::move(*rule);
            }
            // The header is not stored, so size() does not count it and no lookup hands it out as
            // a text.
            continue;
        }
        // A plural text is keyed by its singular; its forms follow one another, NUL between them.
        const std::string key(original.substr(0, original.find('\0')));
        catalogue.messages_[key] = splitAtNul(translation);
    }
    return catalogue;
}

std::string MessageCatalogue::translate(std::string_view text) const {
    const auto found = messages_.find(std::string(text));
    if (found == messages_.end() || found->second.front().empty()) return std::string(text);
    return found->second.front();
}

std::string MessageCatalogue::translate(std::string_view singular, std::string_view plural, unsigned long n) const {
    const auto found = messages_.find(std::string(singular));
    if (found == messages_.end()) return std::string(n == 1 ? singular : plural);
    const std::vector<std::string>& forms = found->second;
    const std::size_t form = static_cast<std::size_t>(plural_.formFor(n));
    // A text may hold fewer forms than the rule counts: form 2 of a text with two forms takes the
    // last, index 1.
    const std::string& chosen = forms[form < forms.size() ? form : forms.size() - 1];
    return chosen.empty() ? std::string(n == 1 ? singular : plural) : chosen;
}

std::string MessageCatalogue::trn(std::string_view singular, std::string_view plural, long n) const {
    // The form goes by the size of the number while the text shows its sign: -1 takes the form for
    // 1 and reads "-1". Subtracting as unsigned is defined even for the most negative long, where
    // -n would overflow.
    const unsigned long count = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    return fillIn(translate(singular, plural, count), {std::to_string(n)});
}
