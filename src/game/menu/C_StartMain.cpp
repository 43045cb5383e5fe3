/*
 * Runs the main menu: the opening animation, touches, the back key and the leaderboard panel, with
 * small helpers for stored settings. f_Click() casts a ray on press and splits the work by the hit
 * object's tag. Buttons and the wheel are only noted in me_ButType and mc_Circle and act on
 * release, while level entries act on the press itself. Animations are routines that advance once
 * a frame and address the scene's elements by their index in ml_Menu, so the order of that list
 * matters.
 */
#include "game/menu/C_StartMain.h"

#include "engine/Engine.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "game/common/C_Sound.h"
#include "game/menu/C_ButtonType.h"
#include "game/menu/C_Circle.h"
#include "game/menu/LanguageChooser.h"
#include "game/rating/CT_RateUs.h"

#include <charconv>

namespace {
constexpr float kPickDistance = 50.0f;
constexpr int kPromoEntry = 42;
// c_StartAnamatte() uses indices 0 to 12.
constexpr std::size_t kMenuElements = 13;

/// A game entry's name as a scene index; nothing for a name that is not a decimal integer.
std::optional<int> entryIndex(const std::string& name) {
    int value = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, value);
    // The whole name must be one number that fits an int: "12" gives 12, while "12a", "+5" and an
    // empty name give nothing.
    if (error != std::errc() || at != end || name.empty()) return std::nullopt;
    return value;
}

void moveTo(SceneObject* object, Vec3 target, float maxStep) {
    if (object) object->setPosition(math::moveTowards(object->position(), target, maxStep));
}

void scaleTo(SceneObject* object, Vec3 target, float maxStep) {
    if (object) object->setLocalScale(math::moveTowards(object->localScale(), target, maxStep));
}

void tintSprite(SceneObject* object, Color color) {
    if (!object) return;
    if (auto* view = object->getComponent<SpriteView>()) view->color = color;
}

void tintMesh(SceneObject* object, Color color) {
    if (!object) return;
    if (auto* mesh = object->getComponent<MeshView>()) mesh->materialColor = color;
}

void enableSphere(SceneObject* object, bool enabled) {
    if (!object) return;
    if (auto* area = object->getComponent<SphereHitArea>()) area->setEnabled(enabled);
}
} // namespace

C_StartMain* C_StartMain::Instance = nullptr;
int C_StartMain::m_ActiveGeme = 0;

C_StartMain::~C_StartMain() {
    // Clears the pointer only if it is still this menu's, so a newer menu that has already awoken
    // keeps its own.
    if (Instance == this) Instance = nullptr;
}

void C_StartMain::awake() { Instance = this; }

void C_StartMain::start() { startRoutine(c_StartAnamatte()); }

void C_StartMain::update() { f_Click(); }

