// What the canvas draws on a UI object: a text label or an image. Graphics draw in hierarchy order
// (later is on top), in their object's rectangle; the canvas only asks shown, enabled ones.
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/DrawList.h"
#include "engine/ui/Panel.h"

class UiGraphic : public UiPart {
public:
    /// Stored as given (a fade may take alpha past 0 or 1); clamped only when drawn.
    Color color{1.0f};
    /// Whether a press on this graphic stops there (it then goes to the nearest control on it or its
    /// parents, or to nothing): an image over buttons keeps them from being pressed through it.
    bool catchesPresses = true;

    /// Appends what the graphic shows, in canvas pixels, for its object's `frame`.
    virtual void draw(DrawList& list, const UiFrame& frame) const = 0;
    /// Every graphic says what its drawing reads (LookHashes.cpp), so no change of it goes unseen.
    void hashLook(ChangeHash& hash) const override = 0;

protected:
    UiGraphic() : UiPart(kGraphic) {}
};
