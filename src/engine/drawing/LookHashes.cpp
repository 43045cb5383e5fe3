// The frame's change hash (Engine::lookHash, at the end) and what each drawn component adds to it: every
// field its drawing reads, side by side here so they are checked against the draw code in one place. A
// field missed here is a change the screen would not show (tests/engine/test_change_hash.cpp compares
// these hashes with the drawn lists).
#include "engine/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ChangeHash.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"

namespace {

void hashBox(ChangeHash& hash, const TextBox& box) {
    hash.add(box.width).add(box.height).add(box.fit).add(box.smallestPixels);
}

} // namespace

void Renderer::hashLayer(ChangeHash& hash) const {
    hash.text(sortingLayer).add(sortingOrder);
}

void SpriteView::hashLook(ChangeHash& hash) const {
    hashLayer(hash);
    hash.add(sprite.get()).add(color).add(visible); // sprites are immutable: the pointer names the picture
}

void WorldText::hashLook(ChangeHash& hash) const {
    hashLayer(hash);
    hash.text(text).add(color).add(fontPixels).add(anchor).add(alignment).add(bold).add(rimPixels).add(rimColor);
    hashBox(hash, box);
}

void MeshView::hashLook(ChangeHash& hash) const {
    hashLayer(hash);
    hash.add(texture.get()).add(size).add(materialColor);
}

void ParticleEffect::hashLook(ChangeHash& hash) const {
    hashLayer(hash);
    hash.add(sprite.get()).add(startColor).add(endColor).add(endSize).add(particles_.size());
    if (particles_.empty()) return;
    hash.add(elapsed_); // the particles' colours and sizes follow their age
    for (const Particle& particle : particles_)
        hash.add(particle.position).add(particle.born).add(particle.dies).add(particle.size);
}

void Camera::hashLook(ChangeHash& hash) const {
    hash.add(orthographicSize).add(aspect).text(object().tag); // the tag picks the main camera
}

void Canvas::hashLook(ChangeHash& hash) const {
    hash.add(sortOrder);
}

void Panel::hashLook(ChangeHash& hash) const {
    hash.add(anchorMin).add(anchorMax).add(anchoredPosition).add(size).add(pivot);
}

void TextLabel::hashLook(ChangeHash& hash) const {
    hash.add(color).text(text).add(fontSize).add(horizontal).add(vertical).add(wrap);
    hash.add(bold).add(rimPixels).add(rimColor);
    hashBox(hash, box);
}

void UiImage::hashLook(ChangeHash& hash) const {
    hash.add(color).add(sprite.get()).add(fill_);
}

std::uint64_t Engine::lookHash() const {
    ChangeHash hash;
    hash.add(objects_.size());
    for (const auto& owned : objects_) {
        const SceneObject& object = *owned;
        hash.add(&object).add(object.parent_).add(object.active_).add(object.destroyed_);
        hash.add(object.localPosition_).add(object.localEuler_).add(object.localScale_);
        hash.add(object.components_.size());
        for (const auto& component : object.components_) {
            hash.add(component->enabled_).add(component->awoken_).add(component->destroyed_);
            component->hashLook(hash);
        }
    }
    focus_.hash(hash);
    return hash.value();
}
