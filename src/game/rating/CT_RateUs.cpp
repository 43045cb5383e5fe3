#include "game/rating/CT_RateUs.h"

#include "engine/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/rating/SystemLanguage.h"

#include <charconv>
#include <climits>

namespace TamskLibrary {

CT_RateUs* CT_RateUs::Instance = nullptr;

namespace {
constexpr int kRatedMark = 666;
constexpr int kFirstRatingStar = 3; ///< the fourth star and later ones lead to the store

void setImageColor(SceneObject* object, Color color) {
    if (!object) return;
    if (auto* image = object->getComponent<UiImage>()) image->color = color;
}
} // namespace

CT_RateUs::~CT_RateUs() {
    if (Instance == this) Instance = nullptr;
}

void CT_RateUs::awake() {
    if (Instance && Instance != this) {
        // The scene that makes the window was loaded again: the window of the first visit stays the
        // one that counts, shows and answers presses; this copy goes.
        engine().log("RateUs: a window already exists; the copy is removed");
        object().destroy();
        return;
    }
    Instance = this;
    object().keepOnSceneLoad();
    // The labels need no sorting order of their own: on the window's canvas they come after its
    // picture, so they draw above it.
    startPos = object().position();
}

void CT_RateUs::start() {
    if (Instance != this || m_Initialised) return;
    m_Initialised = true;
    f_Init();
    // Hidden, the window waits switched off: none of its parts answers to a name or a press until
    // it is shown.
    object().setActive(false);
}

void CT_RateUs::update() {
    if (Instance == this) f_Click();
}

void CT_RateUs::f_Init(Enums::Local local) {
    me_Locale(local);
    f_setLocalization();
    f_setStartRateCount(engine());
}

void CT_RateUs::f_Init() { f_Init(f_GetLang(engine())); }

Enums::Local CT_RateUs::f_GetLang(Engine& engine) { return f_GetLang(engine.language()); }

Enums::Local CT_RateUs::f_GetLang(const std::string& languageCode) {
    switch (systemLanguageOf(languageCode)) {
    case SystemLanguage::French: return Enums::Local::FRA;
    case SystemLanguage::German: return Enums::Local::GER;
    case SystemLanguage::Polish: return Enums::Local::POL;
    case SystemLanguage::Portuguese: return Enums::Local::PORT;
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
    case SystemLanguage::Belarusian: return Enums::Local::RUS;
    case SystemLanguage::Spanish: return Enums::Local::ISP;
    case SystemLanguage::Italian: return Enums::Local::ITAL;
    case SystemLanguage::Greek: return Enums::Local::GRES;
    case SystemLanguage::Chinese: return Enums::Local::CHI;
    case SystemLanguage::Czech: return Enums::Local::CHE;
    case SystemLanguage::Dutch: return Enums::Local::DAU;
    default: return Enums::Local::ENG;
    }
}

void CT_RateUs::f_setLocalization() {
    const CT_RateUsLang* chosen = nullptr;
    for (const CT_RateUsLang& entry : ml_Ratelang)
        if (entry.me_Local == locale) chosen = &entry; // a later match overrides an earlier one
    if (!chosen && ml_Ratelang.size() > 1) chosen = &ml_Ratelang[1];
    if (!chosen) return;
    if (mt_Label0) mt_Label0->text = chosen->RateUsText0;
    if (mt_Label1) mt_Label1->text = chosen->RateUsText1;
}

void CT_RateUs::f_setStartRateCount(Engine& engine) {
    if (!engine.prefs().hasKey(k_Rate)) f_SetKey(engine, k_Rate, 0);
    const int count = f_GetKey(engine, k_Rate);
    f_SetKey(engine, k_Rate, count < INT_MAX ? count + 1 : count); // stops at the largest int, never wraps
}

void CT_RateUs::f_ShowAtempt() {
    bool notRated = f_GetKey(engine(), k_RateButton) != kRatedMark;
    engine().log(notRated ? "True" : "False");
    if (f_GetKey(engine(), k_Rate) >= ShowCount && notRated) f_ShowRateWin();
}

void CT_RateUs::f_ShowAtemptOnce() {
    if (m_Offered) return;
    m_Offered = true;
    f_ShowAtempt();
}

void CT_RateUs::f_ShowRateWin() {
    // A closed window is inactive: it comes back before it slides in, with a fresh choice. From the
    // first frame of its slide it alone takes presses, whatever stands out of the scene beneath.
    object().setActive(true);
    engine().setModal(&object());
    resetChoice();
    startRoutine(_SetRateWindow());
}

bool CT_RateUs::f_IsShown() const { return object().activeSelf() && engine().modal() == &object(); }

bool CT_RateUs::f_Back() {
    if (!f_IsShown()) return false;
    f_CloseRateWindow();
    f_ButtonPressedUp(m_PressedButton); // a press on OK or exit that the back key overtook
    m_PressedButton = nullptr;
    m_buttonRateIsPress = false;
    return true;
}

Routine CT_RateUs::_SetRateWindow() {
    f_setLocalization();
    BoxHitArea* exit = ml_buttonList.size() > 1 ? ml_buttonList[1] : nullptr;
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

bool CT_RateUs::isOwnPart(const SceneObject& hit) const {
    for (const SceneObject* at = hit.parent(); at; at = at->parent())
        if (at == &object()) return true;
    return false;
}

void CT_RateUs::f_Click() {
    const InputFrame& input = engine().input();
    if (input.pointerDown) {
        std::optional<PickHit> hit = engine().pick(input.pointer, 50.0f);
        if (hit && isOwnPart(hit->object())) {
            SceneObject& part = hit->object();
            if (part.tag == "Rate_Ok") {
                if (goRate) {
                    f_ButtonPressedDown(buttonRate);
                    m_PressedButton = buttonRate;
                    m_buttonRateIsPress = true;
                    engine().openUrl("market://details?id=" + AppPackageName);
                    f_IsRate(engine());
                    engine().log("RATEEEE");
                } else {
                    engine().log("RATEEEE False");
                    f_CloseRateWindow();
                }
            } else if (part.tag == "Rate_Exit") {
                f_ButtonPressedDown(&part);
                m_PressedButton = &part;
                object().setPosition(startPos);
                m_buttonRateIsPress = true;
            } else if (part.tag == "Rate_Star") {
                pressStar(part);
            }
        }
    }
    if (input.pointerUp && m_buttonRateIsPress) {
        f_CloseRateWindow();
        f_ButtonPressedUp(m_PressedButton);
        m_PressedButton = nullptr;
        m_buttonRateIsPress = false;
    }
}

void CT_RateUs::pressStar(SceneObject& star) {
    int k = 0;
    const std::string& name = star.name;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
    if (error != std::errc() || end != name.data() + name.size()) {
        engine().log("RateUs: star \"" + name + "\" is not named by a number; the press is ignored");
        return;
    }
    f_SetActiveStar(k);
    if (k >= kFirstRatingStar) {
        goRate = true;
        engine().log("Go_RATE");
    } else {
        goRate = false;
        f_SetKey(engine(), k_Rate, 0);
        engine().log("NO RATE");
    }
    setImageColor(buttonRate, Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (buttonRate)
        if (auto* box = buttonRate->getComponent<BoxHitArea>()) box->setEnabled(true);
}

void CT_RateUs::f_SetActiveStar(int index) {
    for (std::size_t i = 0; i < ml_ListStars.size(); ++i)
        setImageColor(ml_ListStars[i], Color(1.0f, 1.0f, 1.0f, static_cast<int>(i) > index ? 0.5f : 1.0f));
}

void CT_RateUs::resetChoice() {
    goRate = false;
    f_SetActiveStar(-1);
    setImageColor(buttonRate, Color(1.0f, 1.0f, 1.0f, kOkDimmedAlpha));
    if (buttonRate)
        if (auto* box = buttonRate->getComponent<BoxHitArea>()) box->setEnabled(false);
}

void CT_RateUs::f_CloseRateWindow() {
    object().setPosition(startPos);
    object().setActive(false);
    if (engine().modal() == &object()) engine().setModal(nullptr);
}

void CT_RateUs::f_ButtonPressedDown(SceneObject* obj) {
    if (obj) obj->setLocalScale(obj->localScale() * 0.9f);
}

void CT_RateUs::f_ButtonPressedUp(SceneObject* obj) {
    if (obj) obj->setLocalScale(Vec3(1.0f));
}

void CT_RateUs::f_IsRate(Engine& engine) { f_SetKey(engine, k_RateButton, kRatedMark); }

int CT_RateUs::f_SetKey(Engine& engine, const std::string& _key, int _value) {
    engine.prefs().setInt(_key, _value);
    return _value;
}

int CT_RateUs::f_GetKey(Engine& engine, const std::string& _key) {
    return engine.prefs().hasKey(_key) ? engine.prefs().getInt(_key) : -1;
}

} // namespace TamskLibrary
