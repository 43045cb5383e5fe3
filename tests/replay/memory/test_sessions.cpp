// A session of each memory game on the real binary: the test reads every task from the run's dumps,
// plays several tasks right and one wrong, and checks the trace's sounds (clips and volumes), the answer
// log lines and the labels the player saw.
#include "Session.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace session;

namespace {

constexpr int kSeed = 7;

/// The sounds from the first `first` onwards, in order.
std::vector<std::string> from(const std::vector<std::string>& sounds, const std::string& first) {
    auto at = std::find(sounds.begin(), sounds.end(), first);
    return std::vector<std::string>(at, sounds.end());
}

/// Picture ids in the order the task window showed them, from dumps every half second of a show.
std::vector<int> pictures(const Session& run, const std::vector<int>& dumps) {
    std::vector<int> shown;
    std::string last;
    for (int k : dumps) {
        std::string now = sprite(*object(run.dump(k), "TaskWindow"));
        if (!now.empty() && now != last) shown.push_back(std::stoi(now.substr(now.rfind('/') + 1)));
        last = now;
    }
    return shown;
}

/// The numbers' cells of a dump: number -> world position.
std::map<int, std::pair<float, float>> numberCells(const Json& dump) {
    std::map<int, std::pair<float, float>> cells;
    for (const Json& each : dump["objects"])
        if (each["name"] == "Number" && each.contains("text")) {
            int number = std::stoi(each["text"]["text"].get<std::string>());
            cells[number] = {each["position"][0], each["position"][1]};
        }
    return cells;
}

/// The circles showing `art`, by name.
std::vector<std::string> circlesShowing(const Json& dump, const std::string& art) {
    std::vector<std::string> names;
    for (const Json& each : dump["objects"])
        if (each["tag"] == "GameItem" && sprite(each) == art) names.push_back(each["name"]);
    return names;
}

std::string point(std::pair<float, float> at) {
    return std::to_string(at.first) + " " + std::to_string(at.second);
}

} // namespace

TEST(MemorySession, ThreeTasksRightThenAWrongTouchFallsBackToOnePicture) {
    Session game("memories", kSeed);
    game.add("load memories");
    game.add("wait 1");
    const int before = game.addDump();
    game.add("press Start");
    std::vector<std::vector<int>> tasks;
    for (int length = 1; length <= 4; ++length) {
        std::vector<int> show;
        for (int half = 0; half <= 2 * length; ++half) {
            game.add("wait 0.5");
            show.push_back(game.addDump());
        }
        ASSERT_TRUE(game.run()) << game.failure();
        EXPECT_EQ(label(game.dump(show.front()), "Step"), "Curent Step :" + std::to_string(length));
        std::vector<int> task = pictures(game, show);
        ASSERT_EQ(static_cast<int>(task.size()), length);
        tasks.push_back(task);
        if (length < 4) {
            for (int id : task)
                game.add("press " + std::to_string(id)); // cells are named by their picture
            game.add("wait 0.6"); // the next task comes a second after the last right touch
        } else {
            game.add("press " + std::to_string((task[0] + 1) % 9));
            game.add("wait 1.5");
        }
    }
    // Two seconds after the wrong touch: a task of one picture.
    std::vector<int> show;
    for (int half = 0; half <= 2; ++half) {
        game.add("wait 0.5");
        show.push_back(game.addDump());
    }
    ASSERT_TRUE(game.run()) << game.failure();
    EXPECT_EQ(label(game.dump(before), "Step"), "Curent Step :1");
    EXPECT_EQ(label(game.dump(show.front()), "Step"), "Curent Step :1");
    EXPECT_EQ(pictures(game, show).size(), 1u);

    std::vector<std::string> expected{"phrase/2@1"};
    for (int length = 1; length <= 3; ++length) {
        expected.push_back("effect/3@0.6");
        for (int i = 0; i < length; ++i)
            expected.push_back("effect/11@1");
    }
    expected.insert(expected.end(), {"effect/3@0.6", "effect/4@0.6", "effect/3@0.6"});
    EXPECT_EQ(game.sounds(), expected);
    std::vector<std::string> answers;
    for (const std::string& line : game.logs())
        if (line.find("<><><>") != std::string::npos) answers.push_back(line);
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(answers.back(), std::to_string((tasks[3][0] + 1) % 9) + "<><><>" + std::to_string(tasks[3][0]));
}

