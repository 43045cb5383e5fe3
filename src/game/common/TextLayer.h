// Sets the sorting layer and order of the world text on its object; its colour stays as it is.
#pragma once

#include "engine/core/Component.h"

#include <string>

class TextLayer final : public Component {
public:
    int order = 0;
    std::string layer = "Default";

    void start() override;
};
