// Scene and template files (JSON); docs/scene-format.md describes them in full.
//
// Scene file:  {"layers": {"8": "Train"}, "tags": ["Coal"], "objects": [OBJECT, ...]}
// OBJECT:      {"name": "Lever", "id": "lever", "tag": "Player", "layer": "Train", "active": true,
//               "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//               "components": [{"type": "TrainStarter", "enabled": true, "fields": {"speed": 3}}],
//               "children": [OBJECT, ...]}
//           or a template instance: {"template": "Items/Coal"} with optional "id", "name", "active"
//               and pose, which replace the template root's.
// Field links: an object is its "id" (null for none); a component is the id of its object (the
//   first component of the field's class there) or {"id": "x", "index": n} (entry n of that
//   object's "components"); a template is its resource path, which must exist.
// Template file: one OBJECT, with ids of its own.
//
// A file goes through three steps, so that a broken one leaves nothing behind and calls nothing:
// it is read into a plan (structure, ids, layers, tags, classes, templates); the plan is built once
// into a scratch scene that never runs (fields, links, the classes' own checks); only then is it
// built into the real scene, under one activation batch.
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

SceneError::SceneError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(file + (pointer.empty() ? "" : " at " + pointer) + ": " + problem),
      file_(std::move(file)), pointer_(std::move(pointer)), problem_(std::move(problem)) {}

namespace {

// ---- small helpers -----------------------------------------------------------

std::string Escape(const std::string& key) {
    std::string out;
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}
std::string Child(const std::string& pointer, const std::string& key) { return pointer + "/" + Escape(key); }
std::string Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Longer lists than this are not printed in messages.
constexpr size_t kListedNames = 12;

std::string UnknownTypeProblem(const std::string& name) {
    std::string problem = "unknown component type " + Quoted(name);
    const std::vector<std::string> names = TypeRegistry::Names();
    for (const std::string& n : names)
        if (Lower(n) == Lower(name)) return problem + " (did you mean " + Quoted(n) + "?)";
    if (names.empty()) return problem + " (no component classes are registered)";
    if (names.size() <= kListedNames) return problem + " (known: " + JoinNames(names) + ")";
    return problem + " (" + std::to_string(names.size()) + " classes are registered)";
}

// The fields of a class in load order: its bases' first, each class's in declaration order;
// a field that a derived class declares again is taken once, as the derived class has it.
std::vector<const FieldDecl*> FieldOrder(const TypeInfo& type) {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) chain.push_back(t);
    std::vector<const FieldDecl*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldDecl& f : (*it)->fields)
            if (type.FindField(f.name) == &f) out.push_back(&f);
    return out;
}

std::string UnknownFieldProblem(const TypeInfo& type, const std::string& field) {
    std::string problem = "class " + type.name + " has no field " + Quoted(field);
    std::vector<std::string> names;
    for (const FieldDecl* f : FieldOrder(type)) names.push_back(f->name);
    if (names.empty()) return problem + " (it has no fields)";
    if (names.size() <= kListedNames) return problem + " (its fields: " + JoinNames(names) + ")";
    return problem;
}

std::string TemplateFile(const std::string& path) {
    return (std::filesystem::path(Resources::Root()) / (path + ".json")).string();
}

void CheckKeys(const Json& j, const std::set<std::string>& allowed, const std::string& pointer,
               const std::string& source, const char* what) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed.count(it.key())) {
            std::vector<std::string> names(allowed.begin(), allowed.end());
            throw SceneError(source, Child(pointer, it.key()),
                             "unknown key " + Quoted(it.key()) + " in " + what + " (expected: " + JoinNames(names) + ")");
        }
}

// ---- reading -----------------------------------------------------------------

constexpr std::size_t kMaxDepth = SceneLoader::kMaxDepth;

