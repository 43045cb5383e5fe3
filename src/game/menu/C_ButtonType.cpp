/*
 * Plays the press bounce through two flags: f_StartScale arms both, then update shrinks the object
 * until x is at or below the minimum, grows it back to 1 and disarms.
 */
#include "game/menu/C_ButtonType.h"

#include "engine/core/SceneObject.h"

void C_ButtonType::awake() { m_trans = &object(); }

C_Enums::ButtonType C_ButtonType::f_StartScale() {
    m_isDown = true;
    m_isScale = true;
    return me_ButtonType;
}

void C_ButtonType::update() {
    if (!m_isDown || !m_trans) return;
    Vec3 scale = m_trans->localScale();
    if (scale.x > m_minScale && m_isScale) {
        m_trans->setLocalScale({scale.x - m_step, scale.y - m_step, 1.0f});
    } else if (m_isScale) {
        // Growth begins below in this same frame.
        m_isScale = false;
    }
    scale = m_trans->localScale();
    if (scale.x < 1.0f && !m_isScale) {
        m_trans->setLocalScale({scale.x + m_step, scale.y + m_step, 1.0f});
    } else if (scale.x >= 1.0f && !m_isScale) {
        m_isDown = false;
    }
}
