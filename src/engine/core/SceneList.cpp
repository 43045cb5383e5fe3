/*
 * Keeps scenes in the order added and searches them linearly: the first match wins, null means
 * none. A later add may invalidate returned pointers.
 */
#include "engine/core/SceneList.h"

void SceneList::add(SceneEntry entry) { entries_.push_back(std::move(entry)); }

const SceneEntry* SceneList::byIndex(int index) const {
    for (const auto& entry : entries_)
        if (entry.index == index) return &entry;
    return nullptr;
}

const SceneEntry* SceneList::byName(std::string_view name) const {
    for (const auto& entry : entries_)
        for (const auto& own : entry.names)
            if (own == name) return &entry;
    return nullptr;
}
