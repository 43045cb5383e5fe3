/*
 * Gathers a frame's draw items from registered renderers and screen collectors. Both are held as
 * plain pointers, so forget has to be called before a component goes away. collect starts from a
 * cleared list, fills and sorts the world items, sets the view, and then lets the screen
 * collectors append theirs.
 */
#include "engine/drawing/DrawCollector.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"

#include <algorithm>

void DrawCollector::add(Component& component) {
    if (auto* renderer = dynamic_cast<Renderer*>(&component)) renderers_.push_back(renderer);
}

void DrawCollector::addScreenCollector(Component* owner, std::function<void(DrawList&)> collect,
                                       std::function<int()> drawOrder) {
    screenCollectors_.push_back({owner, std::move(collect), std::move(drawOrder)});
}

void DrawCollector::forget(const Component* component) {
    if (auto* renderer = dynamic_cast<const Renderer*>(component)) std::erase(renderers_, renderer);
    std::erase_if(screenCollectors_, [component](const ScreenCollector& c) { return c.owner == component; });
}

void DrawCollector::collect(DrawList& list, const Camera* mainCamera) const {
    list.clear();
    for (Renderer* renderer : renderers_)
        if (renderer->inPlay()) renderer->collect(list);
    list.sortWorld();
    // Without a camera the defaults restored by clear stay in place.
    if (mainCamera) {
        list.cameraCentre = Vec2(mainCamera->object().position());
        list.cameraHalfHeight = mainCamera->orthographicSize;
        list.cameraHalfWidth = mainCamera->orthographicSize * mainCamera->aspect;
    }
    // Each draw order is asked for once, before sorting, so the comparisons work on fixed numbers.
    // The pointers refer into screenCollectors_, which must not grow until the loop below is done.
    std::vector<std::pair<int, const ScreenCollector*>> shown;
    for (const auto& collector : screenCollectors_)
        if (collector.owner && collector.owner->isActiveAndEnabled())
            shown.emplace_back(collector.drawOrder ? collector.drawOrder() : 0, &collector);
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, collector] : shown) collector->collect(list);
}
