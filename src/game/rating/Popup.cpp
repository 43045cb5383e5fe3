/*
 * Moves a popup's panel between a hidden and a shown state, by anchored position or by scale, and
 * carries out its rate action. init has to run first, since it builds the store link and records
 * where hiding leads. show and hide set the shared target and start slide, which steps the panel
 * towards it frame by frame.
 */
#include "game/rating/Popup.h"

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/rating/PopupManager.h"

void Popup::init(float topY, Lang language) {
    storeUrl = "market://details?id=" + engine().config().appIdentifier;
    otherStoreUrl = "itms-apps://" + otherStoreUrl;
    Panel* own = getComponent<Panel>();
    if (own) data.hiddenPosition = Vec3(own->anchoredPosition, 0.0f);
    // A popup that moves its own panel must be raised before its hidden position is recorded
    // below, or hiding would lead back to its layout place. With topY 1050 and a height of 600, y
    // becomes 600 / 1.2 + 1050 = 1550.
    if (data.movingPanel && data.showType == ShowType::FromTop) {
        Panel& moving = *data.movingPanel;
        moving.anchoredPosition = {moving.anchoredPosition.x, moving.rectSize().y / 1.2f + topY};
    }
    if (own) data.hiddenPosition = Vec3(own->anchoredPosition, 0.0f);
    // A scaled popup hides back to the scale it has now, not to its position taken as a scale.
    if (data.movingPanel && data.showType == ShowType::ScaleOn)
        data.hiddenPosition = data.movingPanel->object().localScale();
    if (rateText) rateText->text = rateTextFor(language);
}

std::string Popup::rateTextFor(Lang language) const {
    for (const LangInfo& info : data.texts)
        if (info.lang == language) return info.text;
    return "Do you like game? \n Please rate us!!!";
}

void Popup::show() {
    shown_ = true;
    data.target = data.shownPosition;
    startRoutine(slide());
}

void Popup::hide() {
    shown_ = false;
    data.target = data.hiddenPosition;
    startRoutine(slide());
}

void Popup::rateApp() {
    PopupManager::writeInt(engine(), PopupManager::kRatedKey, PopupManager::kRatedMark);
    engine().openUrl(storeUrl);
    hide();
}

Routine Popup::slide() {
    Panel* moving = data.movingPanel;
    if (!moving) co_return;
    if (data.showType == ShowType::FromTop) {
        // The target is read anew each frame, so a hide during the slide turns the panel round.
        // moveTowards lands exactly on the target, so this exact comparison can end the loop.
        while (moving->anchoredPosition.y != data.target.y) {
            moving->anchoredPosition = math::moveTowards(moving->anchoredPosition, Vec2(data.target), kSlideStep);
            co_await nextFrame();
        }
    } else {
        SceneObject& scaled = moving->object();
        while (scaled.localScale().y != data.target.y) {
            scaled.setLocalScale(math::moveTowards(scaled.localScale(), data.target, kScaleStep));
            co_await nextFrame();
        }
    }
}
