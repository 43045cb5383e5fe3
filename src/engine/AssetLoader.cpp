/*
 * Finds asset files under one root folder, reads as much of them as it takes to learn an image's
 * logical size or a clip's length and caption, and keeps the results. A request goes through
 * chooseFile, which prefers the copy of the language in use, then through a cache keyed by the
 * chosen file, and reaches readImageSize or readClipHeader only when that file is new. Images and
 * clips asked for are also entered in the scene's lists; beginScene empties these, so it has to
 * run before a scene's first request. No pixels or sound are decoded here.
 */
#include "engine/AssetLoader.h"

#include "engine/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Logical image sides beyond this are damaged headers, not art.
constexpr double kMaxImageSide = 65535.0;
// A clip's comment header holds a few short texts; one larger than this is damaged (or art, not ours).
constexpr std::size_t kMaxClipHeader = 64 * 1024;

/// Throws AssetError naming `file` when it could not be opened as a regular file.
void requireOpen(const RegularFile& in, const std::string& file) {
    if (in.isOpen()) return;
    // ENOTDIR means a folder on the way is really a file, so the asset cannot exist and counts as
    // missing, like ENOENT. Other errors keep the system's reason in the message.
    if (in.openError() == ENOENT || in.openError() == ENOTDIR) throw AssetError("missing asset: " + file);
    throw AssetError("asset cannot be read: " + file + ": " + in.failure());
}

/// Up to `count` bytes of `in` from `offset`; throws AssetError naming `file` on a read error.
std::string readBytes(RegularFile& in, std::uint64_t offset, std::size_t count, const std::string& file) {
    // A file that ends early gives a shorter text, not an error, so callers compare the size with
    // what they need.
    std::optional<std::string> data = in.readAt(offset, count);
    if (!data) throw AssetError("asset cannot be read: " + file + ": " + in.failure());
    return std::move(*data);
}

// The caller makes sure four bytes exist at `at`. The step through unsigned char matters: a byte
// such as 0x80 held in a signed char would widen to 0xFFFFFF80 and spoil the higher bytes. The
// bytes 00 00 01 00 give 256.
std::uint32_t bigEndian32(const std::string& data, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The same with the lowest byte first, as Ogg pages and Opus comments store their numbers: 00 01
// 00 00 gives 256.
std::uint32_t littleEndian32(const std::string& data, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// The number of `attribute="N"` (or 'N', "Npx") in a root tag, as text; empty when there is none.
/// Scanned by hand: building a pattern matcher for every image made most of the start-up's work.
std::string svgAttributeNumber(const std::string& tag, const std::string& attribute) {
    for (std::size_t at = tag.find(attribute); at != std::string::npos; at = tag.find(attribute, at + 1)) {
        // The name must follow white space, so a search for "width" passes over "stroke-width" and
        // goes on to the next match.
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        std::size_t i = at + attribute.size();
        auto skipSpaces = [&] {
            while (i < tag.size() && isSpace(tag[i])) ++i;
        };
        skipSpaces();
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        skipSpaces();
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        ++i;
        skipSpaces();
        std::size_t digits = i;
        while (i < tag.size() && (std::isdigit(static_cast<unsigned char>(tag[i])) || tag[i] == '.')) ++i;
        if (i == digits) continue;
        std::string number = tag.substr(digits, i - digits);
        skipSpaces();
        if (tag.compare(i, 2, "px") == 0) i += 2;
        skipSpaces();
        // Only a closing quote accepts the number, so width="100%" or "10em" is not taken for 100
        // or 10 pixels.
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) return number;
    }
    return {};
}

int svgLength(const std::string& tag, const char* attribute, const std::string& file) {
    std::string number = svgAttributeNumber(tag, attribute);
    if (number.empty())
        throw AssetError("image without a pixel " + std::string(attribute) + " attribute: " + file);
    const double length = std::strtod(number.c_str(), nullptr);
    // The bounds are set so that the rounded result lies from 1 to 65535: 0.5 becomes 1 and
    // 65535.4 becomes 65535, while 0.4 is refused.
    if (!(length >= 0.5 && length < kMaxImageSide + 0.5))
        throw AssetError("image with a " + std::string(attribute) + " out of range: " + file);
    return static_cast<int>(std::lround(length));
}

/// The whole number `digits` spell, from 1 to `most`; 0 when they spell none.
std::uint64_t wholeNumber(const std::string& digits, std::uint64_t most) {
    // Twelve digits stay far below the 64-bit limit, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 12) return 0;
    std::uint64_t number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Zero doubles as the failure value, so a spelled "0" is refused like "48k" or a number above
    // `most`.
    return number <= most ? number : 0;
}

// Orders files by the number their names begin with, so 2 comes before 10, where plain text order
// would put 10 first; "10", "2", "extra" sort as 2, 10, extra.
bool numericLess(const fs::path& a, const fs::path& b) {
    const std::string sa = a.stem().string(), sb = b.stem().string();
    char* endA = nullptr;
    char* endB = nullptr;
    long na = std::strtol(sa.c_str(), &endA, 10), nb = std::strtol(sb.c_str(), &endB, 10);
    bool numA = endA != sa.c_str(), numB = endB != sb.c_str();
    if (numA && numB && na != nb) return na < nb;
    if (numA != numB) return numA; // numbered files first
    // Names with equal numbers, such as "01" and "1", still need a fixed order, so the text
    // decides.
    return sa < sb;
}

} // namespace

