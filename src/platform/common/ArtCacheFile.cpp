/*
 * Turns one picture into a self-checking string of bytes and back. encode compresses the pixels,
 * then appends the fields in the order in which decode's Reader takes them out, so the two must
 * change together. decode checks the fields, the header's digest, the key and the payload's
 * length, then what the zstd frame says of itself, and only then asks the caller for room and
 * decompresses into it. Failure is an empty string from encode, and false with a reason from
 * decode.
 */
#include "platform/common/ArtCacheFile.h"

#include "platform/common/Sha256.h"

#include <zstd.h>

#include <cstring>

namespace art_cache_file {

namespace {

// The version is compared as part of these bytes, so raising it refuses every file written with
// the old one.
constexpr char kMagic[8] = {'B', 'W', 'A', 'R', 'T', '\r', '\n', 2};
constexpr std::size_t kHeaderCheckBytes = 16;
// Fast enough to leave no mark on a worker's time (about 1.5 ms for a 800 x 1280 picture), and the
// pictures' flat colours compress to 1 to 5 % of their pixels anyway.
constexpr int kLevel = 1;

void putNumber(std::string& out, std::uint64_t value, int bytes) {
    // Shifting gives the same file on any machine: 800 (0x320) in four bytes goes out as 20 03 00
    // 00.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

/// Reads the file's fields in order; any read past the end marks it cut short.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool number(int size, std::uint64_t& value) {
        if (bytes_.size() - at_ < static_cast<std::size_t>(size)) return false;
        value = 0;
        // Without the unsigned char cast, a byte above 0x7f could be sign-extended and set all the
        // higher bits.
        for (int i = 0; i < size; ++i) value |= std::uint64_t(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return true;
    }
    bool bytes(std::uint64_t count, std::string_view& out) {
        // at_ never passes the end, so this subtraction cannot wrap, whereas at_ + count could
        // with a huge count from a damaged file.
        if (bytes_.size() - at_ < count) return false;
        out = bytes_.substr(at_, static_cast<std::size_t>(count));
        at_ += static_cast<std::size_t>(count);
        return true;
    }
    std::size_t left() const { return bytes_.size() - at_; }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

/// The check of the header's bytes (magic, key, width and height): the start of their digest.
std::string headerCheck(std::string_view header) {
    return sha256Hex(header).substr(0, kHeaderCheckBytes);
}

std::uint64_t pixelBytes(int width, int height) {
    return std::uint64_t(width) * std::uint64_t(height) * 4;
}

bool sizeAllowed(int width, int height) {
    return width > 0 && height > 0 && std::uint64_t(width) * std::uint64_t(height) <= kMaxPixels;
}

} // namespace

std::string encode(const std::string& key, int width, int height, const void* pixels) {
    if (!sizeAllowed(width, height)) return {};
    const std::size_t size = static_cast<std::size_t>(pixelBytes(width, height));
    // Room for the worst case, so pixels that do not compress still fit; it is cut to the real
    // length below.
    std::string payload(ZSTD_compressBound(size), '\0');
    ZSTD_CCtx* context = ZSTD_createCCtx();
    if (!context) return {};
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kLevel);
    // decode refuses a frame without a checksum or with no content size, so both settings are part
    // of the format.
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, 1);
    const std::size_t packed = ZSTD_compress2(context, payload.data(), payload.size(), pixels, size);
    ZSTD_freeCCtx(context);
    if (ZSTD_isError(packed)) return {};
    payload.resize(packed);

    std::string file(kMagic, sizeof kMagic);
    putNumber(file, key.size(), 4);
    file += key;
    putNumber(file, static_cast<std::uint64_t>(width), 4);
    putNumber(file, static_cast<std::uint64_t>(height), 4);
    // Must follow the height directly: the check covers exactly what has been appended so far.
    file += headerCheck(file);
    putNumber(file, payload.size(), 8);
    file += payload;
    return file;
}

bool decode(std::string_view file, const std::string& key, const Room& room, std::string& problem) {
    Reader read(file);
    std::string_view magic, storedKey, check, payload;
    std::uint64_t keyLength = 0, width = 0, height = 0, payloadLength = 0;
    if (!read.bytes(sizeof kMagic, magic)) {
        problem = "cut short";
        return false;
    }
    if (std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
        problem = "not a picture file of this game's format";
        return false;
    }
    if (!read.number(4, keyLength) || !read.bytes(keyLength, storedKey) || !read.number(4, width) ||
        !read.number(4, height)) {
        problem = "cut short";
        return false;
    }
    // Taken before the check itself is read. With a key of 100 bytes it spans 8 + 4 + 100 + 4 + 4
    // = 120 bytes.
    const std::string_view header = file.substr(0, file.size() - read.left());
    if (!read.bytes(kHeaderCheckBytes, check) || !read.number(8, payloadLength)) {
        problem = "cut short";
        return false;
    }
    // Comes before the key is compared, so a damaged key is reported as damage and not as other
    // art.
    if (check != headerCheck(header)) {
        problem = "damaged (its key or size does not match its check)";
        return false;
    }
    if (storedKey != key) {
        problem = "made from other art, at another size or by another rasteriser";
        return false;
    }
    if (payloadLength != read.left()) {
        problem = payloadLength > read.left() ? "cut short" : "longer than its pixels";
        return false;
    }
    read.bytes(payloadLength, payload);
    // The stored numbers go up to 4294967295, so each is bounded before the cast to int, which
    // could otherwise turn it negative.
    if (width > kMaxPixels || height > kMaxPixels || !sizeAllowed(int(width), int(height))) {
        problem = "of a size no picture has";
        return false;
    }

    const std::uint64_t size = pixelBytes(int(width), int(height));
    // A zstd frame (its magic number, RFC 8878) whose descriptor says it carries a checksum.
    constexpr unsigned char kFrameMagic[4] = {0x28, 0xb5, 0x2f, 0xfd};
    constexpr unsigned char kChecksumFlag = 0x04;
    // Four magic bytes and the descriptor make five. The frame must also end where the payload
    // does, so trailing bytes or a second frame are refused.
    if (payload.size() < 5 || std::memcmp(payload.data(), kFrameMagic, 4) != 0 ||
        !(static_cast<unsigned char>(payload[4]) & kChecksumFlag) ||
        ZSTD_findFrameCompressedSize(payload.data(), payload.size()) != payload.size()) {
        problem = "damaged (its pixels do not read back)";
        return false;
    }
    // zstd reports an unknown size or an error as a value near the top of 64 bits, which cannot
    // equal `size` (at most 1073741824).
    if (ZSTD_getFrameContentSize(payload.data(), payload.size()) != size) {
        problem = "holding pixels of another size than it says";
        return false;
    }
    // Called only once the frame's stated size agrees with the header, so the room of width *
    // height words is exactly the capacity given to the decompression below.
    void* pixels = room(int(width), int(height));
    if (!pixels) {
        problem = "of another size than asked for";
        return false;
    }
    // Decompressing checks the frame's checksum of every pixel.
    const std::size_t unpacked = ZSTD_decompress(pixels, static_cast<std::size_t>(size), payload.data(), payload.size());
    if (ZSTD_isError(unpacked) || unpacked != size) {
        problem = "damaged (its pixels do not read back)";
        return false;
    }
    return true;
}

} // namespace art_cache_file
