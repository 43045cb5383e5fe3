// Sets the sorting layer and order of the mesh drawn by its object, and makes the mesh's material
// transparent white: the mesh stays unseen until something raises its alpha (a fade-in).
#pragma once

#include "engine/core/Component.h"

#include <string>

class MeshLayer final : public Component {
public:
    int order = 0;
    std::string layer = "Default";

    void start() override;
};
