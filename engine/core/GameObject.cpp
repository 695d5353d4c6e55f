/*
 * Builds a scene object's component list and answers queries over it and over the transform tree.
 * Components end up in Attach, which takes ownership and registers them with the scene, or buries
 * them if the object is already dead. Adding by type goes through AddRequired and Create, and the
 * parent and child queries repeat the single-object ones along the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), link_(LinkTable::Acquire()), name_(std::move(name)) {
    // The transform goes straight into the list instead of through Attach, so it is the first
    // component and the constructor does not call Scene::Register for it. The raw pointer stays
    // good when the vector grows, since only the unique_ptr moves.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() { LinkTable::Release(link_); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (!g.activeSelf_ || g.destroyed_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_ || dying_) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    // Under an inactive parent the flag changes but the effective state does not, so the scene is
    // told nothing.
    if (wasActive == isActive) return;
    if (isActive)
        scene_->OnBecameActive(*this);
    else
        scene_->OnBecameInactive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    if (destroyed_ || dying_) {
        // A stale link: the component is dead at once and gets no calls.
        Log::Error(ref.Describe() + ": cannot add a component to an object that is destroyed");
        ref.MarkDestroyed();
        // The graveyard keeps the component in memory, because Create and AddComponent still
        // return a reference to it.
        scene_->componentGraveyard_.push_back(std::move(c));
        scene_->removalPending_ = true;
        return;
    }
    components_.push_back(std::move(c));
    scene_->Register(ref);
}

Component& GameObject::Create(const TypeInfo& type) {
    if (!type.create) throw std::invalid_argument("component class " + type.name + " cannot be created");
    std::unique_ptr<Component> c = type.create();
    Component& ref = *c;
    Attach(std::move(c));
    return ref;
}

void GameObject::AddRequired(const TypeInfo& type) {
    std::vector<const TypeInfo*> chain{&type};
    AddRequired(type, chain);
}

// `chain` holds the classes being added, so that two classes requiring each other fail
// instead of adding each other for ever.
void GameObject::AddRequired(const TypeInfo& type, std::vector<const TypeInfo*>& chain) {
    // On a dead object the required classes are skipped, so only the requested component reaches
    // Attach and is reported.
    if (destroyed_ || dying_) return;
    for (const TypeInfo* required : type.RequiredComponents()) {
        // A component of a derived class also meets the requirement.
        if (GetComponent(*required)) continue;
        // If A requires B and B requires A, adding A gives the chain A, B; B then asks for A,
        // which is not on the object yet but is in the chain, so this throws.
        for (const TypeInfo* t : chain)
            if (t == required)
                throw std::logic_error("component classes " + type.name + " and " + required->name + " require each other");
        chain.push_back(required);
        AddRequired(*required, chain);
        chain.pop_back();
        // Created after its own requirements: if A requires B and B requires C, the order is C, B,
        // then A.
        Create(*required);
    }
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    AddRequired(type);
    return Create(type);
}

std::vector<Component*> GameObject::AddComponents(const std::vector<const TypeInfo*>& types) {
    Scene::ActivationBatch batch(*scene_);
    std::vector<Component*> added;
    added.reserve(types.size());
    // Listed classes go in before any requirement is looked up. For the list A, B where A requires
    // C, the components are transform, A, B, C; if A requires B, the listed B is found and no
    // second one is added.
    for (const TypeInfo* type : types) added.push_back(&Create(*type));
    for (const TypeInfo* type : types) AddRequired(*type);
    return added;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->destroyed_ && c->GetType().IsA(type)) return c.get();
    return nullptr;
}

void GameObject::GetComponents(const TypeInfo& type, std::vector<Component*>& out) const {
    for (const auto& c : components_)
        if (!c->destroyed_ && c->GetType().IsA(type)) out.push_back(c.get());
}

Component* GameObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        // Goes on upwards instead of stopping, since an object that is inactive itself can still
        // have active ancestors.
        if (!includeInactive && !g.activeInHierarchy()) continue;
        if (Component* c = g.GetComponent(type)) return c;
    }
    return nullptr;
}

void GameObject::GetComponentsInParent(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (includeInactive || g.activeInHierarchy()) g.GetComponents(type, out);
    }
}

Component* GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    // An inactive object makes its whole subtree inactive, so the search need not go down.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (Component* c = GetComponent(type)) return c;
    for (const Transform* child : transform_->children())
        if (Component* c = child->gameObject().GetComponentInChildren(type, includeInactive)) return c;
    return nullptr;
}

void GameObject::GetComponentsInChildren(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents(type, out);
    for (const Transform* child : transform_->children())
        child->gameObject().GetComponentsInChildren(type, out, includeInactive);
}

}  // namespace engine
