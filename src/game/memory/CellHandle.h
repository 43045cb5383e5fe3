// A memory cell held by a game across frames: reads as nullptr once the cell's object has been destroyed
// (marked this frame, or freed at the end of an earlier one), so no game keeps a dangling cell.
#pragma once

#include "engine/core/SceneObject.h"
#include "game/memory/C_Cell.h"

#include <memory>

class CellHandle {
  public:
    CellHandle() = default;
    CellHandle(C_Cell* cell) : m_Slot(cell ? cell->lifeSlot() : nullptr) {}

    /// The cell, or nullptr when there is none or its object is going.
    C_Cell* get() const {
        C_Cell* cell = m_Slot ? *m_Slot : nullptr;
        return cell && !cell->object().destroyed() ? cell : nullptr;
    }
    C_Cell* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const CellHandle& other) const { return get() == other.get(); }
    void reset() { m_Slot.reset(); }

  private:
    std::shared_ptr<C_Cell*> m_Slot;
};
