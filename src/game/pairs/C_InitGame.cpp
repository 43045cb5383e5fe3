/*
 * Builds a board in a fixed order: cards are created and placed, ids are dealt into m_ArrayID, and
 * after kStartDelay each card receives the id at its own board index. That index links
 * ml_GameItems, m_ArrayID and the grid, so the card list must keep its order. The countdown in
 * C_UI later calls f_ItemsBack, and its result routine calls f_ItemDel, which empties the list so
 * that f_StartInit accepts another board.
 */
#include "game/pairs/C_InitGame.h"

#include "game/pairs/C_GameItem.h"
#include "game/pairs/C_UI.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
constexpr float kStartDelay = 1.0f;
constexpr float kColumnStep = 1.4f;
constexpr float kRowStep = 1.2f;
constexpr int kShufflePasses = 4;
} // namespace

C_InitGame* C_InitGame::Instance = nullptr;

C_InitGame::~C_InitGame() {
    if (Instance == this) Instance = nullptr;
}

void C_InitGame::awake() {
    Instance = this;
}

void C_InitGame::f_StartInit(int x, int y) {
    // Cards of an earlier board would keep the first board indexes and the deal would be read past its end.
    if (!ml_GameItems.empty()) {
        engine().log("a board is already on the table");
        return;
    }
    f_CreateGameItem(x, y);
    f_SetArrayID(x * y);
    invoke(&C_InitGame::f_InitGameItem, kStartDelay);
}

void C_InitGame::f_CreateGameItem(int x, int y) {
    if (!ms_Prefab || !ms_parent) return;
    for (int k = 0; k < x * y; ++k) {
        SceneObject& card = engine().instantiate(ms_Prefab, ms_parent->position(), ms_parent);
        // A card object without the component still takes a slot as an empty handle, which keeps
        // later indexes in step.
        ml_GameItems.emplace_back(card.getComponent<C_GameItem>());
    }
    f_SetPosItem(x, y);
}

void C_InitGame::f_SetPosItem(int x, int y) {
    const Vec3 centre = ms_parent ? ms_parent->position() : Vec3(0.0f);
    // i runs along the x axis and j along the y axis, so x counts the cards in a column. For 3x2
    // the columns stand at -0.7 and 0.7 and the rows at -1.2, 0 and 1.2 from the centre.
    for (int i = 0; i < y; ++i)
        for (int j = 0; j < x; ++j) {
            const std::size_t index = static_cast<std::size_t>(i * x + j);
            if (index >= ml_GameItems.size()) return;
            if (C_GameItem* card = ml_GameItems[index].get())
                card->f_SetPos(
                    {centre.x + 0.7f - 0.7f * static_cast<float>(y) + kColumnStep * static_cast<float>(i),
                     centre.y + 0.6f - 0.6f * static_cast<float>(x) + kRowStep * static_cast<float>(j),
                     centre.z});
        }
}

void C_InitGame::f_SetArrayID(int length) {
    m_countPara = 0;
    m_ArrayID.assign(static_cast<std::size_t>(std::max(length, 0)), 0);
    int c = 0;
    for (int k = 0; k < length; ++k) {
        // An id is written twice before c advances: length 6 gives 0, 0, 1, 1, 2, 2.
        m_ArrayID[k] = c;
        if (m_countPara <= 0) {
            ++m_countPara;
        } else if (m_countPara == 1) {
            m_countPara = 0;
            ++c;
        }
    }
    int t = 0;
    for (int pass = 0; pass < kShufflePasses * length; ++pass) {
        const int a = engine().random().range(0, length);
        // Swapping only moves ids, so the pairs stay complete; t passes over each position four
        // times.
        std::swap(m_ArrayID[a], m_ArrayID[t]);
        if (++t == length) t = 0;
    }
}

void C_InitGame::f_InitGameItem() {
    if (C_UI::Instance) C_UI::Instance->startRoutine(C_UI::Instance->c_StartFC());
    for (std::size_t k = 0; k < ml_GameItems.size() && k < m_ArrayID.size(); ++k) {
        C_GameItem* card = ml_GameItems[k].get();
        const int id = m_ArrayID[k];
        if (!card) continue;
        if (id < 0 || id >= static_cast<int>(ml_ItemsPicture.size())) {
            engine().logError("pairs board: no picture for id " + std::to_string(id));
            continue;
        }
        card->f_Start(id, ml_ItemsPicture[id]);
    }
}

void C_InitGame::f_ItemsBack() {
    for (const CardHandle& item : ml_GameItems)
        if (C_GameItem* card = item.get()) card->f_GoBack();
}

void C_InitGame::f_ItemDel() {
    for (const CardHandle& item : ml_GameItems)
        if (C_GameItem* card = item.get()) card->object().destroy();
    ml_GameItems.clear();
}
