#include "game/rating/RateUsWindow.h"

#include "engine/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/rating/SystemLanguage.h"

#include <charconv>
#include <climits>

namespace rating {

namespace {
constexpr int kRatedMark = 666;
constexpr int kFirstRatingStar = 3; ///< the fourth star and later ones lead to the store

void setImageColor(SceneObject* object, Color color) {
    if (!object) return;
    if (auto* image = object->getComponent<UiImage>()) image->color = color;
}
} // namespace

void RateUsWindow::awake() {
    if (!isTheWindow()) {
        // The scene that makes the window was loaded again: the window of the first visit stays the
        // one that counts, shows and answers presses; this copy goes.
        engine().log("RateUs: a window already exists; the copy is removed");
        object().destroy();
        return;
    }
    object().keepOnSceneLoad();
    // The labels need no sorting order of their own: on the window's canvas they come after its
    // picture, so they draw above it.
    startPosition_ = object().position();
}

void RateUsWindow::start() {
    if (!isTheWindow() || initialised_) return;
    initialised_ = true;
    init();
    // Hidden, the window waits switched off: none of its parts answers to a name or a press until
    // it is shown.
    object().setActive(false);
}

void RateUsWindow::update() {
    if (isTheWindow()) readInput();
}

bool RateUsWindow::isTheWindow() const { return engine().findComponent<RateUsWindow>() == this; }

void RateUsWindow::init(RateUsLanguages::Language local) {
    language(local);
    applyLanguage();
    countStart(engine());
}

void RateUsWindow::init() { init(languageOf(engine())); }

RateUsLanguages::Language RateUsWindow::languageOf(Engine& engine) { return languageOf(engine.language()); }

RateUsLanguages::Language RateUsWindow::languageOf(const std::string& languageCode) {
    switch (systemLanguageOf(languageCode)) {
    case SystemLanguage::French: return RateUsLanguages::Language::FRA;
    case SystemLanguage::German: return RateUsLanguages::Language::GER;
    case SystemLanguage::Polish: return RateUsLanguages::Language::POL;
    case SystemLanguage::Portuguese: return RateUsLanguages::Language::PORT;
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
    case SystemLanguage::Belarusian: return RateUsLanguages::Language::RUS;
    case SystemLanguage::Spanish: return RateUsLanguages::Language::ISP;
    case SystemLanguage::Italian: return RateUsLanguages::Language::ITAL;
    case SystemLanguage::Greek: return RateUsLanguages::Language::GRES;
    case SystemLanguage::Chinese: return RateUsLanguages::Language::CHI;
    case SystemLanguage::Czech: return RateUsLanguages::Language::CHE;
    case SystemLanguage::Dutch: return RateUsLanguages::Language::DAU;
    default: return RateUsLanguages::Language::ENG;
    }
}

void RateUsWindow::applyLanguage() {
    const RateUsText* chosen = nullptr;
    for (const RateUsText& entry : texts)
        if (entry.language == language_) chosen = &entry; // a later match overrides an earlier one
    if (!chosen && texts.size() > 1) chosen = &texts[1];
    if (!chosen) return;
    if (line0Label) line0Label->text = chosen->line0;
    if (line1Label) line1Label->text = chosen->line1;
}

void RateUsWindow::countStart(Engine& engine) {
    if (!engine.prefs().hasKey(kStartsKey)) storeInt(engine, kStartsKey, 0);
    const int count = storedInt(engine, kStartsKey);
    storeInt(engine, kStartsKey, count < INT_MAX ? count + 1 : count); // stops at the largest int, never wraps
}

void RateUsWindow::offer() {
    bool notRated = storedInt(engine(), kRatedKey) != kRatedMark;
    engine().log(notRated ? "True" : "False");
    if (storedInt(engine(), kStartsKey) >= showCount && notRated) show();
}

void RateUsWindow::offerOnce() {
    if (offered_) return;
    offered_ = true;
    offer();
}

void RateUsWindow::show() {
    // A closed window is inactive: it comes back before it slides in, with a fresh choice. From the
    // first frame of its slide it alone takes presses, whatever stands out of the scene beneath.
    object().setActive(true);
    engine().setModal(&object());
    resetChoice();
    startRoutine(slideIn());
}

bool RateUsWindow::isShown() const { return object().activeSelf() && engine().modal() == &object(); }

bool RateUsWindow::handleBack() {
    if (!isShown()) return false;
    close();
    pressUp(pressedButton_); // a press on OK or exit that the back key overtook
    pressedButton_ = nullptr;
    okPressed_ = false;
    return true;
}

Routine RateUsWindow::slideIn() {
    applyLanguage();
    BoxHitArea* exit = buttonAreas.size() > 1 ? buttonAreas[1] : nullptr;
    if (exit) exit->setEnabled(false);
    while (object().activeSelf()) { // a window closed while sliding stops where closing put it
        Vec3 position = object().position();
        if (position.y == kShownY) { // the step below lands exactly on the target
            if (exit) exit->setEnabled(true);
            co_return;
        }
        object().setPosition(math::moveTowards(position, Vec3(0.0f, kShownY, position.z), kSlideSpeed * deltaTime()));
        co_await nextFrame();
    }
}

bool RateUsWindow::isOwnPart(const SceneObject& hit) const {
    for (const SceneObject* at = hit.parent(); at; at = at->parent())
        if (at == &object()) return true;
    return false;
}

void RateUsWindow::readInput() {
    const InputFrame& input = engine().input();
    if (input.pointerDown) {
        std::optional<PickHit> hit = engine().pick(input.pointer, 50.0f);
        if (hit && isOwnPart(hit->object())) {
            SceneObject& part = hit->object();
            if (part.tag == "Rate_Ok") {
                if (goRate_) {
                    pressDown(okButton);
                    pressedButton_ = okButton;
                    okPressed_ = true;
                    engine().openUrl("market://details?id=" + appStoreId);
                    markRated(engine());
                    engine().log("RATEEEE");
                } else {
                    engine().log("RATEEEE False");
                    close();
                }
            } else if (part.tag == "Rate_Exit") {
                pressDown(&part);
                pressedButton_ = &part;
                object().setPosition(startPosition_);
                okPressed_ = true;
            } else if (part.tag == "Rate_Star") {
                pressStar(part);
            }
        }
    }
    if (input.pointerUp && okPressed_) {
        close();
        pressUp(pressedButton_);
        pressedButton_ = nullptr;
        okPressed_ = false;
    }
}

void RateUsWindow::pressStar(SceneObject& star) {
    int k = 0;
    const std::string& name = star.name;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
    if (error != std::errc() || end != name.data() + name.size()) {
        engine().log("RateUs: star \"" + name + "\" is not named by a number; the press is ignored");
        return;
    }
    chooseStar(k);
    if (k >= kFirstRatingStar) {
        goRate_ = true;
        engine().log("Go_RATE");
    } else {
        goRate_ = false;
        storeInt(engine(), kStartsKey, 0);
        engine().log("NO RATE");
    }
    setImageColor(okButton, Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (okButton)
        if (auto* box = okButton->getComponent<BoxHitArea>()) box->setEnabled(true);
}

void RateUsWindow::chooseStar(int index) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        setImageColor(stars[i], Color(1.0f, 1.0f, 1.0f, static_cast<int>(i) > index ? 0.5f : 1.0f));
}

void RateUsWindow::resetChoice() {
    goRate_ = false;
    chooseStar(-1);
    setImageColor(okButton, Color(1.0f, 1.0f, 1.0f, kOkDimmedAlpha));
    if (okButton)
        if (auto* box = okButton->getComponent<BoxHitArea>()) box->setEnabled(false);
}

void RateUsWindow::close() {
    object().setPosition(startPosition_);
    object().setActive(false);
    if (engine().modal() == &object()) engine().setModal(nullptr);
}

void RateUsWindow::pressDown(SceneObject* obj) {
    if (obj) obj->setLocalScale(obj->localScale() * 0.9f);
}

void RateUsWindow::pressUp(SceneObject* obj) {
    if (obj) obj->setLocalScale(Vec3(1.0f));
}

void RateUsWindow::markRated(Engine& engine) { storeInt(engine, kRatedKey, kRatedMark); }

int RateUsWindow::storeInt(Engine& engine, const std::string& key, int value) {
    engine.prefs().setInt(key, value);
    return value;
}

int RateUsWindow::storedInt(Engine& engine, const std::string& key) {
    return engine.prefs().hasKey(key) ? engine.prefs().getInt(key) : -1;
}

} // namespace rating
