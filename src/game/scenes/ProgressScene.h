// Scene 9, "Progress": the days played on top, then a card for each game with its record and a chart
// of its last 30 results, and the back button.
#pragma once

class Engine;

void buildProgressScene(Engine& engine);
