/*
 * Tests the card's life before touching its pointer, so a handle to a vanished card yields null,
 * not a dangling read.
 */
#include "game/pairs/CardHandle.h"

#include "engine/core/SceneObject.h"
#include "game/pairs/C_GameItem.h"

CardHandle::CardHandle(C_GameItem* card) : card_(card) {
    if (card) life_ = card->life();
}

C_GameItem* CardHandle::get() const {
    if (!card_ || life_.expired() || card_->object().destroyed()) return nullptr;
    return card_;
}