void readImageSize(const std::string& file, int& width, int& height) {
    RegularFile in(file);
    requireOpen(in, file);
    std::string head = readBytes(in, 0, 4096, file);
    // The 24 bytes asked for cover the signature (8), the first chunk's length and type (4 + 4),
    // and the width and height at offsets 16 and 20 read below.
    const bool png = head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
    if (png && head.compare(12, 4, "IHDR") == 0) {
        const std::uint32_t w = bigEndian32(head, 16), h = bigEndian32(head, 20);
        if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide)
            throw AssetError("image with a size out of range (" + std::to_string(w) + "x" +
                             std::to_string(h) + "): " + file);
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return;
    }
    std::size_t open = head.find("<svg");
    if (open == std::string::npos) {
        // The root tag may follow a long comment: read the whole file.
        std::optional<std::string> all = in.readAll();
        if (!all) throw AssetError("asset cannot be read: " + file + ": " + in.failure());
        head = std::move(*all);
        open = head.find("<svg");
        if (open == std::string::npos) throw AssetError("not an SVG or PNG image: " + file);
    }
    std::size_t close = head.find('>', open);
    std::string tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
    width = svgLength(tag, "width", file);
    height = svgLength(tag, "height", file);
    if (width <= 0 || height <= 0) throw AssetError("image with an empty size: " + file);
}

