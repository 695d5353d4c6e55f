/*
 * Owns a scene's objects and takes their components through creation, enabling, start, frame
 * steps, routines and destruction. A new component is numbered, indexed and prepared, then
 * awakened and enabled if its object is active; inside an ActivationBatch this waits until the
 * outermost batch closes. Enabling queues a start, RunStarts makes the component callable, and the
 * phase passes walk sorted lists of such components. Destruction has two parts: callbacks and
 * marks come at once, while RemoveDestroyed releases the memory at the end of the frame, so
 * pointers in the lists stay valid in between.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TreeFactory.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    // Each list holds the flag of a component that lacks its step: MergeAdded keeps flagged
    // components out, and RunPhase drops one found flagged after a call.
    phases_[kFixedPhase].lacks = Component::kLacksFixedUpdate;
    phases_[kUpdatePhase].lacks = Component::kLacksUpdate;
    phases_[kLatePhase].lacks = Component::kLacksLateUpdate;
    // Starting a routine, a delayed call or an operation call need not grow these.
    routines_.reserve(kRoutinesReserved);
    delayedCalls_.reserve(kDelayedCallsReserved);
}

Scene::~Scene() { UnloadAll(); }

void Scene::LogException(const Component& c, const char* step, const char* what) {
    Log::Error(c.Describe() + ": exception in " + step + ": " + what);
}

// ---- objects ---------------------------------------------------------------

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    objects_.push_back(std::move(owned));
    ++objectsCreated_;
    Transform& t = object.transform();
    // The transform is numbered and indexed here and counts as awoken from the start, since
    // Prepare and Activate both skip transforms.
    t.sequence_ = nextSequence_++;
    t.awoken_ = true;
    Index(t);
    if (!TakesChildren(parent, object.name().c_str())) {
        // A stale parent: the object never joins the hierarchy.
        t.MarkDestroyed();
        object.MarkDestroyed();
        removalPending_ = true;
    } else if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        roots_.push_back(&t);
    }
    return object;
}

// A null parent means the top level and is accepted. dying_ is tested too because destruction
// callbacks run before destroyed_ is set, and a child made then would be missing from the subtree
// already collected.
bool Scene::TakesChildren(const Transform* parent, const char* what) const {
    if (!parent) return true;
    const GameObject& g = parent->gameObject();
    if (!g.destroyed_ && !g.dying_) return true;
    Log::Error(std::string(what) + ": cannot be made under " + g.name() + ", which is destroyed");
    return false;
}

void Scene::RemoveRoot(Transform& t) {
    if (unloading_) return;  // the whole list goes at once
    // From the back: what is made last tends to go first, and a whole tree goes root by root.
    auto it = std::find(roots_.rbegin(), roots_.rend(), &t);
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

GameObject* Scene::Instantiate(const Template& t, Transform* parent) {
    if (!t.valid() || !TakesChildren(parent, t.path().c_str())) return nullptr;
    return TreeFactory::Get().Instantiate(*this, *t.data(), parent, nullptr, nullptr);
}

GameObject* Scene::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    if (!t.valid() || !TakesChildren(parent, t.path().c_str())) return nullptr;
    return TreeFactory::Get().Instantiate(*this, *t.data(), parent, &position, &rotation);
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
    if (original.IsDestroyed() || !TakesChildren(parent, original.name().c_str())) return nullptr;
    return TreeFactory::Get().Clone(*this, original, parent);
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!Alive(object)) return;
    // A negative delay counts as zero. Even a zero delay only queues, so the target lives on until
    // RunDueDestroys and code later in the frame can still use it.
    destroys_.push_back(PendingDestroy{object, nullptr, Time::time() + std::max(0.0f, delay)});
}

void Scene::Destroy(Component* component, float delay) {
    if (!Alive(component)) return;
    destroys_.push_back(PendingDestroy{nullptr, component, Time::time() + std::max(0.0f, delay)});
}

void Scene::DestroyImmediate(GameObject* object) {
    if (Alive(object)) DestroyNow(*object);
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out, bool activeOnly) const {
    if (activeOnly && !object.activeSelf_) return;
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out, activeOnly);
}

// Makes two passes over lists taken beforehand: the active part of the tree is disabled first,
// then every object's components get OnDestroy and their marks. An OnDestroy therefore runs when
// the active components around it have already been disabled. Only the top object is detached from
// its parent.
void Scene::DestroyNow(GameObject& object) {
    // Dying: a callback of this destruction asked for it again.
    if (object.destroyed_ || object.dying_) return;
    const bool active = object.activeInHierarchy();
    ScratchPool<GameObject*>::Borrowed subtree(objectLists_), live(objectLists_);
    CollectSubtree(object, *subtree, false);
    if (active) CollectSubtree(object, *live, true);
    // Marked before any callback runs, so a callback that destroys one of these objects again, or
    // creates a child under it, is turned away.
    for (GameObject* g : *subtree) g->dying_ = true;
    removalPending_ = true;
    // The callbacks may add to an object's list of components: walk it by index.
    for (GameObject* g : *live)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            CallDisable(c);
            StopRoutinesOf(c);
        }
    for (GameObject* g : *subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            // A component that never awoke, or whose creation failed, gets no OnDestroy.
            if (c.awoken_ && !c.failed_ && !c.destroyed_) Guard(c, "destruction", [&] { c.OnDestroy(); });
            StopRoutinesOf(c);
            c.MarkDestroyed();
        }
        g->MarkDestroyed();
    }
    object.transform().DetachFromParent();
}

void Scene::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    if (&component == &component.transform()) {
        Log::Error(component.Describe() + ": a transform cannot be destroyed on its own");
        return;
    }
    CallDisable(component);
    if (component.awoken_ && !component.failed_) Guard(component, "destruction", [&] { component.OnDestroy(); });
    StopRoutinesOf(component);
    component.MarkDestroyed();
    removalPending_ = true;
    auto& list = component.gameObject().components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &component) {
            // Moved rather than freed: the component may be destroying itself, and the scene's
            // lists still point at it until RemoveDestroyed drops it and then clears the
            // graveyard.
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

// ---- lifecycle -------------------------------------------------------------

void Scene::Register(Component& c) {
    c.sequence_ = nextSequence_++;
    Index(c);
    added_.push_back(&c);
    if (unloading_) return;  // made by a last call while the scene goes: it never runs
    if (batchDepth_ > 0) {
        awaitingActivation_.push_back(&c);
        return;
    }
    Component* one = &c;
    // Preparation happens even on an inactive object; Awake waits until OnBecameActive brings the
    // component to Activate.
    Prepare({&one, 1});
    if (c.gameObject().activeInHierarchy()) Activate({&one, 1});
}

void Scene::Index(Component& c) {
    all_.push_back(&c);
    const TypeInfo* type = &c.GetType();
    // The number is stored only if the type is new: the first type gets bucket 0, the second
    // bucket 1. Buckets are keyed by exact class, so the queries test IsA on each bucket to take
    // in derived classes.
    auto [it, added] = bucketOf_.try_emplace(type, buckets_.size());
    if (added) buckets_.push_back(TypeBucket{type, {}});
    buckets_[it->second].members.push_back(&c);
}

Scene::ActivationBatch::ActivationBatch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }

Scene::ActivationBatch::~ActivationBatch() {
    // Batches nest and only the outermost does the work: closing at depth 2 leaves 1 and returns,
    // closing at depth 1 leaves 0 and goes on.
    if (--scene_.batchDepth_ > 0) return;
    {
        ScratchPool<Component*>::Borrowed list(scene_.componentLists_);
        // Swapped out so that a batch opened by one of the callbacks below fills another list than
        // the one being walked.
        list->swap(scene_.awaitingActivation_);
        scene_.Prepare(*list);
        scene_.Activate(*list);
    }
    // Switching on or destroying a subtree of what was made walks lists of its objects and
    // components (an object has at least its transform), and queues its components' starts:
    // room for the whole scene's.
    const std::size_t all = scene_.all_.size();
    scene_.objectLists_.Reserve(2, all);
    scene_.componentLists_.Reserve(2, all);
    // Grows at least twofold: with capacity 100 and 120 components it reserves 200, so a slowly
    // growing scene does not reallocate at each batch.
    if (scene_.starts_.capacity() < all) scene_.starts_.reserve(std::max(all, 2 * scene_.starts_.capacity()));
}

// The list may also hold components made earlier and activated during the batch.
void Scene::Prepare(std::span<Component*> list) {
    for (Component* c : list) {
        // A component both registered and activated within one batch is listed twice; prepared_
        // keeps the second entry from running its creation again.
        if (c->prepared_ || c->destroyed_ || &c->transform() == c) continue;
        c->prepared_ = true;
        if (!Guard(*c, "creation", [&] { c->Prepare(); })) c->failed_ = true;
    }
}

void Scene::Activate(std::span<Component*> list) {
    // Sequences are unique, so this order is total and any sort gives it.
    std::sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        int oa = a->CreationOrder(), ob = b->CreationOrder();
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    });
    // Awake and OnEnable run back to back for each component, so a later Awake sees earlier
    // components already enabled. The state is tested at each turn because an earlier callback may
    // have destroyed or switched off what follows.
    for (Component* c : list) {
        if (c->destroyed_ || c->failed_ || !c->gameObject().activeInHierarchy()) continue;
        if (&c->transform() == c) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            if (!Guard(*c, "creation", [&] { c->Awake(); })) {
                // Its links may be missing: a component whose creation failed gets no further calls.
                c->failed_ = true;
                continue;
            }
            // Awake itself may have destroyed the component or switched its object off. awoken_
            // stays set, so the next activation goes straight to OnEnable.
            if (c->destroyed_ || !c->gameObject().activeInHierarchy()) continue;
        }
        if (c->enabled_ && !c->enableCalled_) CallEnable(*c);
    }
}

void Scene::OnBecameActive(GameObject& root) {
    if (unloading_) return;
    ScratchPool<GameObject*>::Borrowed subtree(objectLists_);
    CollectSubtree(root, *subtree, true);
    ScratchPool<Component*>::Borrowed list(componentLists_);
    std::vector<Component*>& into = batchDepth_ > 0 ? awaitingActivation_ : *list;
    for (GameObject* g : *subtree)
        for (auto& c : g->components_) into.push_back(c.get());
    if (batchDepth_ == 0) Activate(*list);
}

void Scene::OnBecameInactive(GameObject& root) {
    ScratchPool<GameObject*>::Borrowed subtree(objectLists_);
    CollectSubtree(root, *subtree, false);
    for (GameObject* g : *subtree) {
        // Objects below an inactive child were not active before either.
        bool wasActive = true;
        // Looks at the flags from the object up to, but not including, root. With root above A
        // (switched off) above B, both A and B are skipped.
        for (Transform* t = &g->transform(); t && t != &root.transform(); t = t->parent())
            if (!t->gameObject().activeSelf_) wasActive = false;
        if (!wasActive) continue;
        // OnDisable may add to the list: walk it by index. It may also activate the object
        // again, which then stays active with the components not yet disabled.
        for (size_t i = 0; i < g->components_.size() && !g->activeInHierarchy(); ++i) {
            Component& c = *g->components_[i];
            CallDisable(c);
            StopRoutinesOf(c);
        }
    }
}

void Scene::CallEnable(Component& c) {
    // Set before the call so that OnEnable may disable its own component: CallDisable then finds
    // the flag set and clears it, and the test below queues no start.
    c.enableCalled_ = true;
    Guard(c, "enable", [&] { c.OnEnable(); });
    // startQueued_ keeps a component switched off and on again before its start from being queued
    // twice.
    if (!c.started_ && !c.startQueued_ && c.enableCalled_) QueueStart(c);
}

void Scene::CallDisable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Guard(c, "disable", [&] { c.OnDisable(); });
}

void Scene::QueueStart(Component& c) {
    c.startQueued_ = true;
    starts_.push_back(&c);
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    if (!c.awoken_ || c.failed_ || !c.gameObject().activeInHierarchy()) return;
    if (enabled)
        CallEnable(c);
    else
        CallDisable(c);
}

bool Scene::Callable(const Component& c) const { return c.started_ && c.isActiveAndEnabled(); }

void Scene::MergeAdded() {
    if (walking_ > 0) return;  // a walk inside a walk: the outer one keeps its places
    for (PhaseList& list : phases_)
        if (list.holes) {
            std::erase(list.members, nullptr);
            list.holes = false;
        }
    if (added_.empty()) return;
    auto before = [](const Component* a, const Component* b) {
        int oa = a->CreationOrder(), ob = b->CreationOrder();
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    };
    for (Component* c : added_) {
        // A transform has no per-frame steps.
        if (c->destroyed_ || &c->transform() == c) continue;
        for (PhaseList& list : phases_) {
            if (c->lacksSteps_ & list.lacks) continue;
            // Mostly at the end: what is made later runs later.
            auto pos = list.members.empty() || before(list.members.back(), c)
                           ? list.members.end()
                           : std::upper_bound(list.members.begin(), list.members.end(), c, before);
            // With orders 0, 0, 5 in the list, a new component of order 0 goes after both zeros,
            // because its sequence is higher, and ahead of the 5.
            list.members.insert(pos, c);
        }
    }
    added_.clear();
}

// ---- frame steps -----------------------------------------------------------

void Scene::RunStarts() {
    // Starts queued by a Start() land in the other list and wait for the next RunStarts, so this
    // loop walks a list that does not grow.
    scratch_.swap(starts_);
    for (Component* c : scratch_) {
        c->startQueued_ = false;
        // A component disabled since it was queued is passed over with startQueued_ already
        // cleared, so enabling it again queues it afresh.
        if (c->started_ || !c->isActiveAndEnabled() || !c->enableCalled_) continue;
        c->started_ = true;
        Guard(*c, "start", [&] { c->Start(); });
    }
    scratch_.clear();
}

void Scene::RunPhase(Phase phase, void (Component::*step)(), const char* name) {
    MergeAdded();
    PhaseList& list = phases_[phase];
    // Components added meanwhile join the next phase: the list keeps its places.
    ++walking_;
    for (size_t i = 0; i < list.members.size(); ++i) {
        Component* c = list.members[i];
        if (!c || !Callable(*c)) continue;
        Guard(*c, name, [&] { (c->*step)(); });
        // Read again after the call because the flag can change during it. The entry is nulled,
        // not erased, so the places of an outer walk over the same list still hold; MergeAdded
        // removes it once no walk is under way.
        if (c->lacksSteps_ & list.lacks) {
            list.members[i] = nullptr;
            list.holes = true;
        }
    }
    --walking_;
}

void Scene::RunFixedUpdate() { RunPhase(kFixedPhase, &Component::FixedUpdate, "physics step"); }
void Scene::RunUpdate() { RunPhase(kUpdatePhase, &Component::Update, "per-frame step"); }
void Scene::RunLateUpdate() { RunPhase(kLatePhase, &Component::LateUpdate, "late step"); }

// ---- routines --------------------------------------------------------------

Scene::RoutineSlot Scene::NewSlot(Component& owner) {
    RoutineSlot slot;
    slot.owner = &owner;
    slot.id = nextRoutineId_++;
    return slot;
}

bool Scene::CanStartRoutine(const Component& owner) const {
    if (!owner.destroyed_ && owner.gameObject().activeInHierarchy()) return true;
    Log::Error(owner.Describe() + ": a routine cannot start while its object is inactive");
    return false;
}

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    if (!CanStartRoutine(owner)) return {};
    // Ownership passes from the Routine to the slot, so from here on the scene must destroy the
    // handle. If the start was refused above, the Routine's own destructor frees the coroutine.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    routines_.push_back(NewSlot(owner));
    routines_.back().handle = h;
    RoutineId id{routines_.back().id};
    // The coroutine was created suspended, so this runs its body up to the first wait before
    // StartRoutine returns. The id is copied beforehand because the body may make the list grow.
    ResumeRoutine(routines_.size() - 1);
    return id;
}

void Scene::ResumeRoutine(size_t index) {
    // While this is set, StopSlot only marks the slot cancelled, since a coroutine must not be
    // destroyed while it executes. The handle is destroyed below once resume has returned.
    routines_[index].running = true;
    Routine::Handle h = routines_[index].handle;
    h.resume();
    RoutineSlot& slot = routines_[index];  // the body may have started routines
    slot.running = false;
    if (h.done()) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                LogException(*slot.owner, "routine", e.what());
            } catch (...) {
                LogException(*slot.owner, "routine", "unknown exception");
            }
        }
        slot.cancelled = true;
    }
    if (slot.cancelled) {
        h.destroy();
        slot.handle = {};
    }
}

RoutineId Scene::StartDelayedCall(Component& owner, Callback call, float delay) {
    if (!CanStartRoutine(owner)) return {};
    if (!call) return {};
    // As a routine that waits: due at the same time, run in the same place of the pass.
    routines_.push_back(NewSlot(owner));
    routines_.back().call = std::move(call);
    // Unlike a coroutine, the call does not begin here: even with delay 0 it waits for a
    // RunRoutines pass.
    routines_.back().callAt = Time::time() + delay;
    return RoutineId{routines_.back().id};
}

void Scene::StopSlot(RoutineSlot& slot) {
    slot.call = nullptr;  // a running call was taken out of its slot first
    if (!slot.handle) return;
    slot.cancelled = true;
    if (!slot.running) {
        slot.handle.destroy();
        slot.handle = {};
    }
}

void Scene::StopRoutine(RoutineId id) {
    for (RoutineSlot& slot : routines_)
        if (slot.id == id.value && slot.live()) StopSlot(slot);
}

void Scene::StopRoutinesOf(const Component& c) {
    for (RoutineSlot& slot : routines_)
        if (slot.owner == &c && slot.live()) StopSlot(slot);
}

void Scene::RunDelayedCall(size_t index) {
    // Out of its slot first (the move leaves the slot empty): the call may start routines
    // (the list grows) or stop its owner's.
    Callback call = std::move(routines_[index].call);
    Component& owner = *routines_[index].owner;
    try {
        call();
    } catch (const std::exception& e) {
        LogException(owner, "routine", e.what());
    } catch (...) {
        LogException(owner, "routine", "unknown exception");
    }
}

void Scene::RunRoutines() {
    const float now = Time::time();
    const int frame = Time::frameCount();
    // Fixed at the start: slots added during the pass lie past n and get their turn in a later
    // one. Stopped slots stay in place until the end of the frame, so the indexes hold.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].call) {
            if (now >= routines_[i].callAt) RunDelayedCall(i);
            continue;
        }
        if (!routines_[i].handle) continue;
        const auto& p = routines_[i].handle.promise();
        // A wait of 1 frame begun in frame 10 has resumeFrame 11 and is ready from frame 11 on. A
        // routine with no recorded wait is ready at once.
        bool ready = p.wait == Routine::Wait::Seconds ? now >= p.resumeAt
                     : p.wait == Routine::Wait::Frames ? frame >= p.resumeFrame
                                                       : true;
        if (ready) ResumeRoutine(i);
    }
    const size_t calls = delayedCalls_.size();
    for (size_t i = 0; i < calls; ++i) {
        DelayedCall& call = delayedCalls_[i];
        if (!call.owner) continue;  // its owner was destroyed
        if (now < call.dueTime) continue;
        Component* owner = call.owner;
        // The name is moved out and the entry emptied before the operation runs, so the call is
        // spent even if it throws. The entry is not read afterwards, as the operation may add
        // delayed calls and move the list.
        std::string operation = std::move(call.operation);
        call.owner = nullptr;
        if (const OperationDecl* op = owner->GetType().FindOperation(operation))
            Guard(*owner, "delayed call", [&] { op->call(*owner); });
    }
}

// ---- end of frame ----------------------------------------------------------

void Scene::RunEndOfFrame() {
    // Due destroys come first: they set removalPending_, so their targets are freed within this
    // same call. The two erases at the end also run when nothing was destroyed, to drop finished
    // routines and spent calls.
    if (!destroys_.empty()) RunDueDestroys();
    if (removalPending_) RemoveDestroyed();
    std::erase_if(routines_, [](const RoutineSlot& s) { return !s.live(); });
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return !c.owner; });
}

void Scene::RunDueDestroys() {
    const float now = Time::time();
    // Destroying may queue further destroys; take the due ones first. A target that went
    // some other way reads as null here.
    bool due = false;
    for (size_t i = 0; i < destroys_.size(); ++i) {
        // A copy, because DestroyNow may queue more and reallocate the list. The size is read each
        // round, so an entry queued on the way with no delay is handled by this same loop.
        PendingDestroy d = destroys_[i];
        // With now at 10, an entry due at 12 waits, unless its target is already gone; then it
        // falls through and is erased.
        if (d.dueTime > now && (d.object || d.component)) continue;
        due = true;
        destroys_[i].object = nullptr;
        destroys_[i].component = nullptr;
        if (GameObject* o = d.object) DestroyNow(*o);
        if (Component* c = d.component) DestroyNow(*c);
    }
    if (due) std::erase_if(destroys_, [](const PendingDestroy& d) { return !d.object && !d.component; });
}

void Scene::RemoveDestroyed() {
    // Nothing may point at what is freed here: the lists drop it first.
    auto gone = [](const Component* c) { return c->destroyed_; };
    std::erase_if(all_, gone);
    for (TypeBucket& bucket : buckets_) std::erase_if(bucket.members, gone);
    for (PhaseList& list : phases_) {
        std::erase_if(list.members, [](const Component* c) { return !c || c->destroyed_; });
        list.holes = false;
    }
    std::erase_if(added_, gone);
    std::erase_if(starts_, gone);
    std::erase_if(routines_, [](const RoutineSlot& s) { return !s.live(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    componentGraveyard_.clear();
    removalPending_ = false;
}

void Scene::UnloadAll() {
    if (unloading_) return;
    unloading_ = true;
    // A copy, because destruction callbacks may create new roots and so change roots_ under the
    // loop.
    std::vector<Transform*> roots = roots_;
    for (Transform* t : roots)
        if (!t->gameObject().destroyed_) DestroyNow(t->gameObject());
    // Slots hold plain handles that free nothing by themselves, so clearing the list alone would
    // leak the coroutines still waiting.
    for (RoutineSlot& slot : routines_)
        if (slot.handle) slot.handle.destroy();
    routines_.clear();
    delayedCalls_.clear();
    destroys_.clear();
    roots_.clear();
    all_.clear();
    buckets_.clear();
    bucketOf_.clear();
    for (PhaseList& list : phases_) list.members.clear();
    added_.clear();
    starts_.clear();
    awaitingActivation_.clear();
}

// ---- queries ---------------------------------------------------------------

Component* Scene::FindAnyObjectByType(const TypeInfo& type, bool includeInactive) const {
    // The first in creation order among the first of each matching class.
    Component* first = nullptr;
    for (const TypeBucket& bucket : buckets_) {
        if (!bucket.type->IsA(type)) continue;
        for (Component* c : bucket.members)
            if (!c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy())) {
                // A bucket is in creation order, so its first match has its lowest sequence and
                // the inner loop can stop. If one class offers sequence 7 and another 4, the 4
                // wins.
                if (!first || c->sequence_ < first->sequence_) first = c;
                break;
            }
    }
    return first;
}

void Scene::FindObjectsByType(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive) const {
    // The caller's vector may already hold entries; only those from start on are sorted.
    const std::size_t start = out.size();
    int classes = 0;
    for (const TypeBucket& bucket : buckets_) {
        if (!bucket.type->IsA(type)) continue;
        ++classes;
        for (Component* c : bucket.members)
            if (!c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy())) out.push_back(c);
    }
    // Several classes: back into creation order (sequences are unique, so any sort is stable).
    if (classes > 1)
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                  [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
}

void Scene::GetComponentsOnActiveObjects(std::vector<Component*>& out) const {
    for (Component* c : all_)
        if (!c->destroyed_ && c->gameObject().activeInHierarchy()) out.push_back(c);
}

void Scene::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
}

GameObject* Scene::FindObjectByName(const std::string& name, bool includeInactive) const {
    // Objects are tried in creation order, so among several with the same name the oldest that
    // fits is returned.
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
}

}  // namespace engine
