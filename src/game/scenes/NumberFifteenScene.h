// Scene 5, "15": the number fifteen game. The board appears at the START button, above the middle of
// the screen; the running time sits over it, the results in its place after the win.
#pragma once

class Engine;

void buildNumberFifteenScene(Engine& engine);
