// Scene 9, "Progress": the days played on top, then a card for each game with its best and last
// results and a chart of its last 30 (see ProgressCard), and the back button.
#pragma once

class Engine;

void buildProgressScene(Engine& engine);
