#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenPlugin.h"

namespace engine {

// Where a tween record keeps its plugin: built in place when it fits (every plugin of the
// engine's shortcuts does), so starting a tween allocates nothing for it; a larger one, or
// one handed over already made, lives on the heap. It stays where it is: the record that
// holds it never moves.
class TweenPluginSlot {
public:
    static constexpr std::size_t kInlineSize = 128;

    TweenPluginSlot() = default;
    TweenPluginSlot(const TweenPluginSlot&) = delete;
    TweenPluginSlot& operator=(const TweenPluginSlot&) = delete;
    ~TweenPluginSlot() { Reset(); }

    template <class P, class... Args>
    P& Emplace(Args&&... args) {
        static_assert(std::is_base_of_v<TweenPlugin, P>);
        Reset();
        if constexpr (sizeof(P) <= kInlineSize && alignof(P) <= alignof(std::max_align_t)) {
            P* p = ::new (static_cast<void*>(storage_)) P(std::forward<Args>(args)...);
            plugin_ = p;
            inPlace_ = true;
            return *p;
        } else {
            auto p = std::make_unique<P>(std::forward<Args>(args)...);
            P& made = *p;
            owned_ = std::move(p);
            plugin_ = owned_.get();
            return made;
        }
    }
    void Adopt(std::unique_ptr<TweenPlugin> plugin) {
        Reset();
        owned_ = std::move(plugin);
        plugin_ = owned_.get();
    }
    void Reset() noexcept {
        if (inPlace_) plugin_->~TweenPlugin();
        owned_.reset();
        plugin_ = nullptr;
        inPlace_ = false;
    }

    TweenPlugin* get() const { return plugin_; }
    TweenPlugin* operator->() const { return plugin_; }
    explicit operator bool() const { return plugin_ != nullptr; }

private:
    alignas(std::max_align_t) unsigned char storage_[kInlineSize];
    std::unique_ptr<TweenPlugin> owned_;
    TweenPlugin* plugin_ = nullptr;
    bool inPlace_ = false;
};

}  // namespace engine
