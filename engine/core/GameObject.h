#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and components.
// The scene owns it; fields elsewhere hold links to it (Ref<GameObject>), which read as
// null once it is destroyed.
class GameObject final {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its ancestors, none of them destroyed.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    bool IsDestroyed() const { return destroyed_; }
    LinkId linkId() const { return link_; }

    // Components in component order (the transform first).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adding a class first adds the classes it requires that the object lacks, so that
    // they are there for its creation step.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        AddRequired(T::StaticType());
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(const TypeInfo& type);  // by declaration; the type must be creatable
    // Adds the classes in this order, then whatever they require that the object still
    // lacks, before any of them is created; returns the listed ones, in order. This is
    // how a file's list of components keeps its order and its entry numbers.
    std::vector<Component*> AddComponents(const std::vector<const TypeInfo*>& types);

    // Queries: every one matches derived classes.
    Component* GetComponent(const TypeInfo& type) const;
    void GetComponents(const TypeInfo& type, std::vector<Component*>& out) const;  // appends
    // This object and then its ancestors, nearest first.
    Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    void GetComponentsInParent(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive = false) const;
    // This object and then its descendants, depth first, each object before its children.
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    void GetComponentsInChildren(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive = false) const;

    template <class T> T* GetComponent() const { return static_cast<T*>(GetComponent(T::StaticType())); }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInParent(T::StaticType(), includeInactive));
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeInactive));
    }
    template <class T> std::vector<T*> GetComponents() const { return Cast<T>([&](auto& v) { GetComponents(T::StaticType(), v); }); }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>([&](auto& v) { GetComponentsInChildren(T::StaticType(), v, includeInactive); });
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return Cast<T>([&](auto& v) { GetComponentsInParent(T::StaticType(), v, includeInactive); });
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> c);
    Component& Create(const TypeInfo& type);
    void AddRequired(const TypeInfo& type);
    void AddRequired(const TypeInfo& type, std::vector<const TypeInfo*>& chain);
    void MarkDestroyed() {
        destroyed_ = true;
        LinkTable::Release(link_);
    }
    template <class T, class F> static std::vector<T*> Cast(F fill) {
        std::vector<Component*> raw;
        fill(raw);
        std::vector<T*> out;
        out.reserve(raw.size());
        for (Component* c : raw) out.push_back(static_cast<T*>(c));
        return out;
    }

    Scene* scene_;  // the owner
    LinkId link_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool dying_ = false;  // being destroyed: takes no new components or children
    Transform* transform_ = nullptr;  // its first component, owned with the others
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Alive(const GameObject* g) { return g != nullptr && !g->IsDestroyed(); }

}  // namespace engine
