// A scene named on the command line or in a script: an index, or a name.
#pragma once

#include "engine/Engine.h"

#include <string>

/// The entry `scene` names: a whole number is an index, unless the list has no such index but a scene of
/// that name; anything else is a name. Null if none matches.
const SceneEntry* sceneNamed(const SceneList& scenes, const std::string& scene);
/// Requests the load of `scene`: a whole number is an index, unless the list has no such index but a scene
/// of that name (the number fifteen game is named "15"); anything else is a name. False if none matches.
bool requestScene(Engine& engine, const std::string& scene);
