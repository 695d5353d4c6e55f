#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Working lists that keep their room between uses, so that a walk which needs a list
// allocates nothing once the lists have grown. Each borrower gets its own list, so a walk
// started from inside another (a callback deactivating some other object) is safe.
template <class T>
class ScratchPool {
public:
    class Borrowed {
    public:
        explicit Borrowed(ScratchPool& pool) : pool_(pool) {
            if (!pool_.free_.empty()) {
                list_ = std::move(pool_.free_.back());
                pool_.free_.pop_back();
            }
        }
        ~Borrowed() {
            list_.clear();
            pool_.free_.push_back(std::move(list_));
        }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        ScratchPool& pool_;
        std::vector<T> list_;
    };

    // At least `lists` free lists, each with room for `capacity` entries, so that walks up
    // to that size allocate nothing even the first time.
    void Reserve(std::size_t lists, std::size_t capacity) {
        if (free_.size() < lists) free_.resize(lists);
        for (std::vector<T>& l : free_)
            if (l.capacity() < capacity) l.reserve(std::max(capacity, 2 * l.capacity()));
    }

private:
    std::vector<std::vector<T>> free_;
};

}  // namespace engine
