#include "engine/scene/ScenePlanner.h"

#include <set>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonPointer.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneMessages.h"

namespace engine {
namespace {

using json_pointer::Child;
using json_pointer::Quoted;

// Whether `t` places the template `target`, itself or through the templates it places.
bool Places(const Template& t, const std::string& target, std::set<std::string>& seen);

bool PlacesIn(const Json& object, const std::string& target, std::set<std::string>& seen) {
    if (!object.is_object()) return false;
    if (auto it = object.find("template"); it != object.end() && it->is_string()) {
        const std::string path = it->get<std::string>();
        if (path == target) return true;
        if (!seen.insert(path).second) return false;
        try {
            if (Template inner = Resources::Load(path); inner && Places(inner, target, seen)) return true;
        } catch (const SceneError&) {
            // A broken template is reported by the file that places it.
        }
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

class Planner {
public:
    // `self` is the resource path of the template being read ("" for a scene).
    Planner(std::string source, std::string self) : self_(std::move(self)) { plan_.source = std::move(source); }

    void Roots(const Json& list, const std::string& pointer) {
        if (!list.is_array()) Fail(pointer, "expected a list of objects, found " + JsonTypeName(list));
        for (size_t i = 0; i < list.size(); ++i) plan_.roots.push_back(Object(list[i], Child(pointer, i), 1));
    }
    void Root(const Json& object) { plan_.roots.push_back(Object(object, "", 1)); }
    Plan Take() { return std::move(plan_); }

private:
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw SceneError(plan_.source, pointer, problem);
    }

    size_t Object(const Json& j, const std::string& pointer, size_t depth) {
        if (!j.is_object()) Fail(pointer, "expected an object, found " + JsonTypeName(j));
        if (depth > ScenePlanner::kMaxNesting)
            Fail(pointer, "objects nest deeper than " + std::to_string(ScenePlanner::kMaxNesting) + " levels");
        const size_t index = plan_.objects.size();
        plan_.objects.emplace_back();
        plan_.objects[index].pointer = pointer;
        if (j.contains("template")) {
            CheckKeys(j, {"template", "id", "name", "active", "position", "rotation", "scale"}, pointer, plan_.source,
                      "a template instance");
            plan_.objects[index].placed = Placed(j["template"], Child(pointer, "template"));
        } else {
            CheckKeys(j, {"name", "id", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"},
                      pointer, plan_.source, "an object");
        }
        Common(j, pointer, index);
        if (plan_.objects[index].placed) return index;
        if (auto it = j.find("tag"); it != j.end()) plan_.objects[index].tag = Tag(*it, Child(pointer, "tag"));
        if (auto it = j.find("layer"); it != j.end()) plan_.objects[index].layer = Layer(*it, Child(pointer, "layer"));
        if (auto it = j.find("components"); it != j.end()) {
            const std::string list = Child(pointer, "components");
            if (!it->is_array()) Fail(list, "expected a list of components, found " + JsonTypeName(*it));
            for (size_t i = 0; i < it->size(); ++i)
                plan_.objects[index].components.push_back(Component((*it)[i], Child(list, i)));
        }
        if (auto it = j.find("children"); it != j.end()) {
            const std::string list = Child(pointer, "children");
            if (!it->is_array()) Fail(list, "expected a list of objects, found " + JsonTypeName(*it));
            for (size_t i = 0; i < it->size(); ++i) {
                const size_t child = Object((*it)[i], Child(list, i), depth + 1);
                plan_.objects[index].children.push_back(child);
            }
        }
        return index;
    }

    // Keys that objects and template instances share.
    void Common(const Json& j, const std::string& pointer, size_t index) {
        ObjectPlan& o = plan_.objects[index];
        if (auto it = j.find("id"); it != j.end()) Id(*it, Child(pointer, "id"), index);
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) Fail(Child(pointer, "name"), "expected a string, found " + JsonTypeName(*it));
            o.name = it->get<std::string>();
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) Fail(Child(pointer, "active"), "expected a boolean, found " + JsonTypeName(*it));
            o.active = it->get<bool>();
        }
        if (auto it = j.find("position"); it != j.end()) o.position = Vector(*it, Child(pointer, "position"));
        if (auto it = j.find("rotation"); it != j.end()) o.rotation = FromEuler(Vector(*it, Child(pointer, "rotation")));
        if (auto it = j.find("scale"); it != j.end()) o.scale = Vector(*it, Child(pointer, "scale"));
    }

