// Builds the sound player object with every clip of the game loaded into its lists.
#pragma once

class Engine;
class SceneObject;

SceneObject& buildSoundPlayer(Engine& engine);
