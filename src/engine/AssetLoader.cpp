#include "engine/AssetLoader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readHead(const std::string& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError("missing asset: " + file);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

std::uint32_t bigEndian32(const std::string& data, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t littleEndian32(const std::string& data, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

int svgLength(const std::string& tag, const char* attribute, const std::string& file) {
    std::regex pattern(std::string("\\s") + attribute + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern))
        throw AssetError("image without a pixel " + std::string(attribute) + " attribute: " + file);
    return static_cast<int>(std::lround(std::strtod(match[1].str().c_str(), nullptr)));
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
    std::string head = readHead(file, 4096);
    if (head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        width = static_cast<int>(bigEndian32(head, 16));
        height = static_cast<int>(bigEndian32(head, 20));
        return;
    }
    std::size_t open = head.find("<svg");
    if (open == std::string::npos) {
        // The root tag may follow a long comment: read the whole file.
        std::ifstream in(file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        head = all.str();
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
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError("missing asset: " + file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string data = all.str();
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        throw AssetError("not a WAV file: " + file);
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= data.size();) {
        std::uint32_t size = littleEndian32(data, at + 4);
        std::string id = data.substr(at, 4);
        if (id == "fmt " && at + 16 <= data.size()) byteRate = littleEndian32(data, at + 8 + 8);
        if (id == "data") {
            if (byteRate == 0) throw AssetError("WAV file without a format chunk: " + file);
            std::uint32_t available = static_cast<std::uint32_t>(data.size() - (at + 8));
            return static_cast<float>(std::min(size, available)) / static_cast<float>(byteRate);
        }
        at += 8 + size + (size & 1u);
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
    if (cached != images_.end()) return *cached->second;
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
    return stored;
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
    return SoundClip{id, full, length};
}

std::vector<const Image*> AssetLoader::loadedImages() const {
    std::vector<const Image*> images;
    images.reserve(images_.size());
    for (const auto& [path, image] : images_) images.push_back(image.get());
    return images;
}

std::vector<std::string> AssetLoader::loadedClipFiles() const {
    std::vector<std::string> files;
    files.reserve(clipLengths_.size());
    for (const auto& [file, length] : clipLengths_) files.push_back(file);
    return files;
}
