// Scene 7, "Picture": the picture fifteen game. The picture covers the screen and its centre square is
// the board; the back button sits in the picture's sky.
#pragma once

class Engine;

void buildPictureFifteenScene(Engine& engine);
