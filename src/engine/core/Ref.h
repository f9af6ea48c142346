#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {

/// Outlives its target for as long as a handle names it. Main thread only.
struct Life {
    int holders = 1;
    bool alive = true;
};

void Release(Life* life);
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

}  // namespace detail

/// Base of everything that a `Ref` can point at, and so of everything that can own a callback.
class Tracked {
public:
    Tracked() : life_(new detail::Life) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    /// Turns every handle null ahead of the destructor.
    void Expire() { life_->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Life* life_;
};

/// A weak handle: reads as null once its target is destroyed, and throws when it is used while null.
/// `T` need only be complete where a handle is made from a pointer or a reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.target_, other.life_) {}
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.life_) {}
    ~Ref() {
        if (life_) detail::Release(life_);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }

    /// The target, or null.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowNullRef(typeid(Ref));
        return target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Life* life) : target_(target), life_(life) {
        if (life_) ++life_->holders;
    }

    T* target_ = nullptr;
    detail::Life* life_ = nullptr;
};

/// Whoever a callback belongs to: usually `this`, or `App()` for one that lasts as long as the application.
using Owner = Ref<const Tracked>;

}  // namespace engine
