// Scene 4, "circle": the circles game. A field of 16 circles under the title, the hint (then the step
// label) above it and the start button below; the start animation sweeps a light over the field.
#pragma once

class Engine;

void buildCirclesScene(Engine& engine);
