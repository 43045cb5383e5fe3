// SDL starts with an empty compose table, and the player's own setting (or none) comes back after.
#include "platform/sdl/ComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {
std::optional<std::string> composeFile() {
    const char* value = std::getenv("XCOMPOSEFILE");
    return value ? std::optional<std::string>(value) : std::nullopt;
}
} // namespace

TEST(ComposeTable, EmptyWhileSdlStartsThenThePlayersOwnAgain) {
    const std::optional<std::string> outside = composeFile();
    for (const std::optional<std::string>& players :
         {std::optional<std::string>(), std::optional<std::string>("/home/p/.XCompose")}) {
        if (players)
            ::setenv("XCOMPOSEFILE", players->c_str(), 1);
        else
            ::unsetenv("XCOMPOSEFILE");
        {
            EmptyComposeTable empty;
            EXPECT_EQ(composeFile(), std::optional<std::string>("/dev/null"));
            empty.restore();
            EXPECT_EQ(composeFile(), players);
            ::setenv("XCOMPOSEFILE", "/set/later", 1); // restored once: a later setting is left alone
        }
        EXPECT_EQ(composeFile(), std::optional<std::string>("/set/later"));
        {
            EmptyComposeTable gone; // a window that never opened puts it back as it goes
        }
        EXPECT_EQ(composeFile(), std::optional<std::string>("/set/later"));
    }
    if (outside)
        ::setenv("XCOMPOSEFILE", outside->c_str(), 1);
    else
        ::unsetenv("XCOMPOSEFILE");
}
