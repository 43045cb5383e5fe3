// Base of everything drawn in the world: a sorting layer (by name, from the scene list's fixed list)
// and an order within it.
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/DrawList.h"

#include <string>

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// Adds what this renderer shows to the frame's list (only called while active and enabled).
    virtual void collect(DrawList& list) const = 0;
    /// Every renderer says what its drawing reads (LookHashes.cpp), so no change of it goes unseen.
    void hashLook(ChangeHash& hash) const override = 0;

protected:
    /// The item every renderer starts from: layer, order and depth filled in.
    DrawItem baseItem() const;
    void describeLayer(nlohmann::ordered_json& section) const;
    void hashLayer(ChangeHash& hash) const;
};
