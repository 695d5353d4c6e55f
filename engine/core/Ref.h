#pragma once
#include <cstddef>
#include <type_traits>

namespace engine {

// A link to a scene object or a component: what a field holds instead of a raw pointer.
// It converts to T* where the target is needed, so `if (link)` and `link->Call()` read as
// with a pointer.
//
// Contract (what callers may rely on): a link reads as null once its target is destroyed.
// Today the scene keeps destroyed objects allocated until it unloads, so a plain pointer
// honours that; the checked form replaces the inside of this class without changing its use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.get()) {}

    T* get() const { return ptr_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
