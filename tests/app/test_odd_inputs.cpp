// The real binary given odd paths, odd stored values and odd settings: each case gives its message and
// exit code, and a listing of its folder before and after the run shows nothing renamed or replaced but
// the game's own files (the preference file, its last good copy, a damaged file kept aside).
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef BRAINWHEEL_BINARY
#error "the tests need the game binary's path"
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// Every entry under `folder` by its name there: "file CONTENT", "link TARGET", "folder" or "other".
std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    // The iterator lists a link to a folder but does not walk into it, so nothing outside the
    // folder is read.
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).string();
        // Asks about the entry itself and not what a link leads to. A prefs.json linked to
        // real/prefs.json is listed as "link real/prefs.json", and its target has an entry of its
        // own. Pipes fall through to "other" and are never opened, which could block.
        const fs::file_status status = fs::symlink_status(it->path());
        if (fs::is_symlink(status))
            entries[name] = "link " + fs::read_symlink(it->path()).string();
        else if (fs::is_regular_file(status))
            entries[name] = "file " + readFile(it->path());
        else
            entries[name] = fs::is_directory(status) ? "folder" : "other";
    }
    return entries;
}

struct Outcome {
    int code = -1;
    std::string error;
};

/// Runs the game with `args` (a shell word list) in `folder`; its exit code and stderr.
Outcome runGame(const fs::path& folder, const std::string& args) {
    // Kept beside the run's folder and not in it, or the listing taken after the run would show
    // one file too many.
    const fs::path err = folder.parent_path() / "stderr";
    // The arguments are left unquoted for the shell to split into words. The paths stand in single
    // quotes, so they must not contain one.
    const std::string command = "cd '" + folder.string() + "' && '" + BRAINWHEEL_BINARY + "' " + args +
                                " >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    Outcome outcome;
    // A crash gives -1, or 128 plus the signal number where the shell reports it (139 for
    // SIGSEGV). The cases expect 0, 1 or 2, so neither can pass for a proper exit.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.error = readFile(err);
    return outcome;
}

// A valid preference file whose 37 is easy to recognise: the link case looks for it after the run
// to see that stored values were loaded and saved again.
const char* const kSaved = R"({"version": 1, "values": {"time": {"int": 37}}})";

// One row of the table. `plant` fills the folder before the first listing, the names in
// `mayChange` are left out of the comparison, and `check` looks at the files afterwards; a row
// without a `check` has none run.
struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> plant;
    std::string args; // the folder is the working directory
    int code;
    std::string message;                // in stderr; empty: stderr is empty
    std::vector<std::string> mayChange; // names the run may create, change or remove
    std::function<void(const fs::path& folder)> check = nullptr;
};

// Starts from the test assets' full settings, so the one field set here is what sets the run
// apart.
fs::path settingsWith(const fs::path& folder, const std::string& field, const json& value) {
    json settings = json::parse(readFile(fs::path(TEST_ASSETS) / "settings.json"));
    settings[field] = value;
    writeFile(folder / "settings.json", settings.dump());
    return folder / "settings.json";
}

} // namespace

