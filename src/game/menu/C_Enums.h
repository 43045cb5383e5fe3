// The kinds of the main menu's buttons. The component itself has no behaviour; it only carries the
// enumeration, as the menu scene's objects refer to it.
#pragma once

#include "engine/core/Component.h"

class C_Enums final : public Component {
public:
    enum class ButtonType {
        Play1 = 0,
        Play2 = 1,
        Play3 = 2,
        Exit = 3,
        Back = 4,
        Settings = 5,
        iHelp = 6,
        SoundOff = 7,
        VibrateOff = 8,
        GamePanel = 9,
        leaderbord = 10,
        site = 11,
        rate = 12,
        achievment = 13,
        none = 14,
        fifth = 15,
        mem = 16,
        circl = 17,
        para = 18,
        number = 19,
    };
};
