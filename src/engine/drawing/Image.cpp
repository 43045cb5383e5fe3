/*
 * Builds sprites that cover an image or part of it, and names them for display.
 */
#include "engine/drawing/Image.h"

std::string Sprite::name() const {
    std::string base = image ? image->path : std::string("none");
    return index >= 0 ? base + "#" + std::to_string(index) : base;
}

SpritePtr wholeSprite(const Image& image) {
    auto sprite = std::make_shared<Sprite>();
    // The sprite stores only the address, so the image must outlive it.
    sprite->image = &image;
    sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    return sprite;
}

SpritePtr cutSprite(const Image& image, PixelRect rect, int index) {
    auto sprite = std::make_shared<Sprite>();
    sprite->image = &image;
    sprite->rect = rect;
    // Index 2 of "art/ui/panel" is named "art/ui/panel#2".
    sprite->index = index;
    return sprite;
}
