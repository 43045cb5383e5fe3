// A desktop run's start-up settings: SDL starts with an empty compose table and the player's own setting
// (or none) comes back after; the session bus counts as there only when it is.
#include "app/desktop/DesktopStartup.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

TEST(SessionBus, ThereWithAnAddressOrTheUsersSocketOnly) {
    ScratchFolder scratch("session-bus");
    const std::string withSocket = scratch / "with-socket";
    const std::string withFile = scratch / "with-file";
    std::filesystem::create_directories(withSocket);
    std::filesystem::create_directories(withFile + "/bus"); // a folder named bus is no bus
    std::ofstream(withFile + "/other");
    const int bus = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(bus, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = withSocket + "/bus";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* address;
        const char* runtimeDir;
        bool present;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", nullptr, true},
        {"", withSocket.c_str(), true},
        {nullptr, withSocket.c_str(), true},
        {nullptr, withFile.c_str(), false},
        {"", "", false},
        {nullptr, nullptr, false},
        {nullptr, "/no/such/folder", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sessionBusPresent(c.address, c.runtimeDir), c.present)
            << (c.address ? c.address : "(no address)") << ", " << (c.runtimeDir ? c.runtimeDir : "(no folder)");
    ::close(bus);
}
