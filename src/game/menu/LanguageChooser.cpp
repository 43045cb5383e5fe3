/*
 * Shows and hides the language list and carries out a choice, with the list object's own active
 * flag as the only record of being open. While open, the list is also the engine's modal object,
 * so open and close must change both together.
 */
#include "game/menu/LanguageChooser.h"

#include "engine/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SoundPlayer.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/menu/Languages.h"

namespace {
constexpr float kPickDistance = 50.0f;
}

void LanguageChooser::open() {
    // Points into the static list, so comparing addresses below finds the entry in use; with
    // nullptr no name is highlighted.
    const languages::Language* current = languages::of(engine().translator().catalogueLanguage());
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i]->color = current == &languages::all()[i] ? palette::kSun : palette::kCloud;
    object().setActive(true);
    engine().setModal(&object()); // the wheel and the menu's buttons wait while the list is up
}

bool LanguageChooser::close() {
    if (!isOpen()) return false;
    object().setActive(false);
    engine().setModal(nullptr);
    return true;
}

bool LanguageChooser::isOpen() const { return object().activeSelf(); }

void LanguageChooser::choose(const languages::Language& language) {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
    // Gives up the modal state before the scene is replaced.
    close();
    languages::choose(engine(), language);
    engine().loadScene(scene::MainMenu); // every text of the menu written again, in the new language
}

void LanguageButton::update() {
    // While the list is up the globe ignores presses, so it cannot open it twice.
    if ((chooser_ && chooser_->isOpen()) || !engine().input().pointerDown) return;
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || &hit->object() != &object()) return;
    if (!chooser_ && buildChooser) chooser_ = &buildChooser();
    if (!chooser_) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
    chooser_->open();
}
