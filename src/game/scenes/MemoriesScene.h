// Scene 3, "memories": the task window under the title, the nine picture cells in a 3 x 3 grid below it,
// and the start control in the window until the first task.
#pragma once

class Engine;

void buildMemoriesScene(Engine& engine);
