#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/LinkTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// A behaviour attached to a scene object. The engine calls the virtual steps below;
// the frame order is in Engine.cpp.
class Component : public Object {
    ENGINE_TYPE(Component)
public:
    Component() : link_(LinkTable::Acquire()) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override { LinkTable::Release(link_); }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;  // the object's name

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its creation did not fail.
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // What links to this component hold (see Ref).
    LinkId linkId() const { return link_; }
    // An exception left its creation step: it gets no further calls.
    bool creationFailed() const { return failed_; }

    // Timed routines owned by this component: they end when its object is deactivated
    // or it is destroyed, and go on while it is only disabled.
    RoutineId StartRoutine(Routine routine);
    // A routine that only waits `delay` seconds of game time and then makes `call`,
    // stopped the same way; it allocates nothing when the call's captures fit a Callback.
    RoutineId StartDelayedCall(Callback call, float delay);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls this component's operation `name` (declared with t.Operation) after
    // `delay` seconds of game time. Cancelled when the component is destroyed.
    void Invoke(const std::string& operation, float delay);

    // "Lever (TrainStarter)": how messages name a component.
    std::string Describe() const;

protected:
    // Creation order: lower runs first when several components are created together.
    virtual int CreationOrder() const { return 0; }

    // Once, when the component is made and a file's fields are set (at the end of the load
    // or instantiation that made it), before its first Awake and whether or not its object is
    // active. Work done here is work that its first activation need not do in a frame; it
    // may not rely on other components having been prepared or woken. An exception counts
    // as a failed creation.
    virtual void Prepare() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame steps. These defaults tell the scene that the class has no such step,
    // so it drops the component from that step's list after the first call (an override
    // need not call them).
    virtual void Update() { lacksSteps_ |= kLacksUpdate; }
    virtual void FixedUpdate() { lacksSteps_ |= kLacksFixedUpdate; }
    virtual void LateUpdate() { lacksSteps_ |= kLacksLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Contacts, delivered by the physics after each physics step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class GameObject;
    friend class Scene;

    // Destroyed from now on: links to it read as null; its memory goes at the end of the frame.
    void MarkDestroyed() {
        destroyed_ = true;
        LinkTable::Release(link_);
    }

    static constexpr unsigned char kLacksUpdate = 1, kLacksFixedUpdate = 2, kLacksLateUpdate = 4;

    GameObject* gameObject_ = nullptr;  // the owner, which outlives it
    LinkId link_;
    unsigned long long sequence_ = 0;  // creation order among all components of the scene
    bool enabled_ = true;
    bool prepared_ = false;
    bool awoken_ = false;
    bool failed_ = false;      // an exception left its creation step
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    unsigned char lacksSteps_ = 0;  // kLacks* bits: per-frame steps the class does not override
};

// Null, or destroyed: either way there is nothing to use.
inline bool Alive(const Component* c) { return c != nullptr && !c->IsDestroyed(); }

}  // namespace engine
