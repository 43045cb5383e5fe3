// A memory cell held by a game across frames (engine/core/WeakHandle.h): nullptr once the cell's object
// is destroyed.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/WeakHandle.h"
#include "game/memory/MemoryCell.h"

using CellHandle = WeakHandle<MemoryCell>;
