// The pairs game's scene ("Para", index 2): the board's parent and the card template, the settings
// panel (board size, speed, reward, points, START), the game panel (time bar, countdown, win and loss
// banners), the back button outside both panels, and the game's components on one object.
#pragma once

class Engine;

void buildPairsScene(Engine& engine);
