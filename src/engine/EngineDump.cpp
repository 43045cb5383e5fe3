// The scene as JSON, for automation and tests: the frame, its time, the scene, and every object
// depth-first in hierarchy order with its transform and what each component describes of itself.
#include "engine/Engine.h"

#include "engine/core/JsonNumbers.h"

#include <nlohmann/json.hpp>

namespace {
void dumpObject(const SceneObject& object, nlohmann::ordered_json& objects) {
    nlohmann::ordered_json entry;
    entry["path"] = object.path();
    entry["name"] = object.name;
    entry["tag"] = object.tag;
    entry["active"] = object.activeInHierarchy();
    entry["position"] = jsonVector(object.position());
    entry["scale"] = jsonVector(object.localScale());
    Vec3 euler = object.localEuler();
    entry["rotation"] = jsonNumber(euler.z);
    entry["euler"] = jsonVector(euler);
    for (const auto& component : object.components()) component->describe(entry);
    objects.push_back(std::move(entry));
    for (SceneObject* child : object.children()) dumpObject(*child, objects);
}
} // namespace

nlohmann::ordered_json Engine::dump() const {
    nlohmann::ordered_json out;
    out["frame"] = frame_;
    out["t"] = jsonNumber(time());
    out["scene"] = {{"index", sceneIndex_}, {"name", sceneName_}};
    SceneObject* focused = focus_.focusedObject();
    out["focus"] = focused ? nlohmann::ordered_json(focused->path()) : nlohmann::ordered_json();
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (SceneObject* root : roots()) dumpObject(*root, objects);
    out["objects"] = std::move(objects);
    return out;
}
