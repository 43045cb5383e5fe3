// A component held by another across frames: the handle reads as nullptr once the component's object
// has been destroyed (marked for destruction this frame, or freed at the end of an earlier one), so a
// held component never dangles. The held class keeps a HandleLife and hands out its `life()`.
#pragma once

#include <memory>

/// What a held component keeps: handles watch it and see it end with the component.
class HandleLife {
  public:
    HandleLife() = default;
    HandleLife(const HandleLife&) = delete;
    HandleLife& operator=(const HandleLife&) = delete;

    std::weak_ptr<const int> watch() const { return token_; }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

template <class T> class WeakHandle {
  public:
    WeakHandle() = default;
    WeakHandle(T* target) : target_(target) {
        if (target) life_ = target->life().watch();
    }

    /// The component, or nullptr when there is none or its object is destroyed or going.
    T* get() const {
        if (!target_ || life_.expired() || target_->object().destroyed()) return nullptr;
        return target_;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const WeakHandle& other) const { return get() == other.get(); }
    /// The same component (whether or not its object is going), while it exists.
    bool holds(const T* target) const { return target_ == target && !life_.expired(); }
    void reset() { *this = WeakHandle(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const int> life_;
};