TEST(OddInputs, EachGivesItsMessageAndTouchesOnlyTheGamesFiles) {
    ScratchFolder scratch("odd-inputs");
    const fs::path work = scratch.path();
    // The shared scripts lie one level above the run's folder, hence the "../"; they stay out of
    // its listings.
    const std::string run = "--headless --script ../two.script --seed 3 ";
    const std::vector<std::string> prefsFiles = {"prefs.json", "prefs.json.bak"};
    // The scene number 4294967297 is 2^32 + 1: cut down to 32 bits it would become 1 and could
    // pass for a real scene, so the rows expect it to be refused with all its digits. Writes to
    // /dev/full fail with "No space left on device", which stands in for a full disk without
    // filling one.
    const std::vector<Case> cases = {
        {"a folder at --prefs",
         [](const fs::path& f) {
             fs::create_directory(f / "Documents");
             // A file inside the folder makes the listing show whether its content was touched,
             // not just whether the folder is still there.
             writeFile(f / "Documents/a", "x");
         },
         run + "--prefs Documents",
         2,
         "brainwheel: cannot keep the preferences in Documents: it is a folder, not a file",
         {}},
        {"a pipe at --prefs",
         [](const fs::path& f) { ::mkfifo((f / "pipe").c_str(), 0600); },
         run + "--prefs pipe",
         2,
         "it is a pipe, not a regular file",
         {}},
        {"a link to a device at --prefs",
         [](const fs::path& f) { fs::create_symlink("/dev/null", f / "null"); },
         run + "--prefs null",
         2,
         "it is a link to /dev/null, a device, not a regular file",
         {}},
        {"a link to the preference file",
         [](const fs::path& f) {
             fs::create_directory(f / "real");
             writeFile(f / "real/prefs.json", kSaved);
             // The target is relative to the link's own folder, so it holds whatever the scratch
             // path is.
             fs::create_symlink("real/prefs.json", f / "prefs.json");
         },
         run + "--prefs prefs.json",
         0,
         "",
         {"real/prefs.json", "real/prefs.json.bak"},
         [](const fs::path& f) {
             // Renaming a new file over prefs.json would replace the link with a plain file and
             // leave the target stale. The link must survive while the values change behind it.
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(f / "prefs.json")));
             json saved = json::parse(readFile(f / "real/prefs.json"));
             EXPECT_EQ(saved["values"]["time"]["int"], 37);
             EXPECT_TRUE(saved["values"].contains("RateUs")) << "the run's values reach the link's target";
         }},
        {"a folder at the last good copy",
         [](const fs::path& f) {
             // The folder's name is left out of `mayChange`, so both it and the file inside must
             // come through the run unchanged while prefs.json is still saved.
             writeFile(f / "prefs.json", kSaved);
             fs::create_directory(f / "prefs.json.bak");
             writeFile(f / "prefs.json.bak/a", "x");
         },
         run + "--prefs prefs.json",
         0,
         "prefs.json.bak is a folder, not a file, so no last good copy can be kept there; saving without one",
         {"prefs.json"},
         [](const fs::path& f) {
             EXPECT_TRUE(json::parse(readFile(f / "prefs.json"))["values"].contains("RateUs"));
         }},
        {"a folder at the temporary file",
         [](const fs::path& f) { fs::create_directory(f / "prefs.json.tmp"); }, run + "--prefs prefs.json", 0,
         "", prefsFiles,
         [](const fs::path& f) {
             // The planted folder must also still be there, as "prefs.json.tmp" is not among the
             // names that may change.
             EXPECT_TRUE(json::parse(readFile(f / "prefs.json"))["values"].contains("RateUs"));
         }},
        {"a damaged file beside a folder at .corrupt",
         [](const fs::path& f) {
             // The text stops in the middle of an object, as a file cut short would.
             writeFile(f / "prefs.json", "{\"version\": 1, \"values\": {\"time\"");
             // Takes the first name for a damaged file, so the next one, ending in ".corrupt.1",
             // has to be used.
             fs::create_directory(f / "prefs.json.corrupt");
             writeFile(f / "prefs.json.corrupt/a", "x");
         },
         run + "--prefs prefs.json",
         0,
         "preferences: prefs.json is damaged (not valid JSON); kept aside as prefs.json.corrupt.1; going on "
         "from defaults",
         {"prefs.json", "prefs.json.corrupt.1"},
         [](const fs::path& f) {
             // The damaged text must be kept byte for byte, not tidied or parsed again.
             EXPECT_EQ(readFile(f / "prefs.json.corrupt.1"), "{\"version\": 1, \"values\": {\"time\"");
         }},
        {"points that are no number",
         [](const fs::path& f) {
             // Two different faults in one file: a string where a float belongs, and a float under
             // a key that holds an int. Each must get its own line, and neither may stop the run.
             writeFile(
                 f / "prefs.json",
                 R"({"version": 1, "values": {"AllPoints": {"float": "nan"}, "time": {"float": 3.5}}})");
         },
         run + "--prefs prefs.json", 0,
         "preferences: key \"time\" holds the float 3.5, not an int; dropped\n"
         "preferences: key \"AllPoints\" holds NaN, not a finite number; dropped",
         prefsFiles,
         [](const fs::path& f) {
             // A dropped value must not find its way back into the saved file.
             json values = json::parse(readFile(f / "prefs.json"))["values"];
             EXPECT_FALSE(values.contains("AllPoints"));
             EXPECT_FALSE(values.contains("time"));
         }},
        {"counters at the largest int",
         [](const fs::path& f) {
             // 2147483647 is the largest 32-bit int, so adding one to either counter would
             // overflow.
             writeFile(f / "prefs.json", R"({"version": 1, "values": {"RateUs": {"int": 2147483647},
                 "RateMenu": {"int": 2147483647}, "isRate": {"int": 42}, "time": {"int": 37},
                 "AllPoints": {"float": 50}}})");
         },
         "--headless --script ../button_menu.script --seed 3 --prefs prefs.json", 0, "", prefsFiles,
         [](const fs::path& f) {
             // Compares the whole set of values, so a counter that wrapped, a value that was lost
             // and a key that was added would each fail.
             EXPECT_EQ(json::parse(readFile(f / "prefs.json"))["values"],
                       json::parse(R"({"RateUs": {"int": 2147483647}, "RateMenu": {"int": 2147483647},
                           "isRate": {"int": 42}, "time": {"int": 37}, "AllPoints": {"float": 50.0}})"));
         }},
        {"a scene number past 32 bits",
         [](const fs::path&) {},
         run + "--scene 4294967297",
         2,
         "brainwheel: no scene \"4294967297\" in the scene list",
         {}},
        {"a script loading a scene past 32 bits",
         [](const fs::path& f) { writeFile(f / "far.script", "frames 2\nload 4294967297\n"); },
         "--headless --script far.script",
         2,
         "script:2: no scene \"4294967297\" in the scene list",
         {}},
        {"a monkey held on a scene past 32 bits",
         [](const fs::path&) {},
         "--headless --monkey 10 --seed 1 --scene 4294967297",
         2,
         "brainwheel: no scene \"4294967297\" in the scene list",
         {}},
        {"the null device at --prefs",
         [](const fs::path&) {},
         run + "--prefs /dev/null",
         2,
         "cannot keep the preferences in /dev/null: it is a device, not a regular file",
         {},
         [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
        {"a trace on a full disk",
         [](const fs::path&) {},
         run + "--trace /dev/full",
         1,
         "brainwheel: cannot write the trace /dev/full: No space left on device",
         {}},
        {"a script naming an escape sequence",
         [](const fs::path& f) { writeFile(f / "escape.script", "frames 1\npress \x1b]0;owned\x07\n"); },
         "--headless --script escape.script",
         2,
         "script:2: no active object named \"\\x1B]0;owned\\x07\"",
         {},
         [](const fs::path&) {}},
        {"a rate key that names the points",
         [](const fs::path& f) { settingsWith(f, "rateKey", "AllPoints"); },
         run + "--settings settings.json",
         1,
         "field \"rateKey\": \"AllPoints\" is a key the game stores another value under",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind, which is why the run's folder and both scripts
        // are made again below.
        scratch.empty();
        const fs::path folder = work / "run";
        fs::create_directories(folder);
        writeFile(work / "two.script", "frames 2\n");
        writeFile(work / "button_menu.script", "frames 2\nload 8\nframes 30\n");
        c.plant(folder);
        // Taken after planting, so the planted files are part of what must stay the same.
        auto before = listing(folder);

        Outcome outcome = runGame(folder, c.args);
        EXPECT_EQ(outcome.code, c.code) << outcome.error;
        // Needs its own branch: searching for an empty text succeeds in any message, so the other
        // check would let unexpected output through.
        if (c.message.empty())
            EXPECT_EQ(outcome.error, "");
        else
            EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;

        auto after = listing(folder);
        // Erased from both sides, so such a name may appear, change or vanish. Only the exact name
        // is excused: entries inside a folder of that name are still compared.
        for (const std::string& name : c.mayChange) {
            before.erase(name);
            after.erase(name);
        }
        EXPECT_EQ(after, before);
        // The script with the escape sequence holds a raw ESC and BEL. Its message must spell them
        // out as \x1B and \x07, since the raw bytes would act on the terminal that shows them.
        EXPECT_EQ(outcome.error.find_first_of("\x07\x1b"), std::string::npos) << "raw control characters";
        if (c.check) c.check(folder);
    }
}

// A run killed at any moment keeps every trace line written up to then, each line whole.
TEST(OddInputs, AKilledRunKeepsItsTrace) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("brainwheel_killed_" + std::to_string(::getpid()));
    fs::create_directories(work);
    // Long enough that the run should still be busy when the kill comes half a second later; the
    // check of the status below confirms it.
    writeFile(work / "long.script", "frames 5184000\n");
    // Built before the fork, so the child has nothing left to do but start the game.
    const std::string trace = (work / "trace.jsonl").string(), script = (work / "long.script").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // execl returns only if the game could not be started. The child then leaves with 127, an
    // ordinary exit, which the signal check below turns into a failure. _exit keeps it from
    // running the test program's own cleanup.
    if (child == 0) {
        ::execl(BRAINWHEEL_BINARY, BRAINWHEEL_BINARY, "--headless", "--script", script.c_str(), "--trace",
                trace.c_str(), "--scene", "8", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::usleep(500000);
    ::kill(child, SIGKILL);
    // Waiting for the child also means the trace can no longer grow while it is read. SIGKILL
    // cannot be caught, so the game has no chance to write out lines it still held back.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself";
    std::ifstream in(trace);
    std::vector<json> events;
    // The parser throws on half a line, so a cut record fails the test here.
    for (std::string line; std::getline(in, line);)
        events.push_back(json::parse(line));
    // Stops the test before front() and back() are used on something empty.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front()["type"], "scene");
    // getline also accepts a last line without its line break, so the break is checked separately.
    EXPECT_EQ(readFile(trace).back(), '\n');
    bool buttonMenu = false;
    // The index is read only once the type is known to be "scene", as other events may lack that
    // field.
    for (const json& event : events)
        buttonMenu |= event["type"] == "scene" && event["index"] == 8;
    EXPECT_TRUE(buttonMenu) << "the load of the first frame is in the trace";
    fs::remove_all(work);
}
