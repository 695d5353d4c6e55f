#pragma once
#include <string>
#include <vector>

namespace engine {

// The project's layer table (32 named slots) and tag list, process-wide.
// Scene files may name further layers and tags.
class Layers {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);  // "" for an unnamed slot
    // Mask of the named layers; unknown names add nothing.
    static unsigned GetMask(const std::vector<std::string>& names);
    static void SetName(int layer, const std::string& name);
    static void Reset();  // back to the built-in names
};

class Tags {
public:
    static bool IsDefined(const std::string& tag);
    static void Define(const std::string& tag);
    static void Remove(const std::string& tag);  // a built-in tag stays
    static void Reset();  // back to the built-in tags
};

}  // namespace engine
