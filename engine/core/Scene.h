#pragma once
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScratchPool.h"
#include "engine/core/Template.h"

namespace engine {

class Engine;

// The loaded scene: owns every object, runs the components' calls and the timed routines.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // A new active object (under parent when given, keeping a zero local pose). Under a
    // destroyed parent the new object is destroyed at once.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& roots() const { return roots_; }
    // How many objects this scene has made so far (from files, templates and code).
    unsigned long long objectsCreated() const { return objectsCreated_; }

    // Objects from templates; null when the template is empty or the parent destroyed.
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // A copy of a live object and its children (stored and loaded again); null as above.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Removed at the end of the frame in which the delay (game time) has passed.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    void DestroyImmediate(GameObject* object);

    // Queries; all match derived classes.
    Component* FindAnyObjectByType(const TypeInfo& type, bool includeInactive = false) const;
    void FindObjectsByType(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive = false) const;
    void GetComponentsOnActiveObjects(std::vector<Component*>& out) const;
    void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const;  // active only
    GameObject* FindObjectByName(const std::string& name, bool includeInactive = false) const;
    template <class T> T* FindAnyObjectByType(bool includeInactive = false) const {
        return static_cast<T*>(FindAnyObjectByType(T::StaticType(), includeInactive));
    }
    template <class T> std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
        std::vector<Component*> raw;
        FindObjectsByType(T::StaticType(), raw, includeInactive);
        std::vector<T*> out;
        for (Component* c : raw) out.push_back(static_cast<T*>(c));
        return out;
    }

    // While a batch lives, new objects and components get no calls; when the outermost
    // batch ends, every active one is created (and enabled) in creation order.
    class ActivationBatch {
    public:
        explicit ActivationBatch(Scene& scene);
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

    private:
        Scene& scene_;
    };

    // Frame steps, called by the engine in the frame's order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void RunEndOfFrame();

    // Runs one of a component's steps; an exception that leaves it is logged with the
    // component named, and false returned.
    template <class F> bool Guard(Component& c, const char* step, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            LogException(c, step, e.what());
        } catch (...) {
            LogException(c, step, "unknown exception");
        }
        return false;
    }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // The components of one per-frame step, in call order (creation order, then sequence):
    // every one whose class may have the step. A class's default step tells on its first
    // call, and the component drops out (its entry is null until the list is compacted).
    enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
    struct PhaseList {
        std::vector<Component*> members;
        unsigned char lacks = 0;  // the Component::kLacks* bit of this step
        bool holes = false;       // some entries are null
    };
    // A coroutine, or a delayed call: a routine that would only wait and then call, kept
    // without a coroutine frame so that starting one need not allocate.
    struct RoutineSlot {
        Component* owner = nullptr;
        Routine::Handle handle;
        unsigned long long id = 0;
        bool cancelled = false;
        bool running = false;
        Callback call;
        float callAt = 0;  // game time
        bool live() const { return handle || call; }
    };
    struct DelayedCall {
        Ref<Component> owner;
        std::string operation;
        float dueTime;
    };
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        float dueTime;
    };

    static void LogException(const Component& c, const char* step, const char* what);
    void Register(Component& c);
    void Index(Component& c);
    void OnBecameActive(GameObject& root);   // root and its subtree became active in the hierarchy
    void OnBecameInactive(GameObject& root);
    void Prepare(std::span<Component*> components);
    void Activate(std::span<Component*> components);  // sorts them into creation order
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void QueueStart(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    bool Callable(const Component& c) const;
    void MergeAdded();
    // One per-frame phase: the step of every callable component of its list, in call order.
    void RunPhase(Phase phase, void (Component::*step)(), const char* name);
    void StopRoutinesOf(const Component& c);
    void ResumeRoutine(size_t index);
    RoutineId StartRoutine(Component& owner, Routine routine);
    RoutineId StartDelayedCall(Component& owner, Callback call, float delay);
    bool CanStartRoutine(const Component& owner) const;
    RoutineSlot NewSlot(Component& owner);
    void StopSlot(RoutineSlot& slot);
    void RunDelayedCall(size_t index);
    void StopRoutine(RoutineId id);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out, bool activeOnly) const;
    void RemoveRoot(Transform& t);
    bool TakesChildren(const Transform* parent, const char* what) const;
    void RunDueDestroys();
    void RemoveDestroyed();  // end of frame: the memory of all that went
    void UnloadAll();

    Engine* engine_;
    std::string name_;
    // Destroyed objects (with their components) and components taken off a live object are
    // freed at the end of the frame; links to them read as null from the moment they go.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Component*> scratch_;
    std::vector<Transform*> roots_;
    std::vector<Component*> all_;      // every live component, creation order
    // The same by class (each component under its own class), so that a query by class
    // looks only at the classes that match and not at every component.
    struct TypeBucket {
        const TypeInfo* type;
        std::vector<Component*> members;  // creation order
    };
    std::vector<TypeBucket> buckets_;
    std::unordered_map<const TypeInfo*, std::size_t> bucketOf_;
    PhaseList phases_[kPhaseCount];
    std::vector<Component*> added_;  // waiting to join the phase lists
    std::vector<Component*> starts_;
    std::vector<Component*> awaitingActivation_;
    ScratchPool<GameObject*> objectLists_;
    ScratchPool<Component*> componentLists_;
    static constexpr size_t kRoutinesReserved = 128;
    static constexpr size_t kDelayedCallsReserved = 64;
    std::vector<RoutineSlot> routines_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<PendingDestroy> destroys_;
    unsigned long long nextSequence_ = 1;
    unsigned long long objectsCreated_ = 0;
    unsigned long long nextRoutineId_ = 1;
    int batchDepth_ = 0;
    int walking_ = 0;              // phase walks under way: the lists keep their places
    bool removalPending_ = false;  // something was destroyed and waits to be freed
    bool unloading_ = false;
};

}  // namespace engine
