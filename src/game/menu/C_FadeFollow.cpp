/*
 * Copies the text's alpha in update, once both pointers are set.
 */
#include "game/menu/C_FadeFollow.h"

#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"

void C_FadeFollow::update() {
    if (m_Source && msr_Target) msr_Target->color.a = m_Source->color.a;
}
