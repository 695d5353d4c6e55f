#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class CollisionDispatcher;
class GameObject;
struct ColliderRecord;

// Works out, after each physics step, which collider pairs began or ended touching,
// and calls the trigger and collision hooks of both sides. Pairs are kept by collider
// creation order, so calls come in a stable order: all exits, then all enters.
class ContactTracker {
public:
    ContactTracker();

    // Reads the contacts of the step: Bullet's manifolds and the trigger overlaps.
    void Gather(CollisionDispatcher& dispatcher);
    // Calls the hooks for what Gather found; a collider that leaves the world meanwhile
    // gets no further calls.
    void Deliver();
    // A collider left the world: its pairs end without exit calls.
    void Forget(const ColliderRecord& c);
    void Clear();

    size_t pairCount() const { return current_.size(); }

private:
    struct Pair {
        ColliderRecord* a = nullptr;  // the earlier created of the two; null once it leaves
        ColliderRecord* b = nullptr;
        bool trigger = false;
        int count = 0;
        std::array<ContactPoint, Collision::kMaxContacts> points{};  // as a sees them
        Vec3 velocityA{0, 0, 0};
        Vec3 velocityB{0, 0, 0};
    };

    static bool Less(const Pair& x, const Pair& y);
    static bool Same(const Pair& x, const Pair& y);
    static Vec3 VelocityOf(const ColliderRecord& c);
    static unsigned long long Order(const ColliderRecord& c);
    Pair& PairOf(ColliderRecord& c0, ColliderRecord& c1, bool trigger, bool& swapped);
    void AddPoint(ColliderRecord& c0, ColliderRecord& c1, Vec3 point, Vec3 normalOn0, float separation);
    void SortAndMerge();
    void Diff();
    void Send(Pair& p, bool enter);
    void SendTrigger(Pair& p, bool toA, bool enter);
    void SendCollision(Pair& p, bool toA, bool enter);
    template <class F>
    void ToObjects(Pair& p, bool toA, const char* step, F call);
    template <class F>
    static void ToComponents(GameObject& object, const char* step, F call);

    std::vector<Pair> current_;  // touching after the last step, sorted
    std::vector<Pair> next_;
    std::vector<Pair> exits_;
    std::vector<Pair> enters_;
};

}  // namespace engine
