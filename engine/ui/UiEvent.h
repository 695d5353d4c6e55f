#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/UiCall.h"

namespace engine {

// A widget's event (a click, a changed value): the calls bound in the scene file, then the
// listeners added in code, each in the order it was added.
//
// An invocation runs the listeners there were when it began: one added during it waits for
// the next invocation, and RemoveAllListeners during it takes effect when it ends. A
// listener that throws is logged with the widget named, and the rest still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const Component* owner, const char* name) : owner_(owner), name_(name) {}
    // Copies carry the bindings, not the state of an invocation under way.
    UiEvent(const UiEvent& other) : calls(other.calls), owner_(other.owner_), name_(other.name_), listeners_(other.listeners_) {}
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            calls = other.calls;
            owner_ = other.owner_;
            name_ = other.name_;
            SetListeners(other.listeners_);
        }
        return *this;
    }

    // Bound in the scene file; not touched by RemoveAllListeners.
    std::vector<UiCall> calls;

    void AddListener(Listener listener) {
        if (!listener) return;
        if (depth_ > 0)
            added_.push_back(std::move(listener));
        else
            listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() {
        added_.clear();
        if (depth_ > 0)
            clearWhenDone_ = true;
        else
            listeners_.clear();
    }
    // Code listeners, those waiting for the end of an invocation included.
    int listenerCount() const { return static_cast<int>((clearWhenDone_ ? 0 : listeners_.size()) + added_.size()); }

    void Invoke(Args... args) {
        if (calls.empty() && listeners_.empty()) return;
        ++depth_;
        for (size_t i = 0; i < calls.size(); ++i) calls[i].Invoke(Source());
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) Run(listeners_[i], args...);
        if (--depth_ == 0) Settle();
    }

    void SetOwner(const Component* owner, const char* name) {
        owner_ = owner;
        name_ = name;
    }

private:
    void Run(const Listener& listener, Args... args) {
        try {
            listener(args...);
        } catch (const std::exception& e) {
            Log::Error(Source() + ": a listener of " + name_ + " failed: " + e.what());
        } catch (...) {
            Log::Error(Source() + ": a listener of " + name_ + " failed");
        }
    }
    std::string Source() const { return owner_ ? owner_->Describe() : std::string(name_); }
    void SetListeners(const std::vector<Listener>& listeners) {
        if (depth_ > 0) {
            clearWhenDone_ = true;
            added_ = listeners;
        } else {
            listeners_ = listeners;
        }
    }
    void Settle() {
        if (clearWhenDone_) listeners_.clear();
        clearWhenDone_ = false;
        for (Listener& l : added_) listeners_.push_back(std::move(l));
        added_.clear();
    }

    Ref<const Component> owner_;
    const char* name_ = "event";
    std::vector<Listener> listeners_;
    std::vector<Listener> added_;  // added while an invocation runs
    int depth_ = 0;
    bool clearWhenDone_ = false;
};

}  // namespace engine
