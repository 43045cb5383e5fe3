/*
 * Keeps one popup's motion and rate action. Init works out the hidden position or scale and fills
 * in the text, so it has to run before the first hide. ShowPopup and HidePopup each store a target
 * in data.vectorTmp and start Move, which steps there frame by frame.
 */
#include "game/rating/Popup.h"

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/rating/PopupManager.h"

void Popup::Init(float topY, Lang _lang) {
    GoogleUrl = "market://details?id=" + engine().config().appIdentifier;
    AppleUrl = "itms-apps://" + AppleUrl;
    Panel* own = getComponent<Panel>();
    if (own) data.StartPos = Vec3(own->anchoredPosition, 0.0f);
    if (data.popupTransform && data.showType == ShowType::FromTop) {
        Panel& moving = *data.popupTransform;
        // With topY at 730 (half of a 1280-pixel canvas plus 90), a 400-pixel-high panel waits at
        // 400 / 1.2 + 730, about 1063.
        moving.anchoredPosition = {moving.anchoredPosition.x, moving.rectSize().y / 1.2f + topY};
    }
    // Taken after the move above, so a popup that slides its own panel hides back to the waiting
    // place.
    if (own) data.StartPos = Vec3(own->anchoredPosition, 0.0f);
    // A scaled popup hides back to the scale it has now, not to its position taken as a scale.
    if (data.popupTransform && data.showType == ShowType::ScaleOn)
        data.StartPos = data.popupTransform->object().localScale();
    if (RateText) RateText->text = GetRateText(_lang);
}

std::string Popup::GetRateText(Lang _lang) const {
    // The first entry for the language wins; with none, the fixed text below is used, not the
    // list's English entry.
    for (const LangInfo& info : data.Ratetexts)
        if (info.lang == _lang) return info.text;
    return "Do you like game? \n Please rate us!!!";
}

void Popup::ShowPopup() {
    m_Shown = true;
    data.vectorTmp = data.DestinationPos;
    startRoutine(Move());
}

void Popup::HidePopup() {
    m_Shown = false;
    data.vectorTmp = data.StartPos;
    startRoutine(Move());
}

void Popup::Rate() {
    // Stored on the press itself, whatever the player then does on the store page.
    PopupManager::SetIntPlPrefs(engine(), PopupManager::k_IsRate, PopupManager::kRatedMark);
    engine().openUrl(GoogleUrl);
    HidePopup();
}

Routine Popup::Move() {
    Panel* moving = data.popupTransform;
    if (!moving) co_return;
    if (data.showType == ShowType::FromTop) {
        while (moving->anchoredPosition.y != data.vectorTmp.y) {
            // The target is read again each frame, so a request made in mid-slide turns the motion
            // round.
            moving->anchoredPosition = math::moveTowards(moving->anchoredPosition, Vec2(data.vectorTmp), kSlideStep);
            co_await nextFrame();
        }
    } else {
        SceneObject& scaled = moving->object();
        while (scaled.localScale().y != data.vectorTmp.y) {
            scaled.setLocalScale(math::moveTowards(scaled.localScale(), data.vectorTmp, kScaleStep));
            co_await nextFrame();
        }
    }
}
