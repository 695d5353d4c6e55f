/*
 * Keeps text operations in one table keyed by class and name, which Register fills and Find reads.
 */
#include "engine/ui/UiOperations.h"

#include <map>
#include <utility>

namespace engine {

namespace {
std::map<std::pair<const TypeInfo*, std::string>, UiOperations::Call>& Table() {
    // Built on first use, so it exists however early a registration runs.
    static std::map<std::pair<const TypeInfo*, std::string>, UiOperations::Call> table;
    return table;
}
}  // namespace

void UiOperations::Register(const TypeInfo& type, const std::string& name, Call call) {
    Table()[{&type, name}] = std::move(call);
}

const UiOperations::Call* UiOperations::Find(const TypeInfo& type, const std::string& name) {
    auto& table = Table();
    // Starts at the class itself, so its own registration wins over a base's.
    for (const TypeInfo* t = &type; t; t = t->base) {
        auto it = table.find({t, name});
        if (it != table.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
