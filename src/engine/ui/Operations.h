// The operations a scene builder binds to a control (a button's click, a slider's value change): a list
// of std::function run in binding order. One that throws is logged with the control's names and the
// others still run.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Component.h"

#include <functional>
#include <vector>

template <class... Args> class Operations {
public:
    using Operation = std::function<void(Args...)>;

    void bind(Operation operation) { operations_.push_back(std::move(operation)); }
    void clear() { operations_.clear(); }
    bool empty() const { return operations_.empty(); }
    std::size_t size() const { return operations_.size(); }

    /// Runs every bound operation, each as its own guarded step of `owner`.
    void run(const Component& owner, const char* what, Args... args) const {
        std::vector<Operation> snapshot = operations_; // an operation may bind or clear others
        for (const Operation& operation : snapshot)
            owner.engine().guarded(&owner, what, [&] { operation(args...); });
    }

private:
    std::vector<Operation> operations_;
};
