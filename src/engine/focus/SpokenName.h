// What a screen reader says when keys focus an object, where its own texts do not say it (a picture of
// a button, the wheel). Without one, the focus says the object's caption or text, else its name.
#pragma once

#include "engine/core/Component.h"

#include <string>

class SpokenName final : public Component {
public:
    std::string text;
};
