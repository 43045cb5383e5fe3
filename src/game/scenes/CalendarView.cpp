/*
 * Fills a calendar page once, from the progress history and the local date, and adds the button
 * that swaps it with the screen's cards. The page is a panel with weekday letters, a grid of day
 * cells, an info line, two chips and a button for today's set. The info line is shared: a press on
 * a day with a score rewrites its text. The swap only switches objects on and off, so the page
 * keeps the data it was built with until the scene is built again.
 */
#include "game/scenes/CalendarView.h"

#include "engine/Engine.h"
#include "engine/focus/SpokenName.h"
#include "engine/text/Translator.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/SoundPlayer.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/common/TextStyle.h"
#include "game/daily/Calendar.h"
#include "game/daily/TodayRun.h"
#include "game/progress/Progress.h"
#include "game/scenes/ScreenUi.h"
#include "game/scenes/TodayCardBuilder.h"

#include <array>
#include <memory>
#include <sstream>

using namespace screen_ui;

namespace {

// Canvas pixels, y down; the page's own from its top-left.
const Vec2 kButtonCentre{715.0f, 90.0f}; // clear of the title's text, 30 px from the screen's edge
const Vec2 kButtonSize{100.0f, 100.0f};
// Together with the size this puts the page at x 30 to 770 and y 266 to 1206 on the canvas.
const Vec2 kPageCentre{400.0f, 736.0f};
const Vec2 kPageSize{740.0f, 940.0f};
// Seven columns run from x 70 to 670, which leaves 70 px from the outer centres to both edges of
// the 740 px page. Five rows run from y 180 to 580, so the last cells end at 624, above the info
// line's box, which starts at 645.
constexpr float kPitch = 100.0f, kFirstColumn = 70.0f, kFirstRow = 180.0f;
const Vec2 kDaySize{88.0f, 88.0f};
// As wide as the pitch, so the ring stands 6 px outside its 88 px cell and just meets the edge of
// its neighbours' squares without covering their cells.
const Vec2 kRingSize{100.0f, 100.0f};
constexpr float kWeekdaysHeight = 32.0f; // ends where the first week's dates begin
constexpr float kHeadingY = 56.0f, kWeekdaysY = 118.0f, kInfoY = 665.0f, kChipsY = 750.0f, kTodayY = 852.0f;
// At centres 195 and 545 the two chips span 30 to 360 and 380 to 710: 20 px between them and 30 px
// to the page's edges.
const Vec2 kChipSize{330.0f, 90.0f};
const Vec2 kTodaySize{320.0f, 106.0f};
constexpr float kHeadingPixels = 44.0f, kDayPixels = 36.0f, kSmallPixels = 31.0f, kChipPixels = 38.0f;

// A `Later` day has the same Mist as an empty one and differs only by its half alpha; marks not
// named here fall to the plain Mist.
Color markColour(daily::DayMark mark) {
    switch (mark) {
    case daily::DayMark::Played: return palette::kSky;
    case daily::DayMark::Done: return palette::kLeaf;
    case daily::DayMark::Later: return Color(palette::kMist.r, palette::kMist.g, palette::kMist.b, 0.5f);
    default: return palette::kMist;
    }
}

TextLabel& inkLine(Engine& engine, SceneObject& page, const std::string& name, Vec2 centre, Vec2 size,
                   const std::string& text, float pixels) {
    TextLabel& label = addLabel(engine, page, name, centre, size, "", text, pixels);
    label.color = palette::kInk;
    label.rimPixels = 0.0f;
    TextStyle::fit(label);
    return label;
}

// Only a day that has a score becomes a button; the others are plain pictures. The test is for a
// score being present, so a day with 0 still answers a press.
void buildDay(Engine& engine, SceneObject& page, const daily::CalendarDay& day, Vec2 centre, TextLabel& info) {
    SceneObject* cell = nullptr;
    if (day.score) {
        // Reads like "2027-02-01: 240 / 300". The handler keeps its own copy, but it refers to
        // `info`, which has to live as long as the cell; both belong to the same page.
        const std::string said = day.date + ": " + std::to_string(*day.score) + " / 300";
        cell = &addButton(engine, page, day.date, centre, kDaySize, "art/today/day", [&engine, &info, said] {
            SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
            info.text = said;
        });
        cell->addComponent<SpokenName>().text = said;
    } else {
        cell = &uiObject(engine, page, day.date, centre, kDaySize, "art/today/day");
    }
    cell->getComponent<UiImage>()->color = markColour(day.mark);
    // The number's middle is at (44, 42) in the 88 px cell, 2 px above the true centre.
    TextLabel& number = addText(uiObject(engine, *cell, "Date", kDaySize * 0.5f - Vec2{0.0f, 2.0f}, kDaySize),
                                std::to_string(day.dayOfMonth), kDayPixels);
    if (day.mark != daily::DayMark::Done) {
        number.color = palette::kInk;
        number.rimPixels = 0.0f;
    }
    // Has to follow the block above, where assigning Ink would put the alpha back.
    if (day.mark == daily::DayMark::Later) number.color.a = 0.5f;
    // The ring hangs on the page, not the cell, so it takes the same page coordinates; the date in
    // its name keeps it apart from the page's `Today` button.
    if (day.today) uiObject(engine, page, "Today" + day.date, centre, kRingSize, "art/today/today_ring");
}

void buildPage(Engine& engine, SceneObject& page) {
    const daily::Calendar calendar =
        daily::calendarOf(progress::history(engine), engine.platform().localDate());
    TextLabel& heading = addLabel(engine, page, "Heading", {kPageSize.x * 0.5f, kHeadingY}, {600.0f, 60.0f}, "",
                                  engine.tr("LAST FIVE WEEKS"), kHeadingPixels);
    heading.color = palette::kOcean;
    TextStyle::fit(heading);
    // One text for the week, so that each language gives its own letters to its own days (in English
    // Tuesday and Thursday share a "T").
    // TRANSLATORS: the seven weekdays' first letters, Monday first, each apart by a space.
    std::istringstream weekdays(engine.tr("M T W T F S S"));
    std::string letter;
    // Stops at seven or when the text runs out, so a translation with fewer parts gives fewer
    // headings and further parts are ignored. The split is at white space, so a part may be longer
    // than one letter.
    for (int i = 0; i < 7 && weekdays >> letter; ++i)
        inkLine(engine, page, "Weekday" + std::to_string(i), {kFirstColumn + kPitch * static_cast<float>(i), kWeekdaysY},
                {kPitch, kWeekdaysHeight}, letter, kSmallPixels);
    // Made before the days because their handlers write into it.
    TextLabel& info = inkLine(engine, page, "DayScore", {kPageSize.x * 0.5f, kInfoY}, {640.0f, 40.0f},
                              engine.tr("Tap a green day to see its score"), kSmallPixels);
    // Days fill the grid row by row: i = 16 is column 2, row 2, at (270, 380). The headings start
    // on Monday, so the first day in the list has to be a Monday for the columns to agree.
    for (std::size_t i = 0; i < calendar.days.size(); ++i) {
        const Vec2 centre{kFirstColumn + kPitch * static_cast<float>(i % 7),
                          kFirstRow + kPitch * static_cast<float>(i / 7)};
        buildDay(engine, page, calendar.days[i], centre, info);
    }
    const int inARow = calendar.setsInARow;
    fitOnChip(addLabel(engine, page, "SetsInARow", {195.0f, kChipsY}, kChipSize, "art/progress/chip",
                       engine.trn("%d SET IN A ROW", "%d SETS IN A ROW", inARow), kChipPixels),
              kChipSize);
    // Tests for a best score being present, so a best of 0 reads as a best day and not as "no set
    // yet".
    fitOnChip(addLabel(engine, page, "BestDay", {545.0f, kChipsY}, kChipSize, "art/progress/chip",
                       calendar.bestScore ? fillIn(engine.tr("BEST DAY %d"), {std::to_string(*calendar.bestScore)})
                                          : engine.tr("NO SET YET"),
                       kChipPixels),
              kChipSize);
    SceneObject& today = addButton(engine, page, "Today", {kPageSize.x * 0.5f, kTodayY}, kTodaySize,
                                   "art/today/button_next", [&engine] {
                                       SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
                                       daily::TodayRun::open(engine, scene::Progress, &buildTodayCard);
                                   });
    today.addComponent<SpokenName>().text = engine.tr("Today's set");
    TextStyle::fit(addText(uiObject(engine, today, "Text", kTodaySize * 0.5f - Vec2{0.0f, 5.0f}, {kTodaySize.x, kChipPixels * 2.0f}),
                           engine.tr("TODAY'S SET"), kChipPixels),
                   TextFit::Shrink, {kTodaySize.x - 40.0f, kChipPixels * 2.0f});
}

} // namespace

// The cards are expected to be showing when this is called: they are not touched until the first
// press, which hides them. Their pointers stay in the button's handler, so the cards have to live
// as long as the button.
void buildCalendarPage(Engine& engine, SceneObject& ui, std::vector<SceneObject*> cards) {
    SceneObject& page = uiObject(engine, ui, "Weeks", kPageCentre, kPageSize, "art/today/calendar_panel");
    buildPage(engine, page);
    page.setActive(false);
    // Held by a shared pointer because the handler runs after this function has returned and may
    // be copied; the copies then flip one and the same flag.
    auto shown = std::make_shared<bool>(false);
    SceneObject& button = addButton(engine, ui, "Calendar", kButtonCentre, kButtonSize, "art/today/button_calendar",
                                    [&engine, &page, cards = std::move(cards), shown] {
                                        SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
                                        *shown = !*shown;
                                        page.setActive(*shown);
                                        for (SceneObject* card : cards) card->setActive(!*shown);
                                    });
    button.addComponent<SpokenName>().text = engine.tr("Calendar");
}
