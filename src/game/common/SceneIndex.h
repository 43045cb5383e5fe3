// Where each scene stands in the game's scene list (scenes/SceneTable.cpp builds the list from these).
#pragma once

namespace scene {

enum Index : int {
    Intro = 0,
    MainMenu = 1, ///< "Main", "main"
    Pairs = 2,    ///< "Para"
    Memories = 3,
    Circles = 4,       ///< "circle"
    NumberFifteen = 5, ///< "15"
    Numbers = 6,       ///< "Number"
    PictureFifteen = 7,
    ButtonMenu = 8,
    Progress = 9,
};

} // namespace scene
