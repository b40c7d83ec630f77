#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

// A weak handle to a game object, a component or an interface a component implements.
// It reads as null from the moment its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(T& r) { Assign(&r); }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& o) {
        Assign(o.get());
    }

    T* get() const { return (handle_ && handle_->target) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() {
        ptr_ = nullptr;
        handle_.reset();
    }

    // The object behind the handle, null once destroyed.
    Object* object() const { return handle_ ? handle_->target : nullptr; }

    // A handle to the T that object `o` is or implements.
    static Ref FromObject(Object* o) {
        if (!o) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return Ref(static_cast<T*>(o));
        } else {
            return Ref(dynamic_cast<T*>(o));
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    void Assign(T* p) {
        ptr_ = p;
        if (!p) return;
        Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
        } else {
            o = dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
        }
        if (o) handle_ = o->handle();
        else ptr_ = nullptr;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
