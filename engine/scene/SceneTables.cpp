/*
 * Checks a scene's layer and tag tables, then writes the names that are new into the project-wide
 * Layers and Tags registries. ApplyTables has ReadLayers and ReadTags turn the JSON into plain
 * lists, and both must finish without a SceneError before a registry is touched. It returns just
 * the entries it added itself, so TableAdditions::Undo leaves names that were there before.
 */
#include "engine/scene/SceneTables.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonPointer.h"
#include "engine/core/Layers.h"
#include "engine/core/Tags.h"
#include "engine/scene/SceneError.h"

namespace engine {
namespace {
using json_pointer::Child;
using json_pointer::Quoted;
}  // namespace

// An empty name is what marks a layer as free to ReadLayers and ApplyTables, so setting one gives
// the index back.
void TableAdditions::Undo() const {
    for (int layer : layers) Layers::SetName(layer, "");
    for (const std::string& tag : tags) Tags::Remove(tag);
}

namespace {

// The scene's "layers": index to name, each checked against the names already given.
std::vector<std::pair<int, std::string>> ReadLayers(const Json& table, const std::string& source) {
    if (!table.is_object()) throw SceneError(source, "/layers", "expected an object of index to name, found " + JsonTypeName(table));
    // Maps each name in use to its index. Names from this table join it as they are read, so {"8":
    // "Water", "9": "Water"} fails at "9".
    std::map<std::string, int> taken;
    for (int i = 0; i < Layers::kCount; ++i)
        if (!Layers::LayerToName(i).empty()) taken[Layers::LayerToName(i)] = i;
    std::vector<std::pair<int, std::string>> layers;
    for (const auto& [key, entry] : table.items()) {
        const std::string pointer = Child("/layers", key);
        // The limit of two digits keeps std::stoi from overflowing: "31" passes, while "-1", "3a"
        // and "100" become -1 and are refused below.
        const bool digits = !key.empty() && key.size() <= 2 &&
                            std::all_of(key.begin(), key.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
        const int index = digits ? std::stoi(key) : -1;
        if (index < 0 || index >= Layers::kCount) throw SceneError(source, pointer, "a layer index is a number from 0 to 31");
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw SceneError(source, pointer, "expected a layer name, found " + JsonTypeName(entry));
        const std::string name = entry.get<std::string>();
        const std::string& current = Layers::LayerToName(index);
        // Repeating the name a layer already has is allowed, so scenes that share a table can load
        // one after another.
        if (!current.empty() && current != name)
            throw SceneError(source, pointer, "layer " + key + " is already named " + Quoted(current));
        if (auto other = taken.find(name); other != taken.end() && other->second != index)
            throw SceneError(source, pointer, "layer name " + Quoted(name) + " is already layer " + std::to_string(other->second));
        taken[name] = index;
        layers.emplace_back(index, name);
    }
    return layers;
}

std::vector<std::string> ReadTags(const Json& list, const std::string& source) {
    if (!list.is_array()) throw SceneError(source, "/tags", "expected a list of tag names, found " + JsonTypeName(list));
    std::vector<std::string> tags;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& tag = list[i];
        if (!tag.is_string() || tag.get<std::string>().empty())
            throw SceneError(source, Child("/tags", i), "expected a tag name, found " + JsonTypeName(tag));
        tags.push_back(tag.get<std::string>());
    }
    return tags;
}

}  // namespace

TableAdditions ApplyTables(const Json& document, const std::string& source) {
    const auto layers = document.contains("layers") ? ReadLayers(document.at("layers"), source)
                                                    : std::vector<std::pair<int, std::string>>{};
    const auto tags = document.contains("tags") ? ReadTags(document.at("tags"), source) : std::vector<std::string>{};
    TableAdditions added;
    // Layers that already carry the name are skipped and not recorded; otherwise Undo would clear
    // a name that something else put there.
    for (const auto& [index, name] : layers)
        if (Layers::LayerToName(index).empty()) {
            Layers::SetName(index, name);
            added.layers.push_back(index);
        }
    // A tag listed twice is already defined the second time, so it is recorded once.
    for (const std::string& tag : tags)
        if (!Tags::IsDefined(tag)) {
            Tags::Define(tag);
            added.tags.push_back(tag);
        }
    return added;
}

}  // namespace engine
