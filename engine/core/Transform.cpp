/*
 * Computes world poses from local ones on demand and keeps the parent, child and listener links of
 * the hierarchy. Only the local position, rotation and scale are stored: world getters walk up to
 * the root, and world setters convert back to local through the parent. Pose setters end in
 * Changed, which reaches the listeners of the subtree through Notify, steered by the watched_
 * counts. Those counts must follow each change of links, so SetParent and DetachFromParent move
 * them from one chain of ancestors to the other.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

ENGINE_DEFINE_TYPE(Transform, Component) {}

namespace {
// World position, rotation and scale, composed from the root down (no shear).
void WorldPose(const Transform& t, Vec3& p, Quat& r, Vec3& s) {
    if (const Transform* parent = t.parent()) {
        Vec3 pp, ps;
        Quat pr;
        WorldPose(*parent, pp, pr, ps);
        // The offset is scaled, then rotated, then moved: a parent at x 10 with scale 2 and no
        // rotation puts a child of local x 1 at 10 + 2 * 1 = 12.
        p = pp + pr * (ps * t.localPosition());
        r = pr * t.localRotation();
        s = ps * t.localScale();
    } else {
        p = t.localPosition();
        r = t.localRotation();
        s = t.localScale();
    }
}
// An axis of scale 0 has no inverse; it gives 0 instead of an infinity or NaN.
Vec3 SafeDivide(Vec3 v, Vec3 s) {
    auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Quat Transform::rotation() const {
    Quat r = localRotation_;
    // Parents multiply from the left, so the product ends as root * ... * parent * local.
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed(false);
}

void Transform::SetRotation(Quat q) {
    q = glm::normalize(q);
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    Changed(false);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p, s;
    Quat r;
    WorldPose(*this, p, r, s);
    return p + r * (s * local);
}

// Undoes TransformPoint in reverse order: move, rotation, scale. With position x 10, scale 2 and
// no rotation, world x 12 gives (12 - 10) / 2 = 1.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p, s;
    Quat r;
    WorldPose(*this, p, r, s);
    return SafeDivide(glm::inverse(r) * (world - p), s);
}

void Transform::Translate(Vec3 delta, Space space) {
    // Only the rotation is applied, so delta stays in world units whatever the scale.
    if (space == Space::Self) delta = rotation() * delta;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    Quat q = FromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    Quat q = AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    Vec3 dir = worldPoint - position();
    // A point this close gives no usable direction; the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list = parent_ ? parent_->children_ : scene().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = parent_ ? parent_->children_ : scene().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts after the removal: in A, B, C, moving A to 1 gives B, A, C, and 99 is
    // clamped to the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::AddListener(Listener& listener) {
    listener.next_ = listeners_;
    // watched_ counts transforms, not listeners, so only the first listener here adds to it.
    if (!listeners_) AddWatched(1);
    listeners_ = &listener;
}

void Transform::RemoveListener(Listener& listener) {
    for (Listener** at = &listeners_; *at; at = &(*at)->next_)
        if (*at == &listener) {
            *at = listener.next_;
            listener.next_ = nullptr;
            if (!listeners_) AddWatched(-1);
            return;
        }
}

void Transform::AddWatched(int count) {
    for (Transform* t = this; t; t = t->parent_) t->watched_ += count;
}

void Transform::Notify(bool hierarchy) {
    for (Listener* l = listeners_; l; l = l->next_) l->OnTransformChanged(*this, hierarchy);
    // Listeners on this transform account for one of the count; more means some lie further down.
    // With listeners here and a count of 1, no child is visited.
    if (watched_ > (listeners_ ? 1 : 0))
        for (Transform* child : children_)
            if (child->watched_ > 0) child->Notify(hierarchy);
}

void Transform::DetachFromParent() {
    // Needs parent_ still set: the old ancestors lose the count of this whole subtree.
    if (parent_ && watched_ > 0) parent_->AddWatched(-watched_);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else {
        scene().RemoveRoot(*this);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    GameObject& object = gameObject();
    if (object.destroyed_ || object.dying_) return;  // it has left the hierarchy for good
    if (newParent && (newParent->gameObject().destroyed_ || newParent->gameObject().dying_)) {
        Log::Error(object.name() + ": cannot be put under " + newParent->gameObject().name() + ", which is destroyed");
        return;
    }
    // Activity and world pose depend on the ancestors, so both are read before the links change.
    const bool wasActive = object.activeInHierarchy();
    Vec3 worldPos, worldScale;
    Quat worldRot;
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    DetachFromParent();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        if (watched_ > 0) newParent->AddWatched(watched_);
    } else {
        scene().roots_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Written directly, since Changed(true) follows. World scale 4 under a parent of scale 2
        // becomes 4 / 2 = 2.
        localScale_ = newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale;
    }
    Changed(true);
    const bool isActive = object.activeInHierarchy();
    if (wasActive != isActive) {
        if (isActive)
            scene().OnBecameActive(object);
        else
            scene().OnBecameInactive(object);
    }
}

}  // namespace engine
