#include "engine/JsonPreferenceStore.h"

#include "engine/RegularFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using nlohmann::json;

namespace {

// ---------------------------------------------------------------- files

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

/// Makes a rename or a new entry in `folder` durable. Folders that cannot be synced (some file systems
/// refuse fsync on a folder) count as synced: there is nothing more to do for them.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return result == 0 || error == EINVAL || error == ENOTSUP;
}

/// Creates `folder` and its missing parents; true when it exists as a folder afterwards.
bool makeFolders(const std::string& folder) {
    struct stat status{};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0755) == 0) {
            if (!syncFolder(folderOf(part))) return false;
        } else if (errno != EEXIST) {
            return false;
        }
        if (end == std::string::npos) return true;
    }
}

/// Writes `text` to a new file at `path` and fsyncs it; false with errno set. Whatever stood at `path` is
/// removed first and the file is created exclusively, so a link planted there is replaced, never followed.
bool writeSynced(const std::string& path, const std::string& text) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : EIO;
            ::close(fd);
            errno = error;
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}

// ---------------------------------------------------------------- format

constexpr int formatVersion = 1;

std::string jsonText(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

json floatJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value); // exact; nlohmann prints doubles so they read back the same
}

std::string encode(const std::map<std::string, PreferenceStore::Value>& values) {
    std::string text = "{\"version\": " + std::to_string(formatVersion) + ", \"values\": {";
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        text += separator;
        text += "  " + jsonText(key) + ": ";
        if (const int* number = std::get_if<int>(&value))
            text += "{\"int\": " + std::to_string(*number) + "}";
        else
            text += "{\"float\": " + jsonText(floatJson(std::get<float>(value))) + "}";
        separator = ",\n";
    }
    text += "\n}}\n";
    return text;
}

std::optional<int> decodeInt(const json& number) {
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(value);
    } else if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<float> decodeFloat(const json& number) {
    if (number.is_number()) {
        const double value = number.get<double>();
        if (std::fabs(value) <= FLT_MAX) return static_cast<float>(value);
    } else if (number.is_string()) {
        const auto& word = number.get_ref<const std::string&>();
        if (word == "nan") return NAN;
        if (word == "inf") return INFINITY;
        if (word == "-inf") return -INFINITY;
    }
    return std::nullopt;
}

std::optional<PreferenceStore::Value> decodeValue(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    if (auto found = entry.find("int"); found != entry.end()) {
        if (auto value = decodeInt(*found)) return *value;
    } else if (auto found = entry.find("float"); found != entry.end()) {
        if (auto value = decodeFloat(*found)) return *value;
    }
    return std::nullopt;
}

/// True when `value` nests deeper than `limit` levels; looks no deeper than that.
bool nestsDeeper(const json& value, int limit) {
    if (!value.is_structured()) return false;
    if (limit == 0) return true;
    for (const json& inner : value)
        if (nestsDeeper(inner, limit - 1)) return true;
    return false;
}

/// A dropped value as a log line shows it: short, and never printed whole when it nests deep (printing
/// recurses once a level, and a damaged file may nest a million levels).
std::string describe(const json& value) {
    if (nestsDeeper(value, 8)) return std::string("a deeply nested JSON ") + value.type_name();
    std::string shown = jsonText(value);
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return shown;
}

/// What one file held: its values, or why it is damaged.
struct FileContent {
    bool missing = false;
    std::optional<std::map<std::string, PreferenceStore::Value>> values;
    std::vector<std::string> dropped; // a line for each key whose value was not an int or a float
    std::string problem;              // why the file is damaged, when it is
};

