#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavGeometry.h"

namespace engine {

class Collider;
class GameObject;

// The solid colliders that a navigation mesh is built from: enabled, not triggers, on
// active objects below `root` (itself included), and static (no Rigidbody on their
// object or an ancestor, since a body moves).
void CollectStaticColliders(const GameObject& root, std::vector<Collider*>& out);

// The enabled block volumes on active objects below `root` (itself included), appended as
// blocked areas in the navigation frame (moved by subtracting `origin`).
void AppendBlockedAreas(const GameObject& root, Vec3 origin, NavGeometry& geometry);

// Appends a collider's surface as triangles, moved into the navigation frame by
// subtracting `origin` (the world position of the frame's origin). Boxes are exact;
// spheres and capsules are faceted.
void AppendColliderTriangles(const Collider& collider, Vec3 origin, NavGeometry& geometry);

}  // namespace engine
