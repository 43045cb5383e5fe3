// The entries to today's set: on the main menu a "TODAY" pill in the records entry's style, right of the
// mascot between the wheel's hint and the records button, growing in with the menu's buttons; on the
// progress screen a button beside the title. Both are named `Today`.
#pragma once

#include "engine/core/Math.h"

class Engine;
class HitArea;
class SceneObject;

/// The menu's entry; it grows with `buttons` and is off while `bubble` (the open records bubble) is on.
void buildMenuTodayEntry(Engine& engine, SceneObject& buttons, HitArea* bubble);
/// The progress screen's entry on its canvas `ui`, centred at `centre` (canvas pixels).
void buildProgressTodayEntry(Engine& engine, SceneObject& ui, Vec2 centre, Vec2 size);