    void Id(const Json& j, const std::string& pointer, size_t index) {
        if (!j.is_string() || j.get<std::string>().empty())
            Fail(pointer, "an id is a non-empty string, found " + JsonTypeName(j));
        const std::string id = j.get<std::string>();
        auto [it, added] = plan_.ids.emplace(id, index);
        if (!added) Fail(pointer, "duplicate id " + Quoted(id) + " (first at " + plan_.objects[it->second].pointer + ")");
    }

    Vec3 Vector(const Json& j, const std::string& pointer) const {
        Vec3 v;
        try {
            LoadFloats(&v.x, 3, j);
        } catch (const FieldError& e) {
            Fail(pointer + e.where(), e.what());
        }
        return v;
    }

    std::string Tag(const Json& j, const std::string& pointer) const {
        if (!j.is_string()) Fail(pointer, "expected a tag name, found " + JsonTypeName(j));
        const std::string tag = j.get<std::string>();
        if (!Tags::IsDefined(tag)) Fail(pointer, "unknown tag " + Quoted(tag) + " (add it to the scene's \"tags\")");
        return tag;
    }

    int Layer(const Json& j, const std::string& pointer) const {
        if (j.is_number_integer()) {
            if (!IntegerIn(j, 0, Layers::kCount - 1)) Fail(pointer, "layer " + j.dump() + " is not between 0 and 31");
            return j.get<int>();
        }
        if (!j.is_string()) Fail(pointer, "expected a layer name, found " + JsonTypeName(j));
        const int layer = Layers::NameToLayer(j.get<std::string>());
        if (layer < 0) Fail(pointer, "unknown layer " + Quoted(j.get<std::string>()) + " (add it to the scene's \"layers\")");
        return layer;
    }

    ComponentPlan Component(const Json& j, const std::string& pointer) const {
        if (!j.is_object()) Fail(pointer, "expected a component, found " + JsonTypeName(j));
        CheckKeys(j, {"type", "enabled", "fields"}, pointer, plan_.source, "a component");
        ComponentPlan c;
        c.pointer = pointer;
        auto type = j.find("type");
        if (type == j.end()) Fail(pointer, "a component needs a \"type\"");
        if (!type->is_string()) Fail(Child(pointer, "type"), "expected a class name, found " + JsonTypeName(*type));
        const std::string name = type->get<std::string>();
        if (name == Transform::StaticType().name)
            Fail(Child(pointer, "type"), "every object has its Transform; set \"position\", \"rotation\" and \"scale\" on the object");
        c.type = TypeRegistry::Find(name);
        if (!c.type) Fail(Child(pointer, "type"), UnknownTypeProblem(name));
        if (!c.type->IsA(engine::Component::StaticType()) || !c.type->create)
            Fail(Child(pointer, "type"), "class " + name + " cannot be created (abstract or not a component)");
        if (auto it = j.find("enabled"); it != j.end()) {
            if (!it->is_boolean()) Fail(Child(pointer, "enabled"), "expected a boolean, found " + JsonTypeName(*it));
            c.enabled = it->get<bool>();
        }
        if (auto it = j.find("fields"); it != j.end()) {
            const std::string fields = Child(pointer, "fields");
            if (!it->is_object()) Fail(fields, "expected an object of field values, found " + JsonTypeName(*it));
            for (auto f = it->begin(); f != it->end(); ++f)
                if (!c.type->FindField(f.key())) Fail(Child(fields, f.key()), UnknownFieldProblem(*c.type, f.key()));
            c.fields = &*it;
        }
        return c;
    }

    Template Placed(const Json& j, const std::string& pointer) const {
        if (!j.is_string()) Fail(pointer, "expected a template path, found " + JsonTypeName(j));
        const std::string path = j.get<std::string>();
        if (!self_.empty() && path == self_) Fail(pointer, "a template cannot place itself");
        Template t;
        try {
            t = Resources::Load(path);
        } catch (const SceneError& e) {
            Fail(pointer, "template " + Quoted(path) + " cannot be used: " + e.what());
        }
        if (!t) Fail(pointer, "no template " + Quoted(path) + " (no file " + TemplateFile(path) + ")");
        std::set<std::string> seen;
        if (!self_.empty() && Places(t, self_, seen))
            Fail(pointer, "template " + Quoted(path) + " places " + Quoted(self_) + " again, which would never end");
        return t;
    }

    Plan plan_;
    std::string self_;
};

}  // namespace

Plan ScenePlanner::PlanScene(const Json& objects, const std::string& pointer, const std::string& source) {
    Planner planner(source, "");
    planner.Roots(objects, pointer);
    return planner.Take();
}

Plan ScenePlanner::PlanTemplate(const TemplateData& t) {
    Planner planner(t.source, t.path);
    planner.Root(t.root);
    return planner.Take();
}

}  // namespace engine