// Gathers the first two packets from the Ogg pages, then reads the comment texts in the second.
// `at` is the start of the current page and `packet` the number of packets finished; a packet may
// run on into the next page, since its text is kept between pages.
ClipHeader readClipHeader(const std::string& file) {
    RegularFile in(file);
    requireOpen(in, file);
    const std::uint64_t size = in.size();
    auto damaged = [&](const std::string& what) { return AssetError("Ogg Opus file with " + what + ": " + file); };
    // The first two packets of the stream: the identification header and the comment header. Pages are
    // read one by one, each checked against the file's size, so a damaged one never reads past the end.
    std::string packets[2];
    int packet = 0;
    std::uint32_t serial = 0;
    for (std::uint64_t at = 0; packet < 2;) {
        // The fixed part of a page header is 27 bytes, the last being the number of segments. With
        // fewer left, the empty text fails the test below.
        const std::string head = at + 27 <= size ? readBytes(in, at, 27, file) : std::string();
        if (head.size() < 27 || head.compare(0, 4, "OggS") != 0) {
            if (at == 0) throw AssetError("not an Ogg Opus file: " + file);
            throw damaged("a damaged header");
        }
        // The first page's serial number marks the stream to follow; pages with another serial are
        // stepped over without reading their bodies.
        if (at == 0) serial = littleEndian32(head, 14);
        const std::size_t segments = static_cast<unsigned char>(head[26]);
        const std::string lacing = readBytes(in, at + 27, segments, file);
        if (lacing.size() < segments) throw damaged("a damaged header");
        std::uint64_t body = at + 27 + segments;
        const bool ours = littleEndian32(head, 14) == serial;
        // Each segment has one length byte. A packet of 300 bytes has the lengths 255 and 45, and
        // one of exactly 255 bytes has 255 and 0, so the zero length still has to be counted as an
        // end.
        for (std::size_t i = 0; i < segments && packet < 2; ++i) {
            const std::size_t length = static_cast<unsigned char>(lacing[i]);
            if (ours) {
                // Tested before the bytes are read, so a damaged stream cannot make the packet
                // grow without limit.
                if (packets[packet].size() + length > kMaxClipHeader) throw damaged("a comment header too large");
                const std::string bytes = readBytes(in, body, length, file);
                if (bytes.size() < length) throw damaged("a damaged header");
                packets[packet] += bytes;
                if (length < 255) ++packet; // a lacing value under 255 ends the packet
            }
            body += length;
        }
        at = body;
    }
    if (packets[0].size() < 19 || packets[0].compare(0, 8, "OpusHead") != 0)
        throw AssetError("not an Ogg Opus file: " + file);
    // The comment header: "OpusTags", the vendor, then a count of "NAME=value" texts, each after its length.
    const std::string& tags = packets[1];
    if (tags.compare(0, 8, "OpusTags") != 0) throw damaged("a damaged comment header");
    std::size_t at = 8;
    // Takes the next text and moves `at` past it. The length is compared with what remains after
    // `at`, so a huge value in a damaged file cannot slip through.
    auto text = [&]() -> std::string {
        if (at + 4 > tags.size()) throw damaged("a damaged comment header");
        const std::uint64_t length = littleEndian32(tags, at);
        at += 4;
        if (length > tags.size() - at) throw damaged("a damaged comment header");
        std::string value = tags.substr(at, length);
        at += length;
        return value;
    };
    text(); // the encoder's name
    if (at + 4 > tags.size()) throw damaged("a damaged comment header");
    const std::uint32_t count = littleEndian32(tags, at);
    at += 4;
    ClipHeader header;
    bool haveLength = false;
    // A false count cannot keep this loop going: each text uses at least four bytes, and text()
    // throws once they run out.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string comment = text();
        const std::size_t equals = comment.find('=');
        std::string name = comment.substr(0, equals);
        // Comment names are matched without regard to case, so "length=" works as well as
        // "LENGTH=".
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string value = equals == std::string::npos ? std::string() : comment.substr(equals + 1);
        if (name == "CAPTION") header.caption = value;
        if (name != "LENGTH") continue;
        // "<samples>/<rate>", whole numbers: the rate up to 384 kHz, the clip from a sample to an hour.
        const std::size_t slash = value.find('/');
        // The rate is read first because it sets the limit for the samples, at most 384000 * 3600.
        // "96000/48000" gives 2 seconds; a missing slash, a zero or a stray character on either
        // side ends as samples == 0.
        const std::uint64_t rate = slash == std::string::npos ? 0 : wholeNumber(value.substr(slash + 1), 384000);
        const std::uint64_t samples = rate == 0 ? 0 : wholeNumber(value.substr(0, slash), rate * 3600);
        if (samples == 0) throw damaged("a bad LENGTH comment \"" + value + "\" (expected <samples>/<rate>)");
        header.length = static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
        haveLength = true;
    }
    if (!haveLength) throw AssetError("Ogg Opus file without its length (a LENGTH=<samples>/<rate> comment): " + file);
    return header;
}

AssetLoader::AssetLoader(std::string root) : root_(std::move(root)) {}

std::string AssetLoader::file(const std::string& relativePath) const {
    fs::path full = fs::path(root_) / relativePath;
    if (!fs::exists(full)) throw AssetError("missing asset: " + full.string());
    return full.string();
}

// English is stored as the empty code, so "en" and "" share the same cache entries and chooseFile
// skips the lang folder.
void AssetLoader::setLanguage(const std::string& code) { language_ = code == "en" ? std::string() : code; }

