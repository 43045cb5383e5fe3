// The game's own run given files that cannot be read (a folder, a pipe) or numbers it cannot run: a clear
// message and an exit code, never an abort or a run that does nothing and says it passed.
#include "app/desktop/App.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code;
    std::string error;
};

// Runs the game's main inside the test process with both output streams captured. The argument
// pointers lead into args, taken by value so that the strings are writable and outlive the call.
// Stdout is fetched just to end its capture.
Outcome runGame(std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>("brainwheel")};
    for (auto& arg : args)
        argv.push_back(arg.data());
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    int code = app::main(static_cast<int>(argv.size()), argv.data());
    ::testing::internal::GetCapturedStdout();
    return {code, ::testing::internal::GetCapturedStderr()};
}

class BadFiles : public ::testing::Test {
protected:
    std::string put(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the game opens the file.
        std::ofstream(folder_ + "/" + name) << text;
        return folder_ + "/" + name;
    }
    ScratchFolder scratch_{"bad-files"};
    // Must stay below scratch_, whose path it reads while the fixture is being built.
    std::string folder_ = scratch_.path();
};

TEST_F(BadFiles, AFileThatCannotBeReadIsNamedWithTheReason) {
    const std::string script = put("ok.script", "frames 2\n");
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test instead of giving a message.
    ASSERT_EQ(::mkfifo((folder_ + "/pipe").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string error;
    };
    // A bad settings file ends with code 1 and a bad script with code 2.
    for (const Case& c : std::vector<Case>{
             {{"--headless", "--script", script, "--settings", folder_},
              1,
              "brainwheel: settings file " + folder_ + ": cannot be read: a folder, not a file\n"},
             {{"--headless", "--script", script, "--settings", folder_ + "/pipe"},
              1,
              "brainwheel: settings file " + folder_ + "/pipe: cannot be read: a pipe, not a regular file\n"},
             {{"--headless", "--script", script, "--settings", folder_ + "/none.json"},
              1,
              "brainwheel: settings file " + folder_ +
                  "/none.json: cannot be read: No such file or directory\n"},
             {{"--headless", "--script", folder_},
              2,
              "brainwheel: the script " + folder_ + " cannot be read: a folder, not a file\n"},
             {{"--headless", "--script", folder_ + "/pipe"},
              2,
              "brainwheel: the script " + folder_ + "/pipe cannot be read: a pipe, not a regular file\n"}}) {
        Outcome outcome = runGame(c.args);
        EXPECT_EQ(outcome.code, c.code) << c.args.back();
        // The whole of stderr is compared, so an extra line fails the case as well.
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST_F(BadFiles, ASettingsFileThatIsNotJsonIsNamed) {
    const std::string script = put("ok.script", "frames 2\n");
    // The first text is complete but its number is beyond a double's range; the other two break
    // off early.
    for (const char* text : {"{\"window\": 1e999}", "{\"window\": ", "[1, 2"}) {
        Outcome outcome =
            runGame({"--headless", "--script", script, "--settings", put("settings.json", text)});
        EXPECT_EQ(outcome.code, 1) << text;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins this way. The parser's own words after the bracket are left
        // open.
        EXPECT_EQ(outcome.error.rfind(
                      "brainwheel: settings file " + folder_ + "/settings.json: not valid JSON (", 0),
                  0u)
            << outcome.error;
    }
}

TEST_F(BadFiles, ACommandLongerThanADayStopsTheStartNotTheRun) {
    // The sizes differ on purpose: 1e300 is beyond a 64-bit integer, while the others fit one but
    // not 32 bits.
    for (const char* line : {"wait 1e18", "wait 1e300", "wait 1e10", "frames 999999999999"}) {
        Outcome outcome = runGame({"--headless", "--script", put("long.script", std::string(line) + "\n")});
        EXPECT_EQ(outcome.code, 2) << line;
        EXPECT_EQ(outcome.error.rfind("script:1: ", 0), 0u) << outcome.error;
    }
    // Here the script is harmless and the step is at fault: 1 divided by 1e-300 is 1e300, a count
    // no integer type holds.
    Outcome tiny = runGame({"--headless", "--script", put("s.script", "wait 1\n"), "--dt", "1e-300"});
    EXPECT_EQ(tiny.code, 2);
    EXPECT_NE(tiny.error.find("--dt takes seconds from 0.0001 to 1"), std::string::npos) << tiny.error;
}

} // namespace