TEST(MemorySession, NumbersOpenedInOrderThreeTimesThenAWrongOneStartsAgain) {
    Session game("numbers", kSeed);
    game.add("load Number");
    game.add("wait 1");
    const int before = game.addDump();
    game.add("tap 0 -5.5"); // the first touch, below the field
    game.add("wait 0.5");
    std::vector<int> steps;
    for (int task = 0; task < 4; ++task) {
        const int shown = game.addDump();
        ASSERT_TRUE(game.run()) << game.failure();
        std::map<int, std::pair<float, float>> cells = numberCells(game.dump(shown));
        ASSERT_GE(cells.size(), 2u) << "task " << task;
        game.add("wait 1.2"); // covered 1.5 s after the task came; input opens
        if (task < 3) {
            for (const auto& [number, at] : cells)
                game.add("tap " + point(at)); // ascending
            steps.push_back(game.addDump());
            game.add("wait 2"); // the next task comes 1.3 s after the last right cell
        } else {
            game.add("tap " + point(cells.rbegin()->second)); // the largest first: wrong
            steps.push_back(game.addDump());
            game.add("wait 2.5");
        }
    }
    const int again = game.addDump();
    ASSERT_TRUE(game.run()) << game.failure();
    EXPECT_EQ(label(game.dump(before), "Info"),
              "Touch the screen to begin!\nOpen the numbers, smallest first.");
    EXPECT_EQ(label(game.dump(before), "Step"), "") << "hidden until the first touch";
    for (int task = 0; task < 3; ++task)
        EXPECT_EQ(label(game.dump(steps[task]), "Step"), "Curent Step :" + std::to_string(task + 1));
    EXPECT_EQ(label(game.dump(steps[3]), "Step"), "Curent Step :0");
    EXPECT_EQ(label(game.dump(again), "Info"), "");
    EXPECT_EQ(numberCells(game.dump(again)).size(), 2u) << "level 0 again";

    // Per task: created, covered, then a chime per cell; the wrong cell buzzes at full volume.
    std::vector<std::string> sounds = game.sounds();
    EXPECT_EQ(sounds.front(), "phrase/3@1");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect/3@0.6"), 5);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect/5@0.6"), 4)
        << "the last task is not covered yet";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect/4@1"), 1);
    std::vector<std::string> tail = from(sounds, "effect/4@1");
    EXPECT_EQ(tail, (std::vector<std::string>{"effect/4@1", "effect/3@0.6"}));
    const std::vector<std::string> logs = game.logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "sjow"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "blick off"), 4);
}

TEST(MemorySession, CirclesStartWithTheirAnimationAndAWrongTouchShowsTheAnswer) {
    Session game("circles", kSeed);
    game.add("load circle");
    game.add("wait 1");
    game.add("back"); // ignored before the start permission
    game.add("wait 0.5");
    const int before = game.addDump();
    game.add("press Start");
    game.add("wait 2"); // the start animation gives the permission; the first task lights
    std::vector<int> answered;
    for (int task = 0; task < 4; ++task) {
        const int lit = game.addDump();
        ASSERT_TRUE(game.run()) << game.failure();
        std::vector<std::string> circles = circlesShowing(game.dump(lit), "art/memory/circle_light");
        ASSERT_FALSE(circles.empty()) << "task " << task;
        game.add("wait 2"); // plain again: the player may answer
        if (task < 3) {
            for (const std::string& name : circles)
                game.add("press Field/" + name);
            answered.push_back(game.addDump());
            game.add("wait 2"); // the next task lights 1.5 s after the last right touch
        } else {
            std::string wrong;
            for (int k = 0; k < 16 && wrong.empty(); ++k)
                if (std::find(circles.begin(), circles.end(), std::to_string(k)) == circles.end())
                    wrong = std::to_string(k);
            game.add("press Field/" + wrong);
            answered.push_back(game.addDump());
            ASSERT_TRUE(game.run()) << game.failure();
            const Json shown = game.dump(answered.back());
            EXPECT_EQ(circlesShowing(shown, "art/memory/circle_dark"), std::vector<std::string>{wrong});
            EXPECT_EQ(circlesShowing(shown, "art/memory/circle_light"), circles) << "the answer shows";
            game.add("wait 3.2");
        }
    }
    const int again = game.addDump();
    ASSERT_TRUE(game.run()) << game.failure();
    EXPECT_EQ(label(game.dump(before), "Step"), "") << "shown from the start button on";
    EXPECT_NE(label(game.dump(before), "Info"), "");
    for (int task = 0; task < 3; ++task)
        EXPECT_EQ(label(game.dump(answered[task]), "Step"), "Step : " + std::to_string(task + 1));
    EXPECT_EQ(label(game.dump(answered[3]), "Step"), "Step : 0");
    EXPECT_EQ(circlesShowing(game.dump(again), "art/memory/circle_light").size(), 1u) << "level 0 again";

    std::vector<std::string> sounds = game.sounds();
    ASSERT_GE(sounds.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.begin() + 5),
              (std::vector<std::string>{"phrase/4@1", "effect/6@0.6", "clip/blickLine@1", "clip/blick@1",
                                        "effect/3@0.6"}));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect/3@0.6"), 5);
    EXPECT_EQ(from(sounds, "effect/4@0.6"), (std::vector<std::string>{"effect/4@0.6", "effect/3@0.6"}));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect/2@1"), 0)
        << "the back key waits for the start";
    for (const Json& event : game.trace())
        if (event["type"] == "scene") {
            EXPECT_NE(event["index"], 1) << "nothing left the game";
        }
}