FileContent readContent(const std::string& path) {
    FileContent content;
    // Only a regular file of a bounded size is read: a pipe or a link to a device is a damaged file.
    RegularFile file(path);
    const std::optional<std::string> text = file.readAll();
    if (!text) {
        const int error = file.openError();
        content.missing = error == ENOENT || error == ENOTDIR; // ENOTDIR: a file where its folder would be
        content.problem = "cannot be read: " + file.failure();
        return content;
    }
    const json document = json::parse(*text, nullptr, false);
    if (text->empty()) {
        content.problem = "empty";
    } else if (document.is_discarded()) {
        content.problem = "not valid JSON";
    } else if (!document.is_object()) {
        content.problem = std::string("a JSON ") + document.type_name() + ", not an object";
    } else if (auto version = document.find("version");
               version == document.end() || !version->is_number_integer() || *version != formatVersion) {
        content.problem = "no \"version\": " + std::to_string(formatVersion);
    } else if (auto values = document.find("values"); values == document.end() || !values->is_object()) {
        content.problem = "no \"values\" object";
    } else {
        content.values.emplace();
        for (const auto& [key, entry] : values->items()) {
            if (auto value = decodeValue(entry)) {
                content.values->emplace(key, *value);
                continue;
            }
            std::string shown = describe(entry);
            content.dropped.push_back("preferences: " + path + ": key " + jsonText(key) + " holds " + shown +
                                      ", not an int or a float; dropped");
        }
    }
    return content;
}

} // namespace

// ---------------------------------------------------------------- store

JsonPreferenceStore::JsonPreferenceStore(std::string file, LogFunction log)
    : file_(std::move(file)), log_(std::move(log)) {
    try {
        load();
    } catch (const std::exception& error) {
        replaceAll({});
        fileIsGood_ = false;
        report("preferences: could not load " + file_ + " (" + error.what() + "); going on from defaults");
    } catch (...) {
        replaceAll({});
        fileIsGood_ = false;
        report("preferences: could not load " + file_ + "; going on from defaults");
    }
}

void JsonPreferenceStore::load() {
    FileContent main = readContent(file_);
    if (main.values) {
        for (const std::string& line : main.dropped) report(line);
        replaceAll(std::move(*main.values));
        fileIsGood_ = true;
        return;
    }
    const std::string backup = file_ + ".bak";
    FileContent copy = readContent(backup);
    const std::string goingOn =
        copy.values ? "going on from the last good copy " + backup : std::string("going on from defaults");

    // Damaged files are renamed, not deleted: the player's values may still be read out of them by hand.
    const auto keepAside = [&](const std::string& path, const std::string& problem) {
        const std::string aside = path + ".corrupt";
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            syncFolder(folderOf(path));
            report("preferences: " + path + " is damaged (" + problem + "); kept aside as " + aside + "; " +
                   goingOn);
        } else {
            report("preferences: " + path + " is damaged (" + problem + ") and " +
                   systemError("could not be kept aside") + "; " + goingOn);
        }
    };
    if (!main.missing) keepAside(file_, main.problem);
    if (!copy.values && !copy.missing) keepAside(backup, copy.problem);
    if (!copy.values) return;

    // A crash between the two renames of a save leaves only the last good copy.
    if (main.missing) report("preferences: " + file_ + " is missing; " + goingOn);
    for (const std::string& line : copy.dropped) report(line);
    replaceAll(std::move(*copy.values));
}

bool JsonPreferenceStore::save() {
    std::string failure;
    bool saved = false;
    try {
        saved = writeFile(failure);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (saved) {
        markClean();
        failureReported_ = false;
        return true;
    }
    if (!failureReported_) report("preferences: could not save " + file_ + ": " + failure);
    failureReported_ = true;
    return false;
}

bool JsonPreferenceStore::writeFile(std::string& failure) {
    const std::string text = encode(values());
    const std::string folder = folderOf(file_);
    const std::string temporary = file_ + ".tmp";
    const std::string backup = file_ + ".bak";

    if (!makeFolders(folder)) {
        failure = systemError("cannot create the folder " + folder);
        return false;
    }
    if (!writeSynced(temporary, text)) {
        failure = systemError("cannot write " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (fileIsGood_) {
        if (::rename(file_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
            failure = systemError("cannot rename " + file_ + " to " + backup);
            ::unlink(temporary.c_str());
            return false;
        }
        fileIsGood_ = false; // until the new file is in place, the last good copy is the only one
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        failure = systemError("cannot rename " + temporary + " to " + file_);
        ::unlink(temporary.c_str());
        return false;
    }
    fileIsGood_ = true;
    if (!syncFolder(folder)) {
        failure = systemError("cannot sync the folder " + folder);
        return false;
    }
    return true;
}

void JsonPreferenceStore::report(const std::string& line) const {
    if (!log_) return;
    try {
        log_(line);
    } catch (...) {
        // A failing log must not take the player's values with it.
    }
}
