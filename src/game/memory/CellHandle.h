// A memory cell held by a game across frames (game/common/WeakHandle.h): nullptr once the cell's object
// is destroyed.
#pragma once

#include "engine/core/SceneObject.h"
#include "game/common/WeakHandle.h"
#include "game/memory/C_Cell.h"

using CellHandle = WeakHandle<C_Cell>;
