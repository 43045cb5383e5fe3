// The app's entry: parses the command line and runs the game in a window, a script (headless or in a
// window) or the monkey.
#pragma once

#include "engine/SceneList.h"

#include <functional>

namespace app {

/// main() of the game, with its own scene list.
int main(int argc, char** argv);

} // namespace app