void C_StartMain::f_Click() {
    const InputFrame& input = engine().input();
    if (input.backDown) f_Back();

    if (input.pointerDown) {
        Camera* camera = engine().mainCamera();
        // Without a main camera the ray starts at the touched world point and runs straight along
        // z.
        m_Ray = camera ? camera->screenPointToRay(input.pointer)
                       : Ray{engine().screenToWorld({input.pointer.x, input.pointer.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
        m_RayCastHit = engine().raycast(m_Ray, kPickDistance);
        if (m_RayCastHit) {
            SceneObject& hit = m_RayCastHit->object();
            if (hit.tag == "but") {
                C_Sound::playEffect(C_Sound::Effect::click);
                if (auto* button = hit.getComponent<C_ButtonType>()) me_ButType = button->f_StartScale();
            } else if (hit.tag == "circle") {
                // Only remembered here; the turn starts when the pointer is released.
                if (auto* wheel = hit.getComponent<C_Circle>()) mc_Circle = wheel->f_GetItem();
            } else if (hit.tag == "Levels") {
                C_Sound::playEffect(C_Sound::Effect::click);
                if (std::optional<int> index = entryIndex(hit.name)) {
                    // The entry named 42 opens the promo link; any other number is taken as a
                    // scene index.
                    if (*index == kPromoEntry) {
                        engine().log("Deb");
                        engine().openUrl(m_PromoLink);
                    } else {
                        startRoutine(c_LoadLvl(*index));
                    }
                }
            }
        }
    }

    if (input.pointerUp) {
        // The release acts on what was pressed, wherever the pointer is by then. Resetting the
        // kind to none keeps the next release from repeating the action when its press hit no
        // button.
        f_ButtonsClick(me_ButType);
        me_ButType = C_Enums::ButtonType::none;
        if (mc_Circle) {
            // Started on the wheel, so the routine belongs to that component and not to this menu.
            mc_Circle->startRoutine(mc_Circle->c_Rotate());
            mc_Circle = nullptr;
        }
    }
}

void C_StartMain::f_Back() {
    // What is open over the menu closes first, the topmost first; the game ends only from the bare menu.
    if (TamskLibrary::CT_RateUs::Instance && TamskLibrary::CT_RateUs::Instance->f_Back()) return;
    if (languageChooser && languageChooser->close()) return;
    if (isLeaderBoardPanelActive) {
        // Goes through the button path so that the flag and the fade stay in step.
        f_ButtonsClick(C_Enums::ButtonType::leaderbord); // as a second press on the trophy
        return;
    }
    engine().quit();
}

void C_StartMain::f_ButtonsClick(C_Enums::ButtonType type) {
    switch (type) {
    case C_Enums::ButtonType::leaderbord:
        isLeaderBoardPanelActive = !isLeaderBoardPanelActive;
        f_ShowLeaderPanel(isLeaderBoardPanelActive);
        break;
    case C_Enums::ButtonType::site: engine().openUrl(m_SiteLink); break;
    case C_Enums::ButtonType::rate: engine().openUrl(m_RateLink); break;
    // The other kinds, none among them, do nothing here.
    default: break;
    }
}

Routine C_StartMain::c_LoadLvl(int lvl) {
    C_Sound::playEffect(C_Sound::Effect::click);
    co_await seconds(0.3f);
    engine().loadScene(lvl); // a scene missing from the list loads nothing and says so in the log
}

void C_StartMain::f_StartAnimate() { startRoutine(c_StartAnamatte()); }

Routine C_StartMain::c_StartAnamatte() {
    // Checked once up front, because the steps below index the list directly. Single entries may
    // still be null, which the helpers accept.
    if (ml_Menu.size() < kMenuElements) {
        engine().logError("C_StartMain: the opening animation needs 13 elements");
        co_return;
    }
    float t = 0.0f;
    C_Sound::playEffect(C_Sound::Effect::taDaa);
    // The sphere hit area of element 12 stays off until the animation is over, and an early exit
    // from this routine after this point would leave it off.
    enableSphere(ml_Menu[12], false);

    // This phase ends by time, not by arrival. In its one second element 0 covers about 7 units,
    // element 1 about 3, and elements 2 and 3 about 2, so one that starts farther away stops short
    // of its target.
    while (t < 1.0f) {
        t += deltaTime();
        moveTo(ml_Menu[0], {0.65f, -4.5f, 0.0f}, 7.0f * deltaTime());
        moveTo(ml_Menu[1], {0.0f, 0.0f, 0.0f}, 3.0f * deltaTime());
        moveTo(ml_Menu[2], {-3.0f, 5.55f, 0.0f}, 2.0f * deltaTime());
        moveTo(ml_Menu[3], {3.0f, 5.55f, 0.0f}, 2.0f * deltaTime());
        co_await nextFrame();
    }
    engine().log("holo");

    // This phase ends by arrival: element 5 must reach exactly 17.6, so the test and the target
    // have to keep the same value. From a scale near zero that takes about 1.2 s at 15 a second.
    // Element 6 is its mirror image, with negative x.
    while (ml_Menu[5] && ml_Menu[5]->localScale().x != 17.6f) {
        scaleTo(ml_Menu[5], {17.6f, 1.0f, 0.0f}, 15.0f * deltaTime());
        scaleTo(ml_Menu[6], {-17.6f, 1.0f, 0.0f}, 15.0f * deltaTime());
        scaleTo(ml_Menu[8], {1.0f, 1.0f, 0.0f}, 2.0f * deltaTime());
        co_await nextFrame();
    }
    engine().log("next");
    t = 0.0f;
    C_Sound::playEffect(C_Sound::Effect::sparkle);

    while (t < 1.0f) {
        t += deltaTime();
        // White with only the alpha changing. The last pass can evaluate the curve slightly past
        // 1, for example at 1.01, and that value is what stays on screen.
        Color color{1.0f, 1.0f, 1.0f, manCurve.evaluate(t)};
        tintSprite(ml_Menu[7], color);
        tintSprite(ml_Menu[9], color);
        tintSprite(ml_Menu[11], color);
        tintMesh(ml_Menu[10], color);
        co_await nextFrame();
    }

    if (C_Sound::Instance) C_Sound::Instance->f_PlayName();
    enableSphere(ml_Menu[12], true);
    if (TamskLibrary::CT_RateUs::Instance) TamskLibrary::CT_RateUs::Instance->f_ShowAtemptOnce();
}

void C_StartMain::f_ShowLeaderPanel(bool isActive) {
    if (isActive)
        startRoutine(c_ShowLeader());
    else
        startRoutine(c_HideLeader());
}

void C_StartMain::setLeaderColor(float alpha) {
    for (WorldText* entry : ml_AchivButton)
        if (entry) entry->color.a = alpha; // each keeps its own colour
}

void C_StartMain::enableLeaderEntries(bool enabled) {
    for (WorldText* entry : ml_AchivButton)
        if (entry)
            if (auto* area = entry->object().getComponent<BoxHitArea>()) area->setEnabled(enabled);
}

// The panel's own hit area is on from the first frame, but the entries can be touched only after
// they have faded in.
Routine C_StartMain::c_ShowLeader() {
    if (leaderPanelArea) leaderPanelArea->setEnabled(true);
    float t = 0.0f;
    while (t < 1.0f) {
        t += deltaTime();
        setLeaderColor(manCurve.evaluate(t));
        co_await nextFrame();
    }
    enableLeaderEntries(true);
}

// Runs the same curve backwards from 1 to 0. Touch is switched off before the fade, so a fading
// entry cannot be pressed.
Routine C_StartMain::c_HideLeader() {
    float t = 1.0f;
    enableLeaderEntries(false);
    if (leaderPanelArea) leaderPanelArea->setEnabled(false);
    while (t > 0.0f) {
        t -= deltaTime();
        setLeaderColor(manCurve.evaluate(t));
        co_await nextFrame();
    }
}

// Returns the value just stored, so a caller can store and use it in one expression.
int C_StartMain::f_SetKey(Engine& engine, const std::string& key, int value) {
    engine.prefs().setInt(key, value);
    return value;
}

// A key that was never stored reads as -1, so a stored -1 cannot be told apart from a missing key;
// f_GetKeyF() does the same with -1.0.
int C_StartMain::f_GetKey(Engine& engine, const std::string& key) { return engine.prefs().getInt(key, -1); }

float C_StartMain::f_SetKeyF(Engine& engine, const std::string& key, float value) {
    engine.prefs().setFloat(key, value);
    return value;
}

float C_StartMain::f_GetKeyF(Engine& engine, const std::string& key) {
    return engine.prefs().getFloat(key, -1.0f);
}

void C_StartMain::registerAnimationEvents(AnimationEvents& events) {
    // Lets an animation replay the opening that start() also runs, under this exact event name.
    events.add("f_StartAnimate", this, &C_StartMain::f_StartAnimate);
}
