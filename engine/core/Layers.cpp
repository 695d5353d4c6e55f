#include "engine/core/Layers.h"

#include <array>
#include <set>

namespace engine {
namespace {
std::array<std::string, Layers::kCount> BuiltInLayers() {
    std::array<std::string, Layers::kCount> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, Layers::kCount>& LayerNames() {
    static std::array<std::string, Layers::kCount> names = BuiltInLayers();
    return names;
}
std::set<std::string> BuiltInTags() { return {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"}; }
std::set<std::string>& TagSet() {
    static std::set<std::string> tags = BuiltInTags();
    return tags;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    auto& names = LayerNames();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return LayerNames()[static_cast<size_t>(layer)];
}

unsigned Layers::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (const std::string& n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < kCount) LayerNames()[static_cast<size_t>(layer)] = name;
}

void Layers::Reset() { LayerNames() = BuiltInLayers(); }

bool Tags::IsDefined(const std::string& tag) { return TagSet().count(tag) > 0; }
void Tags::Define(const std::string& tag) { TagSet().insert(tag); }
void Tags::Remove(const std::string& tag) {
    if (!BuiltInTags().count(tag)) TagSet().erase(tag);
}
void Tags::Reset() { TagSet() = BuiltInTags(); }

}  // namespace engine
