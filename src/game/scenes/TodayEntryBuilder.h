// The main menu's entry to today's set, `Today`: a "TODAY" pill in the records entry's style, right of
// the mascot between the wheel's hint and the records button, growing in with the menu's buttons. (The
// progress screen's is on its calendar page, scenes/CalendarView.)
#pragma once

class Engine;
class HitArea;
class SceneObject;

/// The menu's entry; it grows with `buttons` and is off while `bubble` (the open records bubble) is on.
void buildMenuTodayEntry(Engine& engine, SceneObject& buttons, HitArea* bubble);