// The folder outweighs the extension: a language's .png is chosen before the plain tree's .svg,
// while within one folder the order of `extensions` decides.
std::string AssetLoader::chooseFile(const std::string& path, std::initializer_list<const char*> extensions) const {
    std::vector<fs::path> bases;
    if (!language_.empty()) bases.push_back(fs::path(root_) / "lang" / language_ / path);
    bases.push_back(fs::path(root_) / path);
    std::error_code error;
    for (const fs::path& base : bases)
        for (const char* extension : extensions) {
            fs::path candidate = base;
            // Appended as text, not set with replace_extension, which would cut a name with a dot
            // in it: "v1.2" has to become "v1.2.svg".
            candidate += extension;
            if (fs::exists(candidate, error)) return candidate.string();
        }
    return {};
}

// Remembers the answer by language and path ("ru/art/ui/panel"), so a repeated request does not
// touch the disk. The reference stays good while the loader lives, because images are held by
// pointer and not removed.
const Image& AssetLoader::image(const std::string& path) {
    const std::string lookup = language_ + '/' + path;
    auto known = lookups_.find(lookup);
    // loadImage throws before anything is entered, so a failed request is tried afresh next time.
    if (known == lookups_.end()) known = lookups_.emplace(lookup, &loadImage(path)).first;
    noteSceneImage(*known->second);
    return *known->second;
}

// Looks up by the asked-for path, not the file, so an image loaded under one language leads to its
// counterpart in another.
const Image& AssetLoader::inLanguage(const Image& image) {
    const std::string lookup = language_ + '/' + image.path;
    if (auto known = lookups_.find(lookup); known != lookups_.end()) return *known->second;
    try {
        return *lookups_.emplace(lookup, &loadImage(image.path)).first->second;
    } catch (const AssetError&) {
        return image; // the scene that shows it says what is wrong with it
    }
}

const Image& AssetLoader::loadImage(const std::string& path) {
    const std::string chosen = chooseFile(path, {".svg", ".png"});
    if (chosen.empty()) throw AssetError("missing asset: " + (fs::path(root_) / path).string() + ".svg");
    // Languages without their own copy choose the same plain file and so share one Image.
    auto cached = images_.find(chosen);
    if (cached != images_.end()) return *cached->second;
    auto image = std::make_unique<Image>();
    image->path = path;
    image->file = chosen;
    // The closing "/" keeps a code from matching a longer folder name that begins with it. An
    // image that fell back to the plain tree keeps its language unset.
    if (!language_.empty() && chosen.rfind((fs::path(root_) / "lang" / language_).string() + "/", 0) == 0)
        image->language = language_;
    readImageSize(image->file, image->width, image->height);
    return *images_.emplace(chosen, std::move(image)).first->second;
}

// Only the lists are emptied; the caches stay, so a later scene gets its images without reading
// them again.
void AssetLoader::beginScene() {
    sceneImages_.clear();
    sceneImageSet_.clear();
    sceneClipFiles_.clear();
    sceneClipSet_.clear();
}

void AssetLoader::noteSceneImage(const Image& image) {
    // The set turns away repeats while the vector keeps the order of first request.
    if (sceneImageSet_.insert(&image).second) sceneImages_.push_back(&image);
}

std::vector<SpritePtr> AssetLoader::spritesIn(const std::string& path) {
    fs::path folder = fs::path(root_) / path;
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw AssetError("missing asset folder: " + folder.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        auto extension = entry.path().extension();
        if (extension == ".svg" || extension == ".png") files.push_back(entry.path());
    }
    // A directory is listed in no particular order, so the sort is what makes the sequence
    // dependable.
    std::sort(files.begin(), files.end(), numericLess);
    std::vector<SpritePtr> sprites;
    // The plain folder decides which names exist, but each is asked for through sprite, so a
    // language's own copy still takes its place and the image counts for the scene.
    for (const auto& file : files) sprites.push_back(sprite(path + "/" + file.stem().string()));
    return sprites;
}

SoundClip AssetLoader::clip(const std::string& path, const std::string& id) {
    std::string full = chooseFile(path, {".opus"});
    if (full.empty()) full = (fs::path(root_) / path).string() + ".opus"; // read, to throw the usual error
    auto cached = clipHeaders_.find(full);
    if (cached == clipHeaders_.end()) cached = clipHeaders_.emplace(full, readClipHeader(full)).first;
    if (sceneClipSet_.insert(full).second) sceneClipFiles_.push_back(full);
    // The header is cached by file but the id comes from the caller, so one file can serve under
    // several ids.
    return SoundClip{id, full, cached->second.length, cached->second.caption};
}