// Builds the document as nlohmann's own DOM reader does, and checks on the way what it
// does not: keys given twice and the depth. Each check looks at the open containers only,
// so parsing stays linear in the file's size (a parser callback would rescan each parent
// at the end of every child).
class CheckedReader {
public:
    CheckedReader(Json& result, const std::string& source) : dom_(result, true), source_(source) {}

    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& text) { return Value() && dom_.number_float(v, text); }
    bool string(std::string& v) { return Value() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return Value() && dom_.binary(v); }
    bool start_object(std::size_t n) { return Open(true) && dom_.start_object(n); }
    bool start_array(std::size_t n) { return Open(false) && dom_.start_array(n); }
    bool end_object() {
        stack_.pop_back();
        return dom_.end_object();
    }
    bool end_array() {
        stack_.pop_back();
        return dom_.end_array();
    }
    bool key(std::string& k) {
        Frame& f = stack_.back();
        if (!f.keys.insert(k).second) throw SceneError(source_, Child(Container(), k), "duplicate key \"" + k + "\"");
        f.key = k;
        return dom_.key(k);
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        const std::string what = e.what();
        if constexpr (std::is_same_v<Exception, nlohmann::detail::parse_error>) {
            // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..."
            const std::size_t at = what.find("parse error at ");
            throw SceneError(source_, "", "malformed JSON " + (at == std::string::npos ? what : what.substr(at + 12)));
        }
        // A number too large for any type: "[json.exception.out_of_range.406] number overflow parsing '1e400'".
        const std::size_t at = what.find("] ");
        throw SceneError(source_, Reading(), "malformed JSON: " + (at == std::string::npos ? what : what.substr(at + 2)));
    }

private:
    struct Frame {
        bool object;
        std::unordered_set<std::string> keys;
        std::string key;
        std::size_t count = 0;  // elements begun, in an array
    };

    bool Value() {
        if (!stack_.empty() && !stack_.back().object) ++stack_.back().count;
        return true;
    }
    bool Open(bool object) {
        Value();
        if (stack_.size() >= kMaxDepth)
            throw SceneError(source_, Reading(), "values nest deeper than " + std::to_string(kMaxDepth) + " levels");
        stack_.push_back(Frame{object, {}, {}, 0});
        return true;
    }
    // The pointer of the innermost open container.
    std::string Container() const {
        std::string pointer;
        for (std::size_t i = 0; i + 1 < stack_.size(); ++i)
            pointer = stack_[i].object ? Child(pointer, stack_[i].key) : Child(pointer, stack_[i].count - 1);
        return pointer;
    }
    // The value being read: in an array, the element after those begun.
    std::string Reading() const {
        std::string pointer;
        for (std::size_t i = 0; i < stack_.size(); ++i)
            pointer = stack_[i].object ? Child(pointer, stack_[i].key)
                                       : Child(pointer, i + 1 < stack_.size() ? stack_[i].count - 1 : stack_[i].count);
        return pointer;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    const std::string& source_;
    std::vector<Frame> stack_;
};

// ---- plans -------------------------------------------------------------------

struct ComponentPlan {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    const Json* fields = nullptr;  // into the document, which outlives the plan's use
    std::string pointer;
};

struct ObjectPlan {
    std::string pointer;
    std::optional<std::string> name;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::vector<ComponentPlan> components;
    Template placed;  // set for a template instance
    std::vector<size_t> children;
};

// One file's objects, checked for everything that needs no live object.
struct Plan {
    std::string source;
    std::vector<ObjectPlan> objects;  // parents before their children
    std::vector<size_t> roots;
    std::map<std::string, size_t> ids;
};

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
        if (depth > SceneLoader::kMaxNesting)
            Fail(pointer, "objects nest deeper than " + std::to_string(SceneLoader::kMaxNesting) + " levels");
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

Plan PlanTemplate(const TemplateData& t) {
    Planner planner(t.source, t.path);
    planner.Root(t.root);
    return planner.Take();
}

// ---- building ----------------------------------------------------------------

GameObject* BuildTemplate(Scene& scene, const TemplateData& t, Transform* parent);

// Creates a plan's objects and loads their fields; its links resolve within the file.
class Builder final : public LoadContext {
public:
    Builder(Scene& scene, const Plan& plan)
        : scene_(scene), plan_(plan), built_(plan.objects.size(), nullptr), components_(plan.objects.size()) {}

