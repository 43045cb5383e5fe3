// Where a press on a named object lands, for everything that plays the game by names: the script
// runner's `press` and the scene tests' fixtures aim at the same point.
#pragma once

#include "engine/Engine.h"

#include <optional>
#include <string>

class ScreenControl;

/// The screen point (design pixels from the bottom-left) a press on the active object `name` aims at:
/// the centre of its hit area, else the centre of its screen control's rectangle, else its position;
/// none when no active object has that name.
std::optional<Vec2> pressPoint(Engine& engine, const std::string& name);

/// The object's screen control (a button, a slider), if it has one.
ScreenControl* screenControlOf(SceneObject& object);
