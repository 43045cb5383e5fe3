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

/// Throws AssetError naming `file` when it could not be opened as a regular file.
void requireOpen(const RegularFile& in, const std::string& file) {
    if (in.isOpen()) return;
    if (in.openError() == ENOENT || in.openError() == ENOTDIR) throw AssetError("missing asset: " + file);
    throw AssetError("asset cannot be read: " + file + ": " + in.failure());
}

/// Up to `count` bytes of `in` from `offset`; throws AssetError naming `file` on a read error.
std::string readBytes(RegularFile& in, std::uint64_t offset, std::size_t count, const std::string& file) {
    std::optional<std::string> data = in.readAt(offset, count);
    if (!data) throw AssetError("asset cannot be read: " + file + ": " + in.failure());
    return std::move(*data);
}

std::uint32_t bigEndian32(const std::string& data, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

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
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) return number;
    }
    return {};
}

int svgLength(const std::string& tag, const char* attribute, const std::string& file) {
    std::string number = svgAttributeNumber(tag, attribute);
    if (number.empty())
        throw AssetError("image without a pixel " + std::string(attribute) + " attribute: " + file);
    const double length = std::strtod(number.c_str(), nullptr);
    if (!(length >= 0.5 && length < kMaxImageSide + 0.5))
        throw AssetError("image with a " + std::string(attribute) + " out of range: " + file);
    return static_cast<int>(std::lround(length));
}

bool numericLess(const fs::path& a, const fs::path& b) {
    const std::string sa = a.stem().string(), sb = b.stem().string();
    char* endA = nullptr;
    char* endB = nullptr;
    long na = std::strtol(sa.c_str(), &endA, 10), nb = std::strtol(sb.c_str(), &endB, 10);
    bool numA = endA != sa.c_str(), numB = endB != sb.c_str();
    if (numA && numB && na != nb) return na < nb;
    if (numA != numB) return numA; // numbered files first
    return sa < sb;
}

} // namespace

void readImageSize(const std::string& file, int& width, int& height) {
    RegularFile in(file);
    requireOpen(in, file);
    std::string head = readBytes(in, 0, 4096, file);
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

float readWavLength(const std::string& file) {
    RegularFile in(file);
    requireOpen(in, file);
    const std::uint64_t size = in.size();
    const std::string riff = readBytes(in, 0, 12, file);
    if (riff.size() < 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0)
        throw AssetError("not a WAV file: " + file);
    // Offsets in 64 bits: a chunk size near 4 GB steps past the end of the file instead of wrapping.
    std::uint32_t byteRate = 0;
    for (std::uint64_t at = 12; at + 8 <= size;) {
        const std::string header = readBytes(in, at, 8, file);
        if (header.size() < 8) break;
        const std::uint64_t chunkSize = littleEndian32(header, 4);
        const std::uint64_t body = at + 8;
        if (header.compare(0, 4, "fmt ") == 0) {
            const std::string format = chunkSize >= 16 ? readBytes(in, body, 16, file) : std::string();
            if (format.size() < 16) throw AssetError("WAV file with a damaged format chunk: " + file);
            byteRate = littleEndian32(format, 8);
        } else if (header.compare(0, 4, "data") == 0) {
            if (byteRate == 0) throw AssetError("WAV file without a format chunk: " + file);
            const std::uint64_t available = size - body;
            return static_cast<float>(static_cast<double>(std::min(chunkSize, available)) / byteRate);
        }
        at = body + chunkSize + (chunkSize & 1u);
    }
    throw AssetError("WAV file without sound data: " + file);
}

AssetLoader::AssetLoader(std::string root) : root_(std::move(root)) {}

std::string AssetLoader::file(const std::string& relativePath) const {
    fs::path full = fs::path(root_) / relativePath;
    if (!fs::exists(full)) throw AssetError("missing asset: " + full.string());
    return full.string();
}

const Image& AssetLoader::image(const std::string& path) {
    auto cached = images_.find(path);
    if (cached != images_.end()) {
        noteSceneImage(*cached->second);
        return *cached->second;
    }
    fs::path base = fs::path(root_) / path;
    fs::path chosen;
    for (const char* extension : {".svg", ".png"}) {
        fs::path candidate = base;
        candidate += extension;
        if (fs::exists(candidate)) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.empty()) throw AssetError("missing asset: " + base.string() + ".svg");
    auto image = std::make_unique<Image>();
    image->path = path;
    image->file = chosen.string();
    readImageSize(image->file, image->width, image->height);
    const Image& stored = *image;
    images_.emplace(path, std::move(image));
    noteSceneImage(stored);
    return stored;
}

void AssetLoader::beginScene() {
    sceneImages_.clear();
    sceneImageSet_.clear();
    sceneClipFiles_.clear();
    sceneClipSet_.clear();
}

void AssetLoader::noteSceneImage(const Image& image) {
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
    std::sort(files.begin(), files.end(), numericLess);
    std::vector<SpritePtr> sprites;
    for (const auto& file : files) sprites.push_back(sprite(path + "/" + file.stem().string()));
    return sprites;
}

SoundClip AssetLoader::clip(const std::string& path, const std::string& id) {
    std::string full = (fs::path(root_) / path).string() + ".wav";
    auto cached = clipLengths_.find(full);
    float length = cached != clipLengths_.end() ? cached->second : readWavLength(full);
    clipLengths_[full] = length;
    if (sceneClipSet_.insert(full).second) sceneClipFiles_.push_back(full);
    return SoundClip{id, full, length};
}
