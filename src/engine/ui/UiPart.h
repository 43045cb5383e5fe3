// The common base of the canvas's parts (Canvas, Panel, graphics, controls): the canvas walks its
// hierarchy every frame it draws or is pressed, and one cast per component to this base tells it what
// each component is.
#pragma once

#include "engine/core/Component.h"

class UiPart : public Component {
public:
    enum Kind : unsigned { kCanvas = 1u, kPanel = 2u, kGraphic = 4u, kControl = 8u };
    unsigned uiKind() const { return kind_; }

protected:
    explicit UiPart(unsigned kind) : kind_(kind) {}

private:
    unsigned kind_;
};
