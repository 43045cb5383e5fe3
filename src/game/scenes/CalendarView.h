// The progress screen's calendar page: a button at the title line's right end (`Calendar`) turns the
// screen from the six cards to the calendar (`Weeks`) and back. The calendar shows the last five weeks
// (a day a cell named by its date, `Weeks/2027-02-01`: Mist empty, Sky played, Leaf set done, today
// ringed), the finished sets in a row and the best day; a press on a done day writes its score under
// the weeks. Its `Today` button opens today's set.
#pragma once

#include <vector>

class Engine;
class SceneObject;

/// Builds the calendar page, hidden, on the canvas `ui`, and its button, which shows it instead of `cards`.
void buildCalendarPage(Engine& engine, SceneObject& ui, std::vector<SceneObject*> cards);
