/*
 * Turns presses and releases into attempts of two cards and judges each attempt as soon as its
 * second card is released. A press stores the card in mc_GameItem, the release moves it into
 * md_Items under the number in keys, and f_CheckItems then removes the pair or turns it back. The
 * last pair stops the time bar through C_UI and a delayed call reaches f_StartWin, while a loss
 * comes back from C_UI through f_LoseRound.
 */
#include "game/pairs/C_GameControl1.h"

#include "engine/Engine.h"
#include "game/common/C_Effects.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"
#include "game/menu/C_StartMain.h"
#include "game/pairs/C_GameItem.h"
#include "game/pairs/C_InitGame.h"
#include "game/pairs/C_UI.h"

namespace {
constexpr float kPickReach = 50.0f;
// Longer than the 0.5 s a matched card takes to leave, so the last pair is hidden before the
// result routine clears the board.
constexpr float kWinDelay = 1.0f;
} // namespace

C_GameControl1* C_GameControl1::Instanse = nullptr;
const std::string C_GameControl1::K_ALLPOINTS = "AllPoints";

C_GameControl1::~C_GameControl1() {
    if (Instanse == this) Instanse = nullptr;
}

void C_GameControl1::awake() {
    Instanse = this;
}

void C_GameControl1::start() {
    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudio(C_Sound::GameName::para);
    if (C_Effects::Instance) C_Effects::Instance->f_ShowUI(m_SpeemPanel, true);
    // The total is loaded before f_ShowReward, which prints allPoints.
    allPoints = f_GetPoints();
    if (C_UI::Instance) {
        C_UI::Instance->f_ShowReward();
        C_UI::Instance->f_CalculateReward();
    }
}

void C_GameControl1::update() {
    f_Click();
}

void C_GameControl1::f_Click() {
    const InputFrame& input = engine().input();
    if (input.backDown) engine().loadScene(scene::MainMenu);
    if (input.pointerDown) f_GetItem();
    // The press fixed the card, so a release counts wherever the pointer is by then.
    if (input.pointerUp && mc_GameItem) {
        engine().log(std::to_string(m_SetItemCount));
        if (m_SetItemCount == 0) {
            engine().log("create items");
            md_Items[keys] = C_Items();
        }
        md_Items[keys].ml_Items.push_back(mc_GameItem);
        ++m_SetItemCount;
        // The check comes before keys moves on, since it searches from keys upwards and would miss
        // the attempt just completed.
        f_CheckItems();
        if (m_SetItemCount == 2) {
            m_SetItemCount = 0;
            ++keys;
        }
        mc_GameItem.reset();
    }
}

void C_GameControl1::f_GetItem() {
    // Cards are picked only while the time bar runs: before it every card still has id 0.
    if (!C_UI::Instance || !C_UI::Instance->f_IsPlaying()) return;
    if (mc_GameItem) return; // a card is already waiting for its release
    std::optional<PickHit> hit = engine().pick(engine().input().pointer, kPickReach);
    if (!hit || hit->object().tag != "GameItem") return;
    C_GameItem* card = hit->object().getComponent<C_GameItem>();
    if (!card || !f_CanPick(*card)) return;
    C_Sound::playEffect(C_Sound::Effect::chime);
    mc_GameItem = CardHandle(card->f_ChoiseItem());
}

bool C_GameControl1::f_CanPick(const C_GameItem& card) const {
    if (!card.f_IsFaceDown()) return false;
    auto open = md_Items.find(keys);
    // A card already in the open attempt is refused, or it would match itself by its own id.
    return open == md_Items.end() || !open->second.f_Holds(&card);
}

void C_GameControl1::f_CheckItems() {
    engine().log(std::to_string(md_Items.size()));
    for (int i = 0; i < static_cast<int>(md_Items.size()); ++i) {
        const int key = keys + i;
        engine().log(std::to_string(key));
        auto group = md_Items.find(key);
        if (group == md_Items.end()) continue;
        std::vector<CardHandle>& items = group->second.ml_Items;
        const bool exists = f_CheckNull(items);
        engine().log("count  " + std::to_string(items.size()) + " isNull  " + (exists ? "True" : "False"));
        // An attempt of one card waits here. If one of two cards has vanished, the other falls to
        // the else branch and turns back.
        if (items.size() != 2 || !exists) continue;
        C_GameItem* first = items[0].get();
        C_GameItem* second = items[1].get();
        if (first && second && first->m_ID == second->m_ID) {
            first->f_Destroy();
            second->f_Destroy();
            md_Items.erase(group);
            ++m_ParaCount;
            const std::size_t cards = C_InitGame::Instance ? C_InitGame::Instance->ml_GameItems.size() : 0;
            // Matched cards are hidden but stay in ml_GameItems, so its size is still the dealt
            // count: a 3x2 board has 6 cards and is won at 3 pairs.
            if (m_ParaCount == static_cast<int>(cards / 2)) {
                engine().log("VICTORY");
                // The board is won now: the time bar stops here, so no loss can come before the win.
                if (C_UI::Instance) C_UI::Instance->f_BoardCleared();
                invoke(&C_GameControl1::InvokeWin, kWinDelay);
                m_ParaCount = 0;
            }
        } else {
            if (first) first->f_GoBack();
            if (second) second->f_GoBack();
            md_Items.erase(group);
        }
    }
    engine().log(std::to_string(md_Items.size()));
}

bool C_GameControl1::f_CheckNull(const std::vector<CardHandle>& list) {
    for (const CardHandle& item : list)
        if (item) return true;
    return false;
}

void C_GameControl1::InvokeWin() {
    if (C_UI::Instance) C_UI::Instance->f_StartWin();
}

float C_GameControl1::f_GetPoints() {
    const float stored = C_StartMain::f_GetKeyF(engine(), K_ALLPOINTS);
    // A value of -1 is read as no total stored yet, and 0 is then written.
    if (stored != -1.0f) return stored;
    C_StartMain::f_SetKeyF(engine(), K_ALLPOINTS, 0.0f);
    return 0.0f;
}

void C_GameControl1::f_SavePoints() {
    C_StartMain::f_SetKeyF(engine(), K_ALLPOINTS, allPoints);
}

void C_GameControl1::f_LoseRound() {
    m_ParaCount = 0;
    md_Items.erase(keys);
    // A zero count makes the next release open a fresh group under the same key.
    m_SetItemCount = 0;
    mc_GameItem.reset();
}
