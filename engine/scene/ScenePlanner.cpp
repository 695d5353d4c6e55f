/*
 * Turns the JSON of a scene or template into a Plan, a flat list of objects linked by index, and
 * throws SceneError at the first problem. Planner does the work: Object adds an entry, reads the
 * keys it shares with template instances through Common, then its components, and calls itself for
 * the children. Tags, layers and component classes are looked up in their global tables while
 * planning, so these must be filled beforehand. Placed templates are loaded and searched for
 * cycles, but their objects do not enter this plan.
 */
#include "engine/scene/ScenePlanner.h"

#include <set>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonPointer.h"
#include "engine/core/Layers.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneMessages.h"

namespace engine {
namespace {

using json_pointer::Child;
using json_pointer::Quoted;

// An instance takes no tag, layer, components or children, so these keys are refused beside
// "template".
const std::set<std::string> kInstanceKeys{"template", "id", "name", "active", "position", "rotation", "scale"};
const std::set<std::string> kObjectKeys{"name",     "id",    "tag",   "layer",      "active",
                                        "position", "rotation", "scale", "components", "children"};
const std::set<std::string> kComponentKeys{"type", "enabled", "fields"};

// Whether `t` places the template `target`, itself or through the templates it places.
bool Places(const Template& t, const std::string& target, std::set<std::string>& seen);

// Searches depth first. `seen` holds the template paths already entered, so one that is placed
// many times is searched once, and a cycle among other templates ends the search instead of
// recursing forever.
bool PlacesIn(const Json& object, const std::string& target, std::set<std::string>& seen) {
    if (!object.is_object()) return false;
    if (auto it = object.find("template"); it != object.end() && it->is_string()) {
        const std::string path = it->get<std::string>();
        // Compared before `seen` is consulted, so the target is recognised without being loaded.
        if (path == target) return true;
        if (!seen.insert(path).second) return false;
        try {
            if (Template inner = Resources::Load(path); inner && Places(inner, target, seen)) return true;
        } catch (const SceneError&) {
            // A broken template is reported by the file that places it.
        }
        // An instance has no children of its own to search, as kInstanceKeys does not allow them.
        return false;
    }
    if (auto it = object.find("children"); it != object.end() && it->is_array())
        for (const Json& child : *it)
            if (PlacesIn(child, target, seen)) return true;
    return false;
}

bool Places(const Template& t, const std::string& target, std::set<std::string>& seen) {
    return PlacesIn(t.data()->root, target, seen);
}

// Reads objects into a plan. Places in the file are written out only for a message: an
// object is its index in the plan, and the plan knows its parent and slot.
class Planner {
public:
    // `self` is the resource path of the template being read ("" for a scene).
    Planner(std::string source, std::string rootList, std::string self) : self_(std::move(self)) {
        plan_.source = std::move(source);
        plan_.rootList = std::move(rootList);
    }

    void Roots(const Json& list) {
        if (!list.is_array()) Fail(plan_.rootList, "expected a list of objects, found " + JsonTypeName(list));
        plan_.objects.reserve(list.size());  // at least; children may add more
        plan_.roots.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) plan_.roots.push_back(Object(list[i], ObjectPlan::kNoParent, i, 1));
    }
    // Slot 0 is a filler here: with an empty rootList the root's pointer is empty and the slot
    // goes unused.
    void Root(const Json& object) { plan_.roots.push_back(Object(object, ObjectPlan::kNoParent, 0, 1)); }
    // Moves the plan out, so this is the last call on a planner.
    Plan Take() { return std::move(plan_); }

private:
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw SceneError(plan_.source, pointer, problem);
    }
    std::string At(size_t object) const { return plan_.PointerOf(object); }
    std::string At(size_t object, const char* key) const { return Child(plan_.PointerOf(object), key); }
    std::string At(size_t object, size_t component, const char* key) const {
        return Child(plan_.PointerOf(object, component), key);
    }

    void CheckKeys(const Json& j, const std::set<std::string>& allowed, size_t object, const char* what) const {
        if (const std::string* key = UnknownKey(j, allowed)) Fail(Child(At(object), *key), UnknownKeyProblem(*key, allowed, what));
    }

