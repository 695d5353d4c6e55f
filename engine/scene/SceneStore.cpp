/*
 * Writes a live object tree as JSON, and copies a tree inside a scene. TreeStore first numbers the
 * objects of the tree; StoreObject then walks it in the same order, so ids and numbers agree.
 * Clone creates the objects and components first, and only then passes each field through JSON:
 * TreeStore writes the links and CopyLinks reads them back into the copy. CopyLinks depends on the
 * numbering and the outside lists of that same TreeStore, so the two must be used together.
 */
#include "engine/scene/SceneStore.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldOrder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneError.h"

namespace engine {
namespace {

// Writes links while a tree is stored: objects of the tree by their id ("#0" is the root),
// anything else as a numbered outside link, which a copy keeps as it is.
class TreeStore final : public StoreContext {
public:
    // Numbers the whole tree up front, so a link to an object further on already has an id when it
    // is written.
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
        // The number is the link's position in outsideObjects_, where CopyLinks finds the pointer
        // again. The name is not used for reading back.
        return Json{{"outside", outsideObjects_.size() - 1}, {"name", object->name()}};
    }

    Json RefOf(const Component* component) override {
        if (!component) return nullptr;
        const GameObject& owner = component->gameObject();
        // A destroyed component is written as an outside link even when its owner belongs to the
        // tree.
        if (auto it = index_.find(&owner); it != index_.end() && !component->IsDestroyed()) {
            // The Transform is written as the bare id of its object, a form that other components
            // of the tree do not get.
            if (component == &owner.transform()) return Id(it->second);
            const auto& list = owner.components();
            for (size_t i = 1; i < list.size(); ++i)
                if (list[i].get() == component) return Json{{"id", Id(it->second)}, {"index", i - 1}};
        }
        outsideComponents_.push_back(component);
        return Json{{"outside", outsideComponents_.size() - 1}, {"name", component->Describe()}};
    }

private:
    // Depth first: a root with children A and B, where A has a child C, gives root #0, A #1, C #2
    // and B #3. StoreObject must keep this order, because it counts the ids again by itself.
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
        // A bare id stands for the object's Transform, looked up by the type the field asks for.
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
    // "#12" loses its first character and gives copies_[12]. An unknown number throws from at(),
    // which Clone turns into a SceneError.
    GameObject* Copy(const std::string& id) const { return copies_.at(std::stoul(id.substr(1))); }

    // Both are references: the store and the list of copies must outlive this object. The store's
    // outside lists may still grow between two reads.
    const TreeStore& store_;
    const std::vector<GameObject*>& copies_;
};

Json StoreComponent(const Component& c, StoreContext& ctx) {
    Json out{{"type", c.GetType().name}};
    // Written only when it differs from the default the planner assumes for a missing key; tag,
    // layer and active follow the same rule.
    if (!c.enabled()) out["enabled"] = false;
    Json fields = Json::object();
    for (const FieldDecl* field : FieldOrder(c.GetType())) field->store(c, fields[field->name], ctx);
    if (!fields.empty()) out["fields"] = std::move(fields);
    return out;
}

Json StoreObject(const GameObject& g, TreeStore& ctx, size_t& next) {
    // The id is taken before the children are visited, which matches the numbering made by
    // Collect.
    Json out{{"id", TreeStore::Id(next++)}, {"name", g.name()}};
    if (g.tag() != "Untagged") out["tag"] = g.tag();
    if (g.layer() != 0) {
        const std::string& layer = Layers::LayerToName(g.layer());
        // A layer without a name is stored as its number, which the planner accepts as well.
        out["layer"] = layer.empty() ? Json(g.layer()) : Json(layer);
    }
    if (!g.activeSelf()) out["active"] = false;
    const Transform& t = g.transform();
    // Euler angles, because the planner reads "rotation" as three angles.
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

Json SceneStore::Store(const GameObject& root) {
    TreeStore ctx(root);
    size_t next = 0;
    return StoreObject(root, ctx, next);
}

GameObject* SceneStore::Clone(Scene& scene, const GameObject& original, Transform* parent) {
    TreeStore store(original);
    const std::vector<const GameObject*>& nodes = store.nodes();
    // Checks the whole tree before creating anything, so this refusal leaves the scene untouched.
    for (const GameObject* g : nodes)
        for (const auto& c : g->components())
            if (c.get() != &g->transform() && !c->IsDestroyed() && !c->GetType().create)
                throw SceneError("copy of " + original.name(), "", c->Describe() + " cannot be copied: its class cannot be created");

    // Lives until the function is left, so it spans the creation, the loading of fields and, on
    // failure, the destruction of the copy.
    Scene::ActivationBatch batch(scene);
    std::vector<GameObject*> copies(nodes.size(), nullptr);
    std::vector<std::vector<std::pair<const Component*, Component*>>> pairs(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GameObject& g = *nodes[i];
        // Parents come before children in nodes, so the parent's copy already exists. The first
        // node is the root and goes under the new parent, or under none.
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
        // Originals and copies are matched by position, which relies on AddComponents returning
        // the components in the order of `types`.
        for (size_t k = 0; k < added.size(); ++k) {
            if (!originals[k]->enabled()) added[k]->SetEnabled(false);
            pairs[i].emplace_back(originals[k], added[k]);
        }
    }
    CopyLinks links(store, copies);
    try {
        // Runs after the objects and components have been created, because a field may link to one
        // that comes later: a field of the root can point to "#3", which must then be in copies.
        for (auto& list : pairs)
            for (auto& [from, to] : list)
                for (const FieldDecl* field : FieldOrder(from->GetType())) {
                    Json value;
                    // Each value is stored and loaded at once, so an outside link is in the
                    // store's list by the time CopyLinks looks it up.
                    field->store(*from, value, store);
                    field->load(*to, value, links);
                }
    } catch (const std::exception& e) {
        // The other copies sit below the first one, so the half-filled tree is taken down from its
        // root before the error is passed on.
        scene.DestroyImmediate(copies[0]);
        throw SceneError("copy of " + original.name(), "", e.what());
    }
    return copies[0];
}

}  // namespace engine
