#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/LinkTable.h"

namespace engine {

// A link to a scene object or a component: what a field holds instead of a raw pointer.
// It converts to T* where the target is needed, so `if (link)` and `link->Call()` read as
// with a pointer, and it reads as null once its target is destroyed (the scene frees
// destroyed targets at the end of the frame). It costs a table read, no search.
// T is GameObject or a component class (anything with `LinkId linkId() const`).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) id_ = target->linkId();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.get()), id_(other.id()) {}

    T* get() const { return ptr_ && LinkTable::IsCurrent(id_) ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    // Using an empty link throws (a component's step logs it) instead of touching freed memory.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) ThrowEmptyLink();
        return *target;
    }
    LinkId id() const { return id_; }

private:
    T* ptr_ = nullptr;
    LinkId id_{};
};

}  // namespace engine
