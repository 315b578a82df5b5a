// Checked handles. A Ref to a destroyed object tests as absent, and using it throws.
// A Ref owns nothing: copy it freely, keep it in members, capture it in late callbacks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace base {

/// True for as long as the object that it came from lives.
using Lifetime = std::shared_ptr<const bool>;

/// What a Ref can point at, and what can own a listener.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    Lifetime GetLifetime() const { return alive; }
    bool IsAlive() const { return *alive; }

    /// Wraps a callback for an answer that may come late: it does nothing once this object is gone.
    template <class Callback>
    auto IfAlive(Callback callback) const {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (*lifetime) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Makes every handle absent ahead of the destructor.
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// `T` need only be declared where the Ref is stored, tested or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), lifetime(object ? object->GetLifetime() : nullptr) {}

    /// `T` may be an interface that the object implements beside being tracked: the lifetime is the object's.
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(U* object) : object(object), lifetime(object ? object->GetLifetime() : nullptr) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifetime && *lifetime ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowAbsent(typeid(T*));
        return object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

/// "game::Ball", for messages.
std::string TypeName(const std::type_info& type);

}  // namespace base
