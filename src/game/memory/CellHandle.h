// A memory cell held by a game across frames (game/common/WeakHandle.h): nullptr once the cell's object
// is destroyed.
#pragma once

#include "engine/core/SceneObject.h"
#include "game/common/WeakHandle.h"
#include "game/memory/MemoryCell.h"

using CellHandle = WeakHandle<MemoryCell>;