    // Every object first, so that fields may link to any of them.
    void Build(Transform* parent) {
        try {
            for (size_t root : plan_.roots) Create(root, parent);
            for (size_t i = 0; i < plan_.objects.size(); ++i) LoadFields(i);
        } catch (...) {
            DestroyBuilt();
            throw;
        }
    }
    GameObject* Root(size_t i) const { return built_[plan_.roots[i]]; }

    GameObject* ResolveObject(const Json& ref) override {
        if (ref.is_null()) return nullptr;
        if (!ref.is_string()) throw FieldError("expected an object id (a string) or null, found " + JsonTypeName(ref));
        return &Lookup(ref.get<std::string>());
    }

    Component* ResolveComponent(const Json& ref, const TypeInfo& type) override {
        if (ref.is_null()) return nullptr;
        std::string id;
        std::optional<size_t> index;
        if (ref.is_string()) {
            id = ref.get<std::string>();
        } else if (ref.is_object() && ref.size() == 2 && ref.contains("id") && ref["id"].is_string() &&
                   ref.contains("index") && ref["index"].is_number_integer() && ref["index"].get<long long>() >= 0) {
            id = ref["id"].get<std::string>();
            index = ref["index"].get<size_t>();
        } else {
            throw FieldError("expected an object id, {\"id\": ..., \"index\": n} or null, found " + JsonTypeName(ref));
        }
        GameObject& object = Lookup(id);
        if (!index) {
            if (Component* c = object.GetComponent(type)) return c;
            throw FieldError("object " + Quoted(id) + " has no component of class " + type.name);
        }
        const auto& list = object.components();  // the transform first, then the file's entries
        if (*index + 1 >= list.size())
            throw FieldError("object " + Quoted(id) + " has no component at index " + std::to_string(*index));
        Component* c = list[*index + 1].get();
        if (!c->GetType().IsA(type))
            throw FieldError("component " + std::to_string(*index) + " of object " + Quoted(id) + " is a " + c->GetType().name +
                             ", not a " + type.name);
        return c;
    }

    Template ResolveTemplate(const Json& ref) override {
        if (ref.is_null()) return {};
        if (!ref.is_string()) throw FieldError("expected a template path or null, found " + JsonTypeName(ref));
        const std::string path = ref.get<std::string>();
        Template t;
        try {
            t = Resources::Load(path);
        } catch (const SceneError& e) {
            throw FieldError("template " + Quoted(path) + " cannot be used: " + e.what());
        }
        if (!t) throw FieldError("no template " + Quoted(path) + " (no file " + TemplateFile(path) + ")");
        return t;
    }

private:
    GameObject& Lookup(const std::string& id) const {
        auto it = plan_.ids.find(id);
        if (it == plan_.ids.end()) throw FieldError("no object with id " + Quoted(id) + " in this file");
        return *built_[it->second];
    }

    void Create(size_t index, Transform* parent) {
        const ObjectPlan& o = plan_.objects[index];
        GameObject* object = nullptr;
        if (o.placed) {
            try {
                object = BuildTemplate(scene_, *o.placed.data(), parent);
            } catch (const SceneError& e) {
                throw SceneError(plan_.source, o.pointer, "template " + Quoted(o.placed.path()) + ": " + e.what());
            }
            built_[index] = object;
            if (o.name) object->SetName(*o.name);
        } else {
            object = &scene_.CreateGameObject(o.name.value_or("GameObject"), parent);
            built_[index] = object;
            object->SetTag(o.tag);
            object->SetLayer(o.layer);
        }
        Transform& t = object->transform();
        if (o.position) t.SetLocalPosition(*o.position);
        if (o.rotation) t.SetLocalRotation(*o.rotation);
        if (o.scale) t.SetLocalScale(*o.scale);
        if (o.active) object->SetActive(*o.active);
        // The file's entries keep their numbers; the classes they require come after them.
        std::vector<const TypeInfo*> types;
        for (const ComponentPlan& c : o.components) types.push_back(c.type);
        components_[index] = object->AddComponents(types);
        for (size_t k = 0; k < o.components.size(); ++k)
            if (!o.components[k].enabled) components_[index][k]->SetEnabled(false);
        for (size_t child : o.children) Create(child, &t);
    }

