// A card held by another component: it reads as empty once the card's object has been destroyed (marked
// for destruction this frame or already freed), so a held card never outlives its object.
#pragma once

#include <memory>

class C_GameItem;

class CardHandle {
  public:
    CardHandle() = default;
    explicit CardHandle(C_GameItem* card);

    /// The card, or nullptr once it has been destroyed.
    C_GameItem* get() const;
    explicit operator bool() const { return get() != nullptr; }
    C_GameItem* operator->() const { return get(); }
    /// The same card (whether or not it still exists).
    bool holds(const C_GameItem* card) const { return card_ == card && !life_.expired(); }
    void reset() { *this = CardHandle(); }

  private:
    C_GameItem* card_ = nullptr;
    std::weak_ptr<const int> life_; ///< expires with the card component
};
