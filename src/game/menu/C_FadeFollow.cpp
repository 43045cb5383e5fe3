#include "game/menu/C_FadeFollow.h"

#include "engine/SpriteView.h"
#include "engine/WorldText.h"

void C_FadeFollow::update() {
    if (m_Source && msr_Target) msr_Target->color.a = m_Source->color.a;
}
