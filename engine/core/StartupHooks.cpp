/*
 * Queues callbacks in one process-wide list and runs them in registration order.
 */
#include "engine/core/StartupHooks.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void RegisterStartupHook(std::function<void()> hook) { Pending().push_back(std::move(hook)); }

void RunStartupHooks() {
    // Emptied before the loop, so a hook may register another, which waits for the next call.
    auto hooks = std::move(Pending());
    Pending().clear();
    for (auto& hook : hooks) hook();
}

}  // namespace engine