    // Adds j and everything below it, and returns its index. The entry is made before the children
    // are read, which puts parents before their children. Entries are reached through
    // plan_.objects[index] each time, because a nested call can grow the vector and move them,
    // leaving a held reference dangling.
    size_t Object(const Json& j, size_t parent, size_t slot, size_t depth) {
        const size_t index = plan_.objects.size();
        plan_.objects.emplace_back();
        // Parent and slot come before the first check, because At(index) builds the error's
        // pointer from them.
        plan_.objects[index].parent = parent;
        plan_.objects[index].slot = slot;
        if (!j.is_object()) Fail(At(index), "expected an object, found " + JsonTypeName(j));
        // Roots have depth 1, so 100 levels pass and the 101st fails. This also bounds the
        // recursion.
        if (depth > ScenePlanner::kMaxNesting)
            Fail(At(index), "objects nest deeper than " + std::to_string(ScenePlanner::kMaxNesting) + " levels");
        if (j.contains("template")) {
            CheckKeys(j, kInstanceKeys, index, "a template instance");
            plan_.objects[index].placed = Placed(j["template"], index);
        } else {
            CheckKeys(j, kObjectKeys, index, "an object");
        }
        Common(j, index);
        // The remaining keys were already refused for a template instance.
        if (plan_.objects[index].placed) return index;
        if (auto it = j.find("tag"); it != j.end()) plan_.objects[index].tag = Tag(*it, index);
        if (auto it = j.find("layer"); it != j.end()) plan_.objects[index].layer = Layer(*it, index);
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) Fail(At(index, "components"), "expected a list of components, found " + JsonTypeName(*it));
            plan_.objects[index].components.reserve(it->size());
            // Component adds no object, so the entry cannot move during this call.
            for (size_t i = 0; i < it->size(); ++i) plan_.objects[index].components.push_back(Component((*it)[i], index, i));
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) Fail(At(index, "children"), "expected a list of objects, found " + JsonTypeName(*it));
            plan_.objects[index].children.reserve(it->size());
            for (size_t i = 0; i < it->size(); ++i) {
                // The index goes into a local first. Written as one expression, the children list
                // could be looked up before the nested call moves the entries, and the push would
                // then write to freed memory.
                const size_t child = Object((*it)[i], index, i, depth + 1);
                plan_.objects[index].children.push_back(child);
            }
        }
        return index;
    }

    // Keys that objects and template instances share.
    void Common(const Json& j, size_t index) {
        // The reference holds for the whole method, because nothing called from here adds an
        // object. Keys that are absent leave their optional empty, so a later stage can tell "not
        // given" from a given default.
        ObjectPlan& o = plan_.objects[index];
        if (auto it = j.find("id"); it != j.end()) Id(*it, index);
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) Fail(At(index, "name"), "expected a string, found " + JsonTypeName(*it));
            o.name = it->get<std::string>();
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) Fail(At(index, "active"), "expected a boolean, found " + JsonTypeName(*it));
            o.active = it->get<bool>();
        }
        if (auto it = j.find("position"); it != j.end()) o.position = Vector(*it, index, "position");
        // The file gives three Euler angles, while the plan keeps a quaternion.
        if (auto it = j.find("rotation"); it != j.end()) o.rotation = FromEuler(Vector(*it, index, "rotation"));
        if (auto it = j.find("scale"); it != j.end()) o.scale = Vector(*it, index, "scale");
    }

    void Id(const Json& j, size_t index) {
        if (!j.is_string() || j.get<std::string>().empty())
            Fail(At(index, "id"), "an id is a non-empty string, found " + JsonTypeName(j));
        const std::string& id = j.get_ref<const std::string&>();
        // emplace leaves an existing entry alone, so on a duplicate `it` still leads to the first
        // object with this id. Ids are unique across the whole file, not just among siblings; ids
        // inside placed templates are not entered here.
        auto [it, added] = plan_.ids.emplace(id, index);
        if (!added) Fail(At(index, "id"), "duplicate id " + Quoted(id) + " (first at " + At(it->second) + ")");
    }

    Vec3 Vector(const Json& j, size_t index, const char* key) const {
        Vec3 v;
        try {
            LoadFloats(&v.x, 3, j);
        } catch (const FieldError& e) {
            // e.where() is the place within the value, added to the key's pointer so that the
            // message can name more than the whole vector.
            Fail(At(index, key) + e.where(), e.what());
        }
        return v;
    }

    std::string Tag(const Json& j, size_t index) const {
        if (!j.is_string()) Fail(At(index, "tag"), "expected a tag name, found " + JsonTypeName(j));
        const std::string& tag = j.get_ref<const std::string&>();
        if (!Tags::IsDefined(tag)) Fail(At(index, "tag"), "unknown tag " + Quoted(tag) + " (add it to the scene's \"tags\")");
        return tag;
    }

    int Layer(const Json& j, size_t index) const {
        // A layer is given by number or by name. A number such as 3.0 is a float in JSON and is
        // refused below as not being a name.
        if (j.is_number_integer()) {
            // The range is checked before get<int>, so a number too large for an int is reported
            // instead of being cut down to some other layer.
            if (!IntegerIn(j, 0, Layers::kCount - 1)) Fail(At(index, "layer"), "layer " + j.dump() + " is not between 0 and 31");
            return j.get<int>();
        }
        if (!j.is_string()) Fail(At(index, "layer"), "expected a layer name, found " + JsonTypeName(j));
        const std::string& name = j.get_ref<const std::string&>();
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) Fail(At(index, "layer"), "unknown layer " + Quoted(name) + " (add it to the scene's \"layers\")");
        return layer;
    }

    ComponentPlan Component(const Json& j, size_t object, size_t k) const {
        if (!j.is_object()) Fail(plan_.PointerOf(object, k), "expected a component, found " + JsonTypeName(j));
        if (const std::string* key = UnknownKey(j, kComponentKeys))
            Fail(Child(plan_.PointerOf(object, k), *key), UnknownKeyProblem(*key, kComponentKeys, "a component"));
        ComponentPlan c;
        auto type = j.find("type");
        if (type == j.end()) Fail(plan_.PointerOf(object, k), "a component needs a \"type\"");
        if (!type->is_string()) Fail(At(object, k, "type"), "expected a class name, found " + JsonTypeName(*type));
        const std::string& name = type->get_ref<const std::string&>();
        // Comes before the registry lookup, so that the message can point to the object's own pose
        // keys instead of calling the class unknown or not creatable.
        if (name == Transform::StaticType().name)
            Fail(At(object, k, "type"), "every object has its Transform; set \"position\", \"rotation\" and \"scale\" on the object");
        c.type = TypeRegistry::Find(name);
        if (!c.type) Fail(At(object, k, "type"), UnknownTypeProblem(name));
        // The class name is qualified because the method Component hides it inside Planner. A
        // class without a create function cannot be built from a file.
        if (!c.type->IsA(engine::Component::StaticType()) || !c.type->create)
            Fail(At(object, k, "type"), "class " + name + " cannot be created (abstract or not a component)");
        if (auto it = j.find("enabled"); it != j.end()) {
            if (!it->is_boolean()) Fail(At(object, k, "enabled"), "expected a boolean, found " + JsonTypeName(*it));
            c.enabled = it->get<bool>();
        }
        if (auto it = j.find("fields"); it != j.end()) {
            if (!it->is_object()) Fail(At(object, k, "fields"), "expected an object of field values, found " + JsonTypeName(*it));
            // Only the field names are checked here. The values stay in the document, unread, for
            // a later stage.
            for (auto f = it->begin(); f != it->end(); ++f)
                if (!c.type->FindField(f.key()))
                    Fail(Child(At(object, k, "fields"), f.key()), UnknownFieldProblem(*c.type, f.key()));
            // Stays null when the component has no "fields" key.
            c.fields = &*it;
        }
        return c;
    }

    Template Placed(const Json& j, size_t index) const {
        if (!j.is_string()) Fail(At(index, "template"), "expected a template path, found " + JsonTypeName(j));
        const std::string& path = j.get_ref<const std::string&>();
        // The direct case is caught before Resources::Load is asked for the very template being
        // read.
        if (!self_.empty() && path == self_) Fail(At(index, "template"), "a template cannot place itself");
        Template t;
        try {
            t = Resources::Load(path);
        } catch (const SceneError& e) {
            // Reported at the instance in this file, with the template's own error text behind it,
            // so the reader sees both places.
            Fail(At(index, "template"), "template " + Quoted(path) + " cannot be used: " + e.what());
        }
        if (!t) Fail(At(index, "template"), "no template " + Quoted(path) + " (no file " + TemplateFile(path) + ")");
        std::set<std::string> seen;
        // Catches longer cycles: when "a" is planned and places "b", and "b" places "a", the
        // search through "b" meets "a" and fails here. A scene has an empty self_ and skips this,
        // since it has no template path to come back to.
        if (!self_.empty() && Places(t, self_, seen))
            Fail(At(index, "template"), "template " + Quoted(path) + " places " + Quoted(self_) + " again, which would never end");
        return t;
    }

    Plan plan_;
    std::string self_;
};

}  // namespace

// `pointer` is where the list stands in the file and becomes the start of each object's pointer.
// The plan keeps addresses into `objects`, so that must not be changed or freed while the plan is
// in use.
Plan ScenePlanner::PlanScene(const Json& objects, const std::string& pointer, const std::string& source) {
    Planner planner(source, pointer, "");
    planner.Roots(objects);
    return planner.Take();
}

Plan ScenePlanner::PlanTemplate(const TemplateData& t) {
    // t.path becomes self_, which turns on the cycle checks in Placed.
    Planner planner(t.source, "", t.path);
    planner.Root(t.root);
    return planner.Take();
}

}  // namespace engine
