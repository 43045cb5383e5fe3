// Script parsing and the command line: bad input stops the start with a message naming the line.
#include "app/desktop/CommandLine.h"
#include "app/desktop/Script.h"

#include <gtest/gtest.h>

// Parses one script with ten kinds of command, then spot-checks the field each kind fills: count,
// seconds, coordinates, text or value.
TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    std::string error;
    auto commands = parseScript("# menu tour\nframes 3\n\nwait 1.5  # seconds\ndown 1 -2\ntap 0.5 0.5\n"
                                "press RateUs/3\nslide SizeSlider 4.5\nback\nload Main\ndump out.json\nshot a.png\n",
                                error);
    ASSERT_TRUE(commands) << error;
    // Twelve lines less the comment line and the blank one leave ten commands.
    ASSERT_EQ(commands->size(), 10u);
    EXPECT_EQ((*commands)[0].count, 3);
    EXPECT_EQ((*commands)[1].seconds, 1.5);
    EXPECT_EQ((*commands)[1].line, 4);
    EXPECT_EQ((*commands)[2].y, -2.0f);
    EXPECT_EQ((*commands)[4].text, "RateUs/3");
    EXPECT_EQ((*commands)[5].value, 4.5f);
    EXPECT_EQ((*commands)[7].text, "Main");
}

TEST(Script, KeyAndPadNameTheKeyOrButton) {
    std::string error;
    auto commands = parseScript("key Shift+Tab\nkey Enter\npad DpadUp\npad A\n", error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 4u);
    using Kind = ScriptCommand::Kind;
    // Both words give the same kind of command; what differs is whether key.key or key.pad is
    // filled.
    for (const ScriptCommand& command : *commands) EXPECT_EQ(command.kind, Kind::Key);
    EXPECT_TRUE((*commands)[0].key.key == Key::Tab && (*commands)[0].key.shift);
    EXPECT_EQ((*commands)[1].key.key, Key::Enter);
    EXPECT_EQ((*commands)[2].key.pad, PadButton::DpadUp);
    EXPECT_EQ((*commands)[3].key.pad, PadButton::A);
}

