/*
 * Copies the source text's alpha onto the target sprite at every update.
 */
#include "game/menu/FadeFollow.h"

#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"

void FadeFollow::update() {
    if (source && target) target->color.a = source->color.a;
}
