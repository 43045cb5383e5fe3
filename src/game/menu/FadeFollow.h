// Keeps a sprite's alpha at that of a world text, so a backdrop fades in and out with its texts
// (the leader panel's bubble follows its first entry).
#pragma once

#include "engine/core/Component.h"

class SpriteView;
class WorldText;

class FadeFollow final : public Component {
public:
    WorldText* source = nullptr;
    SpriteView* target = nullptr;

    void update() override;
};
