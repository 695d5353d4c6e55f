#pragma once
#include <functional>
#include <unordered_set>
#include <vector>

// A hash set that scene files store through the list `values`. During play the set
// is what counts; `values` is brought up to date only just before storing, and only
// ever grows by appending, so an element removed from the set since it was stored
// comes back the next time the set is loaded.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class SerializableHashSet : public std::unordered_set<T, Hash, Equal> {
public:
    using std::unordered_set<T, Hash, Equal>::unordered_set;

    std::vector<T> values;

    // Appends the set's elements that `values` does not list yet; removes nothing.
    void OnBeforeStore() {
        const std::unordered_set<T, Hash, Equal> stored(values.begin(), values.end());
        for (const T& element : *this)
            if (!stored.contains(element)) values.push_back(element);
    }

    // Rebuilds the set from `values`; an element listed twice is held once.
    void OnAfterLoad() {
        this->clear();
        this->insert(values.begin(), values.end());
    }
};
