#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, and its place in the hierarchy.
// Every object has exactly one, its first component.
class Transform final : public Component {
    ENGINE_TYPE(Transform)
public:
    // Hears when the world pose of a transform it watches may have changed: its own
    // local pose or scale, an ancestor's, or its place in the hierarchy (hierarchy true).
    // Listeners must not add or remove listeners while they are told.
    class Listener {
    public:
        virtual void OnTransformChanged(Transform& t, bool hierarchy) = 0;
        Listener* next() const { return next_; }

    protected:
        virtual ~Listener() = default;

    private:
        friend class Transform;
        Listener* next_ = nullptr;  // the transform's listeners form a list: watching allocates nothing
    };
    void AddListener(Listener& listener);
    void RemoveListener(Listener& listener);
    Listener* listeners() const { return listeners_; }  // most recently added first
    bool watched() const { return watched_ > 0; }       // a listener is on it or below it

    // Local pose, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Changed(false);
    }
    void SetLocalRotation(Quat q) {
        localRotation_ = glm::normalize(q);
        Changed(false);
    }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Changed(false);
    }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    // World pose.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    // Turns the forward axis toward a point.
    void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null when out of range
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;  // itself or a descendant of other
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    // Tells the listeners in this subtree; costs nothing where nobody listens.
    void Changed(bool hierarchy) {
        if (watched_ > 0) Notify(hierarchy);
    }
    void Notify(bool hierarchy);
    void AddWatched(int count);  // to this transform and its ancestors

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = IdentityQuat();
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Listener* listeners_ = nullptr;
    int watched_ = 0;  // transforms with listeners in this subtree, itself included
};

}  // namespace engine
