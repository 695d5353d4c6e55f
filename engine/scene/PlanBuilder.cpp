/*
 * Turns a finished Plan into objects in two passes: the first creates the whole tree with its
 * components, the second loads fields and runs each class's Validate, so a link may point to an
 * object further down the file. Builder is also the LoadContext passed to each field's load,
 * through which ids, component references and template paths become objects. An object placed from
 * a template goes through BuildTemplate with a plan and Builder of its own, so ids resolve within
 * one file. Any exception destroys the roots built so far and is rethrown.
 */
#include "engine/scene/PlanBuilder.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonPointer.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldOrder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneMessages.h"
#include "engine/scene/ScenePlanner.h"
#include "engine/scene/ScratchScene.h"

namespace engine {
namespace {

using json_pointer::Child;
using json_pointer::Quoted;

// Creates a plan's objects and loads their fields; its links resolve within the file.
class Builder final : public LoadContext {
public:
    // Both lists run parallel to plan.objects; a null in built_ means that object has not been
    // created, which DestroyBuilt relies on.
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
        return &Lookup(ref.get_ref<const std::string&>());
    }

    // A bare id takes the object's first component that fits the type; the id and index form names
    // one entry, which must also be of that type.
    Component* ResolveComponent(const Json& ref, const TypeInfo& type) override {
        if (ref.is_null()) return nullptr;
        const std::string* idText = nullptr;
        std::optional<size_t> index;
        if (ref.is_string()) {
            idText = &ref.get_ref<const std::string&>();
        } else if (ref.is_object() && ref.size() == 2 && ref.contains("id") && ref["id"].is_string() &&
                   ref.contains("index") && ref["index"].is_number_integer() && ref["index"].get<long long>() >= 0) {
            idText = &ref["id"].get_ref<const std::string&>();
            // The test above was made as a long long, so a number too large for one came out
            // negative and was refused; adding one to the index below therefore cannot wrap.
            index = ref["index"].get<size_t>();
        } else {
            throw FieldError("expected an object id, {\"id\": ..., \"index\": n} or null, found " + JsonTypeName(ref));
        }
        const std::string& id = *idText;
        GameObject& object = Lookup(id);
        if (!index) {
            if (Component* c = object.GetComponent(type)) return c;
            throw FieldError("object " + Quoted(id) + " has no component of class " + type.name);
        }
        const auto& list = object.components();  // the transform first, then the file's entries
        // Index 0 is list[1]. With a transform and two components the size is 3: index 1 passes (2
        // < 3), index 2 is refused.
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
            // Rethrown as a FieldError so that LoadFields reports the field that holds the link,
            // with the template's own message inside.
            throw FieldError("template " + Quoted(path) + " cannot be used: " + e.what());
        }
        if (!t) throw FieldError("no template " + Quoted(path) + " (no file " + TemplateFile(path) + ")");
        return t;
    }

private:
    // Called only while fields load, when the first pass has already filled built_, so the entry
    // can be dereferenced.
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
                // Runs both passes for the template, so its fields are loaded and validated before
                // the pose below is applied. If it throws, it has destroyed its own objects and
                // built_[index] stays null.
                object = PlanBuilder::BuildTemplate(scene_, *o.placed.data(), parent);
            } catch (const SceneError& e) {
                throw SceneError(plan_.source, plan_.PointerOf(index), "template " + Quoted(o.placed.path()) + ": " + e.what());
            }
            built_[index] = object;
            if (o.name) object->SetName(*o.name);
        } else {
            object = &scene_.CreateGameObject(o.name.value_or("GameObject"), parent);
            // Recorded before anything else can throw, so that DestroyBuilt finds a half-made
            // root.
            built_[index] = object;
            object->SetTag(o.tag);
            object->SetLayer(o.layer);
        }
        Transform& t = object->transform();
        // Only values the file gives are set; the rest stay as the template or a new object has
        // them.
        if (o.position) t.SetLocalPosition(*o.position);
        if (o.rotation) t.SetLocalRotation(*o.rotation);
        if (o.scale) t.SetLocalScale(*o.scale);
        if (o.active) object->SetActive(*o.active);
        // The file's entries keep their numbers; the classes they require come after them.
        std::vector<const TypeInfo*> types;
        for (const ComponentPlan& c : o.components) types.push_back(c.type);
        components_[index] = object->AddComponents(types);
        // Entry k of the plan is components_[index][k]; LoadFields depends on the same pairing.
        for (size_t k = 0; k < o.components.size(); ++k)
            if (!o.components[k].enabled) components_[index][k]->SetEnabled(false);
        for (size_t child : o.children) Create(child, &t);
    }

    void LoadFields(size_t index) {
        const ObjectPlan& o = plan_.objects[index];
        for (size_t k = 0; k < o.components.size(); ++k) {
            const ComponentPlan& c = o.components[k];
            Component& target = *components_[index][k];
            if (c.fields)
                ForEachField(*c.type, [&](const FieldDecl& field) {
                    auto value = c.fields->find(field.name);
                    if (value == c.fields->end()) return;
                    try {
                        field.load(target, *value, *this);
                    } catch (const FieldError& e) {
                        // The error's own place is appended: "/2" within field "items" gives
                        // ".../fields/items/2".
                        throw SceneError(plan_.source, Child(FieldPointer(index, k), field.name) + e.where(), e.what());
                    } catch (const SceneError&) {
                        // Already carries its file and place; without this clause the next one
                        // would catch it and wrap it again.
                        throw;
                    } catch (const std::exception& e) {
                        throw SceneError(plan_.source, Child(FieldPointer(index, k), field.name), e.what());
                    }
                });
            try {
                // Runs even when the file gives no fields. Objects later in the plan have not had
                // theirs loaded yet, so linked ones may still hold defaults.
                c.type->Validate(target);
            } catch (const FieldError& e) {
                throw SceneError(plan_.source, e.where().empty() ? plan_.PointerOf(index, k) : FieldPointer(index, k) + e.where(),
                                 e.what());
            } catch (const std::exception& e) {
                throw SceneError(plan_.source, plan_.PointerOf(index, k), e.what());
            }
        }
    }

    // ".../components/k/fields", written only for a message.
    std::string FieldPointer(size_t object, size_t component) const { return plan_.PointerOf(object, component) + "/fields"; }

    // Nothing built here has had a call yet (the batch holds them back), so this calls nothing.
    // Last made first: the scene finds a root that goes from the end of its list.
    void DestroyBuilt() {
        for (auto it = plan_.roots.rbegin(); it != plan_.roots.rend(); ++it)
            if (GameObject* g = built_[*it]) scene_.DestroyImmediate(g);
    }

    Scene& scene_;
    const Plan& plan_;
    std::vector<GameObject*> built_;
    std::vector<std::vector<Component*>> components_;
};

}  // namespace

// Opens no activation batch itself; BuildTemplate does.
void PlanBuilder::Build(Scene& scene, const Plan& plan, Transform* parent) {
    Builder builder(scene, plan);
    builder.Build(parent);
}

GameObject* PlanBuilder::BuildTemplate(Scene& scene, const TemplateData& t, Transform* parent) {
    const Plan plan = ScenePlanner::PlanTemplate(t);
    Scene::ActivationBatch batch(scene);
    Builder builder(scene, plan);
    builder.Build(parent);
    // A template file holds one object, so its plan's first root is the whole template.
    return builder.Root(0);
}

void PlanBuilder::Rehearse(const Plan& plan) {
    ScratchScene scratch;
    Build(scratch.scene(), plan, nullptr);
}

}  // namespace engine
