#pragma once

#include <memory>
#include <utility>

namespace platform {

/// The base of what a `WeakRef` can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() = default;

private:
    template <class T>
    friend class WeakRef;

    mutable std::shared_ptr<bool> lifetime_;
};

/// A pointer that turns null when its target goes.
template <class T>
class WeakRef {
public:
    WeakRef() = default;

    WeakRef(T* target)
        : target_(target) {
        if (!target) return;
        auto& lifetime = static_cast<const Referable*>(target)->lifetime_;
        if (!lifetime) lifetime = std::make_shared<bool>();
        lifetime_ = lifetime;
    }

    T* get() const { return lifetime_.expired() ? nullptr : target_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<bool> lifetime_;
};

} // namespace platform