    void LoadFields(size_t index) {
        const ObjectPlan& o = plan_.objects[index];
        for (size_t k = 0; k < o.components.size(); ++k) {
            const ComponentPlan& c = o.components[k];
            Component& target = *components_[index][k];
            const std::string fieldsPointer = Child(c.pointer, "fields");
            if (c.fields)
                for (const FieldDecl* field : FieldOrder(*c.type)) {
                    auto value = c.fields->find(field->name);
                    if (value == c.fields->end()) continue;
                    const std::string pointer = Child(fieldsPointer, field->name);
                    try {
                        field->load(target, *value, *this);
                    } catch (const FieldError& e) {
                        throw SceneError(plan_.source, pointer + e.where(), e.what());
                    } catch (const SceneError&) {
                        throw;
                    } catch (const std::exception& e) {
                        throw SceneError(plan_.source, pointer, e.what());
                    }
                }
            try {
                c.type->Validate(target);
            } catch (const FieldError& e) {
                throw SceneError(plan_.source, e.where().empty() ? c.pointer : fieldsPointer + e.where(), e.what());
            } catch (const std::exception& e) {
                throw SceneError(plan_.source, c.pointer, e.what());
            }
        }
    }

    // Nothing built here has had a call yet (the batch holds them back), so this calls nothing.
    void DestroyBuilt() {
        for (size_t root : plan_.roots)
            if (GameObject* g = built_[root]) scene_.DestroyImmediate(g);
    }

    Scene& scene_;
    const Plan& plan_;
    std::vector<GameObject*> built_;
    std::vector<std::vector<Component*>> components_;
};

GameObject* BuildTemplate(Scene& scene, const TemplateData& t, Transform* parent) {
    const Plan plan = PlanTemplate(t);
    Scene::ActivationBatch batch(scene);
    Builder builder(scene, plan);
    builder.Build(parent);
    return builder.Root(0);
}

// A scene that never runs: a plan is built into it to find every problem, and it is dropped
// before any of its components gets a call.
class ScratchScene {
public:
    ScratchScene()
        : engine_(Engine::HasCurrent() ? nullptr : std::make_unique<Engine>()),
          scene_(std::make_unique<Scene>(Engine::Current(), "")),
          batch_(std::make_unique<Scene::ActivationBatch>(*scene_)) {}
    ~ScratchScene() {
        const std::vector<Transform*> roots = scene_->roots();
        for (Transform* root : roots) scene_->DestroyImmediate(&root->gameObject());
        batch_.reset();
        scene_.reset();
        engine_.reset();
    }
    ScratchScene(const ScratchScene&) = delete;
    ScratchScene& operator=(const ScratchScene&) = delete;
    Scene& scene() { return *scene_; }

private:
    std::unique_ptr<Engine> engine_;  // only when no engine runs (a template read outside a game)
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene::ActivationBatch> batch_;
};

void Rehearse(const Plan& plan) {
    ScratchScene scratch;
    Builder builder(scratch.scene(), plan);
    builder.Build(nullptr);
}

// What a file added to the project-wide tables, so that a failed load can take it back.
struct TableAdditions {
    std::vector<int> layers;
    std::vector<std::string> tags;
    void Undo() const {
        for (int layer : layers) Layers::SetName(layer, "");
        for (const std::string& tag : tags) Tags::Remove(tag);
    }
};

