// The main menu's language choice: the globe in the menu's column of buttons and, over the menu, the
// list it opens (game/menu/LanguageChooser.h).
#pragma once

class Engine;
class LanguageChooser;
class SceneObject;

/// The list, closed, on a canvas of its own over the menu; its buttons are named by language code ("ru").
LanguageChooser& buildLanguagePanel(Engine& engine);
/// The globe at `y` in the column `group`; its first press builds the list (buildLanguagePanel).
void buildLanguageButton(Engine& engine, SceneObject& group, float y);