// Each script has one bad line, and the whole message is compared, so rewording an error means
// changing its case here. Names are matched with their case: "enter" is refused although "Enter"
// is a key.
TEST(Script, ABadLineStopsTheStartNamingTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The number cases tell two refusals apart. A value the type cannot hold counts as no number:
    // 1e999 for a double, twenty nines for a 64-bit integer, 1e39 for a float coordinate or slider
    // value. A value that fits but exceeds a day gets the limit message: 1e18 seconds, or
    // 999999999999 frames against 86400 x 60 = 5184000.
    for (Case c : {Case{"frames 2\njump 3\n", "script:2: unknown command \"jump\""},
                   Case{"frames\n", "script:1: expected \"frames N\""},
                   Case{"frames -1\n", "script:1: frames takes a whole number of 0 or more, not \"-1\""},
                   Case{"frames 2.5\n", "script:1: frames takes a whole number of 0 or more, not \"2.5\""},
                   Case{"wait soon\n", "script:1: wait takes seconds of 0 or more, not \"soon\""},
                   Case{"\n\ntap 1\n", "script:3: expected \"tap X Y\""},
                   Case{"down 1 y\n", "script:1: down takes two numbers, not \"1 y\""},
                   Case{"slide Speed x\n", "script:1: slide takes a number, not \"x\""},
                   Case{"back now\n", "script:1: expected \"back\""},
                   Case{"key\n", "script:1: expected \"key NAME\""},
                   Case{"key enter\n", "script:1: unknown key \"enter\" (Up, Down, Left, Right, Tab, Enter, Space, "
                                        "Escape, Backspace, Shift+Tab)"},
                   Case{"pad Enter\n", "script:1: unknown pad button \"Enter\" (A, B, Start, Back, LeftShoulder, "
                                        "RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight)"},
                   Case{"pad A B\n", "script:1: expected \"pad BUTTON\""},
                   // Numbers past what a run can do: each would overflow or run for ever.
                   Case{"wait 1e18\n", "script:1: wait takes at most a day of frame time (86400 s), not \"1e18\""},
                   Case{"wait 1e300\n", "script:1: wait takes at most a day of frame time (86400 s), not \"1e300\""},
                   Case{"wait 1e10\n", "script:1: wait takes at most a day of frame time (86400 s), not \"1e10\""},
                   Case{"wait 1e999\n", "script:1: wait takes seconds of 0 or more, not \"1e999\""},
                   Case{"frames 999999999999\n",
                        "script:1: frames takes at most a day of frame time (5184000 frames), not \"999999999999\""},
                   Case{"frames 99999999999999999999\n",
                        "script:1: frames takes a whole number of 0 or more, not \"99999999999999999999\""},
                   Case{"tap 1e300 0\n", "script:1: tap takes two numbers, not \"1e300 0\""},
                   Case{"slide SizeSlider -1e39\n", "script:1: slide takes a number, not \"-1e39\""}}) {
        // Fresh for each case, so a message left by the case before cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(parseScript(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Script, ADayOfFrameTimeIsTheLongestCommandAtAnyFrameTime) {
    std::string error;
    // The last argument is the frame time. At 0.0001 s a day is 86400 / 0.0001 = 864000000 frames,
    // so both lines sit exactly on the limit, which is itself allowed.
    auto longest = parseScript("wait 86400\nframes 864000000\n", error, 0.0001);
    ASSERT_TRUE(longest) << error;
    EXPECT_EQ((*longest)[1].count, 864000000);
    // With frames of one second the limit is 86400 frames, and one more is refused. The message
    // must give the limit for this frame time, not for the default one.
    EXPECT_FALSE(parseScript("frames 86401\n", error, 1.0));
    EXPECT_EQ(error, "script:1: frames takes at most a day of frame time (86400 frames), not \"86401\"");
}

namespace {
// Takes the arguments by value because argv needs writable characters; the pointers stay good
// until the function returns.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
    // The program's name fills the first place, as in a real argv. No null pointer closes the
    // list, so the count alone marks its end.
    std::vector<char*> argv{const_cast<char*>("brainwheel")};
    for (auto& arg : args) argv.push_back(arg.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}
} // namespace

// Good command lines first, each setting a few options, then the bad ones with their full
// messages. Some bad ones are wrong only in combination, such as --monkey without a seed or
// --frame-stats with --headless.
TEST(CommandLine, ReadsRunsAndRejectsBadArguments) {
    std::string error;
    auto run = parse({"--headless", "--script", "s.txt", "--seed", "7", "--dt", "0.05", "--scene", "Main"}, error);
    ASSERT_TRUE(run) << error;
    EXPECT_TRUE(run->headless);
    // seed is optional and is dereferenced here, so this line relies on "--seed 7" having been
    // read.
    EXPECT_EQ(*run->seed, 7u);
    EXPECT_EQ(run->dt, 0.05);
    auto window = parse({"--window", "600x960", "--renderer", "software"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->windowWidth, 600);
    EXPECT_FALSE(window->verbose);
    auto timed = parse({"--window", "800x1280", "--frame-stats", "frames.txt"}, error);
    ASSERT_TRUE(timed) << error;
    EXPECT_EQ(timed->frameStats, "frames.txt");
    auto cached = parse({"--art-cache", "/tmp/art"}, error);
    ASSERT_TRUE(cached) << error;
    EXPECT_EQ(cached->artCache, "/tmp/art");
    auto verbose = parse({"--verbose"}, error);
    ASSERT_TRUE(verbose) << error;
    EXPECT_TRUE(verbose->verbose);
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Some values sit where a simple range check slips. "nan" compares false with both bounds, so
    // testing only for too small or too large would let it through. 10000001 is one past the
    // limit, and 9223372036854775807 is the largest signed 64-bit integer, which must still get
    // the limit message.
    for (const Case& c : std::vector<Case>{
             {{"--window", "big"}, "--window takes WIDTHxHEIGHT between 100 and 8192, not \"big\""},
             {{"--renderer", "vulkan"}, "--renderer takes gpu or software, not \"vulkan\""},
             {{"--dt", "0"}, "--dt takes seconds from 0.0001 to 1, not \"0\""},
             {{"--dt", "1e-300"}, "--dt takes seconds from 0.0001 to 1, not \"1e-300\""},
             {{"--dt", "1.5"}, "--dt takes seconds from 0.0001 to 1, not \"1.5\""},
             {{"--dt", "nan"}, "--dt takes seconds from 0.0001 to 1, not \"nan\""},
             {{"--headless", "--monkey", "100"}, "--monkey needs --seed N"},
             {{"--monkey", "100", "--seed", "1"}, "--monkey runs headless: add --headless"},
             {{"--headless"}, "--headless needs --script FILE or --monkey EVENTS"},
             {{"--headless", "--script", "s.txt", "--frame-stats", "f.txt"},
              "--frame-stats times a window run: leave out --headless"},
             {{"--seed"}, "--seed needs a value"},
             {{"--art-cache", ""}, "--art-cache takes a folder, or off"},
             {{"--fast"}, "unknown argument \"--fast\""},
             {{"--headless", "--monkey", "10000001", "--seed", "1"},
              "--monkey takes at most 10000000 events, not \"10000001\""},
             {{"--headless", "--monkey", "9223372036854775807", "--seed", "1"},
              "--monkey takes at most 10000000 events, not \"9223372036854775807\""}}) {
        // error is shared by all the cases, and every expected message differs, so a refusal that
        // failed to write its own would be caught on the next line.
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

// A value echoed back in a message is cut at about 200 bytes (between characters), however long it is.
TEST(Script, LongValuesAreEchoedCutShort) {
    const std::string huge(100000, 'x');
    // The dots stand inside the quotes, and the byte count after them is that of the whole value,
    // not of the part shown.
    const std::string shown = "\"" + std::string(200, 'x') + "...\" (100000 bytes)";
    std::string error;
    // The same cut is expected for a bad value and a bad word in both parsers, so the four
    // messages share one expected ending.
    EXPECT_FALSE(parseScript("wait " + huge + "\n", error));
    EXPECT_EQ(error, "script:1: wait takes seconds of 0 or more, not " + shown);
    EXPECT_FALSE(parseScript(huge + "\n", error));
    EXPECT_EQ(error, "script:1: unknown command " + shown);
    EXPECT_FALSE(parse({"--window", huge}, error));
    EXPECT_EQ(error, "--window takes WIDTHxHEIGHT between 100 and 8192, not " + shown);
    EXPECT_FALSE(parse({huge}, error));
    EXPECT_EQ(error, "unknown argument " + shown);

    // A character that straddles the cut is left out whole: what is shown stays UTF-8.
    EXPECT_FALSE(parseScript("frames " + std::string(199, 'a') + "\xc3\xbc" + huge + "\n", error));
    // The two-byte character fills bytes 199 and 200, counted from 0, so a cut after 200 bytes
    // would keep only its first half. The text shown therefore stops at 199 bytes, while the size
    // counts everything: 199 + 2 + 100000 = 100201.
    EXPECT_EQ(error, "script:1: frames takes a whole number of 0 or more, not \"" + std::string(199, 'a') + "...\" (" +
                         std::to_string(199 + 2 + huge.size()) + " bytes)");
}