// The "layers" and "tags" tables: checked whole, then applied (they are project-wide names).
TableAdditions ApplyTables(const Json& document, const std::string& source) {
    std::vector<std::pair<int, std::string>> layers;
    if (auto it = document.find("layers"); it != document.end()) {
        if (!it->is_object()) throw SceneError(source, "/layers", "expected an object of index to name, found " + JsonTypeName(*it));
        std::map<std::string, int> taken;
        for (int i = 0; i < Layers::kCount; ++i)
            if (!Layers::LayerToName(i).empty()) taken[Layers::LayerToName(i)] = i;
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            const std::string pointer = Child("/layers", entry.key());
            const std::string& key = entry.key();
            const bool digits = !key.empty() && key.size() <= 2 &&
                                std::all_of(key.begin(), key.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
            const int index = digits ? std::stoi(key) : -1;
            if (index < 0 || index >= Layers::kCount) throw SceneError(source, pointer, "a layer index is a number from 0 to 31");
            if (!entry->is_string() || entry->get<std::string>().empty())
                throw SceneError(source, pointer, "expected a layer name, found " + JsonTypeName(*entry));
            const std::string name = entry->get<std::string>();
            const std::string& current = Layers::LayerToName(index);
            if (!current.empty() && current != name)
                throw SceneError(source, pointer, "layer " + key + " is already named " + Quoted(current));
            if (auto other = taken.find(name); other != taken.end() && other->second != index)
                throw SceneError(source, pointer, "layer name " + Quoted(name) + " is already layer " + std::to_string(other->second));
            taken[name] = index;
            layers.emplace_back(index, name);
        }
    }
    std::vector<std::string> tags;
    if (auto it = document.find("tags"); it != document.end()) {
        if (!it->is_array()) throw SceneError(source, "/tags", "expected a list of tag names, found " + JsonTypeName(*it));
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& tag = (*it)[i];
            if (!tag.is_string() || tag.get<std::string>().empty())
                throw SceneError(source, Child("/tags", i), "expected a tag name, found " + JsonTypeName(tag));
            tags.push_back(tag.get<std::string>());
        }
    }
    TableAdditions added;
    for (auto& [index, name] : layers)
        if (Layers::LayerToName(index).empty()) {
            Layers::SetName(index, name);
            added.layers.push_back(index);
        }
    for (const std::string& tag : tags)
        if (!Tags::IsDefined(tag)) {
            Tags::Define(tag);
            added.tags.push_back(tag);
        }
    return added;
}

// ---- storing and copying -----------------------------------------------------

// Writes links while a tree is stored: objects of the tree by their id ("#0" is the root),
// anything else as a numbered outside link, which a copy keeps as it is.
class TreeStore final : public StoreContext {
public:
    explicit TreeStore(const GameObject& root) { Collect(root); }

    static std::string Id(size_t index) { return "#" + std::to_string(index); }
    const std::vector<const GameObject*>& nodes() const { return nodes_; }
    size_t IndexOf(const GameObject& node) const { return index_.at(&node); }
    const std::vector<const GameObject*>& outsideObjects() const { return outsideObjects_; }
    const std::vector<const Component*>& outsideComponents() const { return outsideComponents_; }

    Json RefOf(const GameObject* object) override {
        if (!object) return nullptr;
        if (auto it = index_.find(object); it != index_.end()) return Id(it->second);
        outsideObjects_.push_back(object);
        return Json{{"outside", outsideObjects_.size() - 1}, {"name", object->name()}};
    }

    Json RefOf(const Component* component) override {
        if (!component) return nullptr;
        const GameObject& owner = component->gameObject();
        if (auto it = index_.find(&owner); it != index_.end() && !component->IsDestroyed()) {
            if (component == &owner.transform()) return Id(it->second);
            const auto& list = owner.components();
            for (size_t i = 1; i < list.size(); ++i)
                if (list[i].get() == component) return Json{{"id", Id(it->second)}, {"index", i - 1}};
        }
        outsideComponents_.push_back(component);
        return Json{{"outside", outsideComponents_.size() - 1}, {"name", component->Describe()}};
    }

private:
    void Collect(const GameObject& object) {
        index_[&object] = nodes_.size();
        nodes_.push_back(&object);
        for (const Transform* child : object.transform().children()) Collect(child->gameObject());
    }

