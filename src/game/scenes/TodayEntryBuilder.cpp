#include "game/scenes/TodayEntryBuilder.h"

#include "engine/Engine.h"
#include "engine/drawing/WorldText.h"
#include "engine/focus/SpokenName.h"
#include "engine/picking/HitArea.h"
#include "game/common/Palette.h"
#include "game/common/TextStyle.h"
#include "game/daily/TodayEntry.h"
#include "game/scenes/PressableButton.h"
#include "game/scenes/ScreenUi.h"
#include "game/scenes/TodayCardBuilder.h"

namespace {

// World units: clear of the hint above it (its foot at -1.2) and the records button below (its top at
// -2.37), its hit area a thumb high between them; left of the language globe, its hit ending at x 2.5.
const Vec3 kMenuPosition{1.15f, -1.8f, 0.0f};
constexpr float kPillScale = 0.75f;
constexpr float kWidth = 2.7f;
constexpr float kTextPixels = 38.0f;

} // namespace

void buildMenuTodayEntry(Engine& engine, SceneObject& buttons, HitArea* bubble) {
    SceneObject& entry = engine.createObject("Today");
    entry.setLocalPosition(kMenuPosition);
    entry.setLocalScale(buttons.localScale());
    entry.addComponent<SpokenName>().text = engine.tr("Today's set");
    SceneObject& pill = engine.createObject("Pill", &entry);
    pill.setLocalScale({kPillScale, kPillScale, 1.0f});
    screen_ui::addSprite(engine, pill, "art/menu/progress_entry", 8);
    auto& text = entry.addComponent<WorldText>();
    text.text = engine.tr("TODAY");
    text.fontPixels = kTextPixels;
    TextStyle::apply(text);
    text.color = palette::kCloud;
    text.sortingOrder = 9;
    TextStyle::fit(text, {kWidth * 100.0f - 80.0f, kTextPixels});
    auto& hit = entry.addComponent<BoxHitArea>();
    hit.size = {kWidth, kThumbPixels / 100.0f, 0.2f};
    auto& opener = entry.addComponent<daily::TodayEntry>();
    opener.buildCard = &buildTodayCard;
    opener.growsWith = &buttons;
    opener.coveredWhile = bubble;
}
