// The back key in the three memory games: the back blip, the run so far kept as left, the main menu.
#pragma once

class Engine;

namespace progress {
class MemoryRun;
}

void leaveByBackKey(Engine& engine, progress::MemoryRun& run);