    std::unordered_map<const GameObject*, size_t> index_;
    std::vector<const GameObject*> nodes_;  // the root first, parents before children
    std::vector<const GameObject*> outsideObjects_;
    std::vector<const Component*> outsideComponents_;
};

// Reads back what a TreeStore wrote, into the copy.
class CopyLinks final : public LoadContext {
public:
    CopyLinks(const TreeStore& store, const std::vector<GameObject*>& copies) : store_(store), copies_(copies) {}

    GameObject* ResolveObject(const Json& ref) override {
        if (ref.is_null()) return nullptr;
        if (ref.is_string()) return Copy(ref.get<std::string>());
        // The original stays the owner's; the copy only links to it.
        return const_cast<GameObject*>(store_.outsideObjects().at(Outside(ref)));
    }
    Component* ResolveComponent(const Json& ref, const TypeInfo& type) override {
        if (ref.is_null()) return nullptr;
        if (ref.is_string()) return Copy(ref.get<std::string>())->GetComponent(type);
        if (ref.contains("outside")) return const_cast<Component*>(store_.outsideComponents().at(Outside(ref)));
        GameObject* copy = Copy(ref.at("id").get<std::string>());
        return copy->components().at(ref.at("index").get<size_t>() + 1).get();
    }
    Template ResolveTemplate(const Json& ref) override {
        if (ref.is_null()) return {};
        return Resources::Load(ref.get<std::string>());
    }

private:
    static size_t Outside(const Json& ref) { return ref.at("outside").get<size_t>(); }
    GameObject* Copy(const std::string& id) const { return copies_.at(std::stoul(id.substr(1))); }

    const TreeStore& store_;
    const std::vector<GameObject*>& copies_;
};

Json StoreComponent(const Component& c, StoreContext& ctx) {
    Json out{{"type", c.GetType().name}};
    if (!c.enabled()) out["enabled"] = false;
    Json fields = Json::object();
    for (const FieldDecl* field : FieldOrder(c.GetType())) field->store(c, fields[field->name], ctx);
    if (!fields.empty()) out["fields"] = std::move(fields);
    return out;
}

