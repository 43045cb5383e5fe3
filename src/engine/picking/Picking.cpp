/*
 * Keeps lists of hit areas and cameras and answers from them which camera is in charge, what a ray
 * meets first and which areas have begun to touch. A pick turns a screen point into a world ray
 * through mainView() and passes it to raycast(). The lists hold plain pointers, so forget() must
 * run before a registered component is freed. contacts_ carries the overlapping pairs from one
 * runTriggerContacts() call to the next, which is how a new contact is told from a lasting one.
 */
#include "engine/picking/Picking.h"

#include "engine/Engine.h"

#include <algorithm>

void Picking::add(Component& component) {
    if (auto* area = dynamic_cast<HitArea*>(&component)) hitAreas_.push_back(area);
    if (auto* camera = dynamic_cast<Camera*>(&component)) cameras_.push_back(camera);
}

void Picking::forget(const Component* component) {
    if (auto* area = dynamic_cast<const HitArea*>(component)) {
        std::erase(hitAreas_, area);
        // A pair left behind could match a new area at the same address and suppress its enter
        // call.
        std::erase_if(contacts_, [area](const auto& pair) { return pair.first == area || pair.second == area; });
    }
    if (auto* camera = dynamic_cast<const Camera*>(component)) std::erase(cameras_, camera);
}

Camera* Picking::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* camera : cameras_) {
        if (!camera->isActiveAndEnabled() || camera->destroyed()) continue;
        if (camera->object().tag == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

OrthoView Picking::mainView() const {
    if (Camera* camera = mainCamera()) return camera->view();
    return OrthoView{};
}

Vec3 Picking::screenToWorld(Vec3 screenPoint) const { return mainView().screenToWorld(screenPoint); }

Vec3 Picking::worldToScreen(Vec3 worldPoint) const { return mainView().worldToScreen(worldPoint); }

std::optional<PickHit> Picking::raycast(const Ray& ray, float maxDistance) const {
    std::optional<PickHit> nearest;
    for (HitArea* area : hitAreas_) {
        if (!area->inPlay() || !pointerReaches(area->object())) continue;
        std::optional<float> distance = area->intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        // The strict comparison lets the area registered first win when two lie at the same
        // distance.
        if (!nearest || *distance < nearest->distance) nearest = PickHit{area, *distance};
    }
    return nearest;
}

bool Picking::pointerReaches(const SceneObject& object) const {
    // A modal object that is inactive restricts nothing, even while modal_ still points to it.
    if (!modal_ || !modal_->activeInHierarchy()) return true;
    for (const SceneObject* at = &object; at; at = at->parent())
        if (at == modal_) return true;
    return false;
}

std::optional<PickHit> Picking::pick(Vec2 screenPoint, float maxDistance) const {
    Ray ray{screenToWorld({screenPoint.x, screenPoint.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
    return raycast(ray, maxDistance);
}

void Picking::runTriggerContacts(Engine& engine) {
    std::vector<HitArea*> live;
    bool anyTrigger = false;
    for (HitArea* area : hitAreas_)
        if (area->inPlay()) {
            live.push_back(area);
            anyTrigger = anyTrigger || area->trigger;
        }
    if (!anyTrigger) {
        // Forgetting the pairs means that areas still overlapping when a trigger returns are
        // reported as new.
        contacts_.clear();
        return;
    }
    std::vector<std::pair<HitArea*, HitArea*>> now;
    // Starting j after i visits each pair once, in registration order. A pair therefore keeps the
    // same first and second area from call to call, which the ordered lookup in contacts_ relies
    // on.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            HitArea* a = live[i];
            HitArea* b = live[j];
            if (!(a->trigger || b->trigger) || &a->object() == &b->object()) continue;
            if (a->overlaps(*b)) now.emplace_back(a, b);
        }
    for (auto [a, b] : now) {
        if (std::find(contacts_.begin(), contacts_.end(), std::make_pair(a, b)) != contacts_.end()) continue;
        auto notify = [&engine](HitArea* self, HitArea* other) {
            for (const auto& component : self->object().components()) {
                Component* c = component.get();
                engine.guarded(c, "onTriggerEnter", [c, other] { c->onTriggerEnter(*other); });
            }
        };
        notify(a, b);
        notify(b, a);
    }
    // Pairs that have separated drop out here, so meeting again raises onTriggerEnter again.
    contacts_ = std::move(now);
}
