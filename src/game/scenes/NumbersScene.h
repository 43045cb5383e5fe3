// Scene 6, "Number": the numbers game. Numbered cells appear over the field between the title and the
// hint at the foot of the screen; the hint gives way to the step label at the first touch.
#pragma once

class Engine;

void buildNumbersScene(Engine& engine);