Json StoreObject(const GameObject& g, TreeStore& ctx, size_t& next) {
    Json out{{"id", TreeStore::Id(next++)}, {"name", g.name()}};
    if (g.tag() != "Untagged") out["tag"] = g.tag();
    if (g.layer() != 0) {
        const std::string& layer = Layers::LayerToName(g.layer());
        out["layer"] = layer.empty() ? Json(g.layer()) : Json(layer);
    }
    if (!g.activeSelf()) out["active"] = false;
    const Transform& t = g.transform();
    const Vec3 p = t.localPosition(), r = t.localEulerAngles(), s = t.localScale();
    out["position"] = Json::array({p.x, p.y, p.z});
    out["rotation"] = Json::array({r.x, r.y, r.z});
    out["scale"] = Json::array({s.x, s.y, s.z});
    Json components = Json::array();
    for (const auto& c : g.components())
        if (c.get() != &t && !c->IsDestroyed()) components.push_back(StoreComponent(*c, ctx));
    if (!components.empty()) out["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : t.children()) children.push_back(StoreObject(child->gameObject(), ctx, next));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace

// ---- SceneLoader -------------------------------------------------------------

Json SceneLoader::ParseFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw SceneError(path, "", "no such file");
    if (std::filesystem::is_directory(path, ec)) throw SceneError(path, "", "is a folder, not a file");
    // A device or a pipe could be read for ever.
    if (!std::filesystem::is_regular_file(path, ec)) throw SceneError(path, "", "is not a regular file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw SceneError(path, "", "cannot read the file");
    if (size > kMaxFileBytes)
        throw SceneError(path, "", "is " + std::to_string(size) + " bytes; a scene or template file may hold at most " +
                                       std::to_string(kMaxFileBytes >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw SceneError(path, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    return ParseText(text.str(), path);
}

Json SceneLoader::ParseText(const std::string& text, const std::string& source) {
    Json result;
    CheckedReader reader(result, source);
    // Comments are allowed; the reader throws for every error, so the result is always whole.
    Json::sax_parse(text, &reader, Json::input_format_t::json, true, true);
    return result;
}

void SceneLoader::LoadFile(Scene& scene, const std::string& path) { LoadJson(scene, ParseFile(path), path); }

void SceneLoader::LoadJson(Scene& scene, const Json& document, const std::string& source) {
    if (!document.is_object()) throw SceneError(source, "", "a scene file holds an object, found " + JsonTypeName(document));
    CheckKeys(document, {"layers", "tags", "objects"}, "", source, "a scene");
    const TableAdditions added = ApplyTables(document, source);
    try {
        Planner planner(source, "");
        if (auto it = document.find("objects"); it != document.end()) planner.Roots(*it, "/objects");
        const Plan plan = planner.Take();
        Rehearse(plan);
        Scene::ActivationBatch batch(scene);
        Builder builder(scene, plan);
        builder.Build(nullptr);
    } catch (...) {
        added.Undo();
        throw;
    }
}

void SceneLoader::ValidateTemplate(const TemplateData& t) { Rehearse(PlanTemplate(t)); }

GameObject* SceneLoader::InstantiateTemplate(Scene& scene, const TemplateData& t, Transform* parent, const Vec3* position,
                                             const Quat* rotation) {
    Scene::ActivationBatch batch(scene);
    GameObject* root = BuildTemplate(scene, t, parent);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    return root;
}

Json SceneLoader::Store(const GameObject& root) {
    TreeStore ctx(root);
    size_t next = 0;
    return StoreObject(root, ctx, next);
}

GameObject* SceneLoader::Clone(Scene& scene, const GameObject& original, Transform* parent) {
    TreeStore store(original);
    const std::vector<const GameObject*>& nodes = store.nodes();
    for (const GameObject* g : nodes)
        for (const auto& c : g->components())
            if (c.get() != &g->transform() && !c->IsDestroyed() && !c->GetType().create)
                throw SceneError("copy of " + original.name(), "", c->Describe() + " cannot be copied: its class cannot be created");

    Scene::ActivationBatch batch(scene);
    std::vector<GameObject*> copies(nodes.size(), nullptr);
    std::vector<std::vector<std::pair<const Component*, Component*>>> pairs(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GameObject& g = *nodes[i];
        Transform* under = i == 0 ? parent : &copies[store.IndexOf(g.transform().parent()->gameObject())]->transform();
        GameObject& copy = scene.CreateGameObject(g.name(), under);
        copies[i] = &copy;
        copy.SetTag(g.tag());
        copy.SetLayer(g.layer());
        const Transform& from = g.transform();
        Transform& to = copy.transform();
        // Without a new parent the copy stands where the original stands.
        const bool world = i == 0 && !parent;
        to.SetLocalPosition(world ? from.position() : from.localPosition());
        to.SetLocalRotation(world ? from.rotation() : from.localRotation());
        to.SetLocalScale(world ? from.lossyScale() : from.localScale());
        copy.SetActive(g.activeSelf());
        std::vector<const Component*> originals;
        std::vector<const TypeInfo*> types;
        for (const auto& c : g.components()) {
            if (c.get() == &from || c->IsDestroyed()) continue;
            originals.push_back(c.get());
            types.push_back(&c->GetType());
        }
        const std::vector<Component*> added = copy.AddComponents(types);
        for (size_t k = 0; k < added.size(); ++k) {
            if (!originals[k]->enabled()) added[k]->SetEnabled(false);
            pairs[i].emplace_back(originals[k], added[k]);
        }
    }
    CopyLinks links(store, copies);
    try {
        for (auto& list : pairs)
            for (auto& [from, to] : list)
                for (const FieldDecl* field : FieldOrder(from->GetType())) {
                    Json value;
                    field->store(*from, value, store);
                    field->load(*to, value, links);
                }
    } catch (const std::exception& e) {
        scene.DestroyImmediate(copies[0]);
        throw SceneError("copy of " + original.name(), "", e.what());
    }
    return copies[0];
}

}  // namespace engine
