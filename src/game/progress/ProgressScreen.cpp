#include "game/progress/ProgressScreen.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"

namespace {
constexpr int kEffectBackKey = 2;
constexpr int kEffectBackButton = 12;
constexpr int kMenuScene = 1;
} // namespace

void ProgressScreen::update() {
    if (!engine().input().backDown) return;
    C_Sound::playEffect(kEffectBackKey);
    engine().loadScene(kMenuScene);
}

void ProgressScreen::Back() {
    C_Sound::playEffect(kEffectBackButton);
    engine().loadScene(kMenuScene);
}
