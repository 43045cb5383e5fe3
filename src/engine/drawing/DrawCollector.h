// Makes the frame's draw list: the world renderers that are awake, active and enabled, sorted by layer,
// order and depth; the main camera's view; then the screen-space collectors (the UI canvas) over them,
// by ascending draw order (none: 0), equal orders in registration order.
#pragma once

#include "engine/drawing/DrawList.h"

#include <functional>
#include <vector>

class Camera;
class Component;
class Renderer;

class DrawCollector {
public:
    /// Takes note of a renderer (anything else is ignored).
    void add(Component& component);
    void addScreenCollector(Component* owner, std::function<void(DrawList&)> collect,
                            std::function<int()> drawOrder);
    void forget(const Component* component);

    void collect(DrawList& list, const Camera* mainCamera) const;

private:
    struct ScreenCollector {
        Component* owner;
        std::function<void(DrawList&)> collect;
        std::function<int()> drawOrder;
    };

    std::vector<Renderer*> renderers_;
    std::vector<ScreenCollector> screenCollectors_;
};
