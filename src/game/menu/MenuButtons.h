// The kinds of the main menu's buttons. The component itself has no behaviour; it only carries the
// enumeration, as the menu scene's objects refer to it.
#pragma once

#include "engine/core/Component.h"

class MenuButtons final : public Component {
public:
    enum class ButtonType {
        Play1 = 0,
        Play2 = 1,
        Play3 = 2,
        Exit = 3,
        Back = 4,
        Settings = 5,
        help = 6,
        SoundOff = 7,
        VibrateOff = 8,
        GamePanel = 9,
        leaderboard = 10,
        site = 11,
        rate = 12,
        achievement = 13,
        none = 14,
        fifteen = 15,
        memories = 16,
        circles = 17,
        pairs = 18,
        number = 19,
    };
};
