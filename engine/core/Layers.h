#pragma once
#include <string>
#include <vector>

namespace engine {

// The layer table: 32 numbered slots with process-wide names. The engine names only slot 0,
// the layer of every object that sets none. A program registers the names its code relies
// on before it loads a scene; scene files name further slots ("layers").
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;  // named "Default"

    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);  // "" for an unnamed slot
    // Mask of the named layers; unknown names add nothing.
    static unsigned GetMask(const std::vector<std::string>& names);

    // Names a slot for the whole process: Reset keeps it and no file or SetName renames it.
    // Registering the same name on the same slot again does nothing; a slot out of range, an
    // empty name, or a slot or name already taken otherwise throws std::logic_error.
    static void Register(int layer, const std::string& name);
    static bool IsRegistered(int layer);  // the engine's own slot counts as registered
    // Names (or, with "", frees) a slot that is not registered; a registered one throws
    // std::logic_error unless the name is the one it has. A slot out of range is ignored.
    static void SetName(int layer, const std::string& name);
    static void Reset();  // back to the engine's and the registered names
};

}  // namespace engine
