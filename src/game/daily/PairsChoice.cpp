/*
 * Finds the pairs scene's menu and round by type and its controls by name, makes the choice
 * through the menu, and then locks the controls. It has to run once that scene's objects exist.
 * Without the menu, or with a size that is not in the list, it logs an error and changes nothing.
 */
#include "game/daily/PairsChoice.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/pairs/PairsMenu.h"
#include "game/pairs/PairsHud.h"
#include "game/progress/Records.h"

#include <algorithm>

namespace daily {

namespace {

// Returns the first match in the engine's object order, or null when no object has the component.
template <class T> T* firstOf(Engine& engine) {
    for (SceneObject* object : engine.allObjects())
        if (T* found = object->getComponent<T>()) return found;
    return nullptr;
}

/// The control named `name` in the scene, kept from the player's presses.
template <class T> T* hold(Engine& engine, const char* name, PairsHud* round) {
    // A missing object or component gives null and is passed over, so one absent control does not
    // stop the others from being held.
    SceneObject* object = engine.find(name);
    T* control = object ? object->getComponent<T>() : nullptr;
    if (!control) return nullptr;
    control->interactable = false;
    // The round turns its settings on again after each board: these stay off.
    if (round) std::erase(round->settingsControls, control);
    return control;
}

} // namespace

void choosePairsBoard(Engine& engine, const std::string& size, float speed) {
    auto* menu = firstOf<PairsMenu>(engine);
    auto* round = firstOf<PairsHud>(engine);
    const auto& sizes = progress::pairsSizes();
    const auto at = std::find(sizes.begin(), sizes.end(), size);
    if (!menu || at == sizes.end()) {
        engine.logError("today: the pairs board " + size + " cannot be chosen");
        return;
    }
    // The slider and the menu both take the size as its position in the list, counted from 0: the
    // third size is 2.
    const auto index = static_cast<float>(at - sizes.begin());
    // Moves the slider without notifying, as chooseSize below makes the choice itself.
    if (auto* slider = engine.find("SizeSlider") ? engine.find("SizeSlider")->getComponent<Slider>() : nullptr)
        slider->setValueWithoutNotify(index);
    menu->chooseSize(index);
    menu->chooseSpeed(speed);
    hold<Slider>(engine, "SizeSlider", round);
    for (const char* name : {"Speed1", "Speed2", "Speed3"}) hold<Button>(engine, name, round);
}

} // namespace daily
