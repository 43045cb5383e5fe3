/*
 * Turns an object's name into the screen point to press, trying its hit area first, then a screen
 * control, then its bare position.
 */
#include "app/PressPoint.h"

#include "engine/core/DesignFrame.h"
#include "engine/picking/HitArea.h"
#include "engine/ui/ScreenControl.h"

ScreenControl* screenControlOf(SceneObject& object) {
    for (const auto& component : object.components())
        if (auto* control = dynamic_cast<ScreenControl*>(component.get())) return control;
    return nullptr;
}

std::optional<Vec2> pressPoint(Engine& engine, const std::string& name) {
    SceneObject* object = engine.find(name);
    if (!object) return std::nullopt;
    auto onScreen = [&](Vec3 world) {
        Vec3 screen = engine.worldToScreen({world.x, world.y, 0.0f});
        return Vec2{screen.x, screen.y};
    };
    if (auto* area = object->getComponent<HitArea>()) return onScreen(area->worldCenter());
    if (ScreenControl* control = screenControlOf(*object)) {
        Vec2 canvas = control->canvasCentre(); // y down from the top
        // Canvas y grows downward but the result grows upward, so a centre 100 below the top
        // becomes kHeight - 100.
        return Vec2{canvas.x, design::kHeight - canvas.y};
    }
    return onScreen(object->position());
}
