#pragma once
#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a collision enter or exit call is told about the other side.
struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its body, if any
    Transform* transform = nullptr;    // of its body's object when it has one, else of its own
    // Velocity of the other side minus this side's, taken before the step that began
    // (or ended) the contact, so an impact keeps its speed.
    Vec3 relativeVelocity{0, 0, 0};
    int contactCount = 0;  // 0 on exit
    std::array<ContactPoint, kMaxContacts> contacts{};

    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
    std::span<const ContactPoint> Contacts() const {
        return {contacts.data(), static_cast<size_t>(contactCount)};
    }
};

}  // namespace engine
