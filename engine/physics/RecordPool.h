#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/RecordHandle.h"

namespace engine {

// Records at stable addresses, found by handle in constant time. Freeing bumps the
// slot's generation, so handles to a freed record find nothing even once the slot is
// used again.
template <class T>
class RecordPool {
public:
    using Handle = RecordHandle<T>;

    template <class... Args>
    std::pair<Handle, T*> Create(Args&&... args) {
        std::uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        }
        Slot& s = slots_[slot];
        s.record = std::make_unique<T>(std::forward<Args>(args)...);
        ++live_;
        return {Handle{slot, s.generation}, s.record.get()};
    }

    T* Get(Handle h) const {
        if (!h || h.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.slot];
        return s.generation == h.generation ? s.record.get() : nullptr;
    }

    void Free(Handle h) {
        if (!Get(h)) return;
        Release(slots_[h.slot]);
        free_.push_back(h.slot);
    }

    // Every live record, in slot order.
    template <class F>
    void ForEach(F f) const {
        for (const Slot& s : slots_)
            if (s.record) f(*s.record);
    }

    void FreeAll() {
        free_.clear();
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].record) Release(slots_[i]);
            free_.push_back(i);
        }
    }

    std::size_t size() const { return live_; }

private:
    struct Slot {
        std::unique_ptr<T> record;
        std::uint32_t generation = 1;
    };

    void Release(Slot& s) {
        s.record.reset();
        if (++s.generation == 0) s.generation = 1;
        --live_;
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace engine
