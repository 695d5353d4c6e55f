/*
 * Keeps one Detour mesh that the surfaces fill with tiles, and a Detour crowd that walks the
 * agents on it. Components hold handles into two arrays of records. Prepare follows a shift of the
 * world's origin and then builds pending surfaces, so it runs before path queries and at each
 * step. OnNavigate then places agents, passes on their settings, advances the crowd and writes the
 * transforms back. Mesh, crowd and stored destinations use the navigation frame, which is world
 * position minus origin_; points are converted on the way in and out.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/ColliderGeometry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OriginShift.h"
#include "engine/navigation/TileBuilder.h"
#include "engine/navigation/TileLayout.h"

namespace engine {

namespace {
// Poly references are 32 bits: 10 for the tile slot, 12 for the polygon, 10 of salt.
constexpr int kTileBits = 10;
// Detour refuses a mesh that leaves fewer than 10 bits of salt in a 32-bit reference, so a bit
// added here must be taken from kTileBits.
constexpr int kPolyBits = 12;
// A search that uses up these nodes ends with the best partial path it has.
constexpr int kQueryNodes = 4096;
// Sizes the stack buffers in CalculatePath. A longer path is cut off at its far end and reported
// as partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxLayersPerCell = 32;
constexpr float kMoveTolerance = 1e-3f;  // (m) closer than this counts as not moved
constexpr float kArrival = 0.01f;        // (m) an agent this close to its end has arrived
constexpr float kTurnSpeed = 0.1f;       // (m/s) slower agents keep their heading

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

// Deleters for the three owning pointers: Detour's objects must go back through Detour's own free
// functions, not delete.
void FreeMesh(dtNavMesh* p) { dtFreeNavMesh(p); }
void FreeQuery(dtNavMeshQuery* p) { dtFreeNavMeshQuery(p); }
void FreeCrowd(dtCrowd* p) { dtFreeCrowd(p); }

// Falls back as a whole: one bad value means all the defaults, never a mix. The check is repeated
// here because the fields are public and can change after loading.
NavMeshBuildSettings FindSettings(Scene& scene) {
    std::vector<NavMeshSettings*> all = scene.FindObjectsByType<NavMeshSettings>(true);
    if (all.empty()) return {};
    if (all.size() > 1)
        Log::Warning("the scene holds " + std::to_string(all.size()) + " NavMeshSettings; the navigation mesh uses " +
                     all[0]->Describe());
    const NavMeshBuildSettings s = all[0]->ToBuildSettings();
    if (auto problem = s.Check()) {
        Log::Error(all[0]->Describe() + ": " + problem->message + "; the navigation mesh uses the defaults");
        return {};
    }
    return s;
}

// True while a requested path has not been found yet, from the request through the queue to the
// search itself.
bool Waiting(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING || ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Along the corners the crowd steers by, then straight on to the end of the corridor.
float DistanceAlongCorners(const dtCrowdAgent& ag) {
    // An agent at (0, 0, 0) with corners at (3, 0, 0) and (3, 0, 4) has 3 + 4 = 7 m to go. If the
    // last corner is not the end and the target lies 5 m beyond it, the answer is 12.
    Vec3 from = ToVec3(ag.npos);
    float d = 0;
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vec3 corner = ToVec3(&ag.cornerVerts[3 * i]);
        d += glm::length(corner - from);
        from = corner;
    }
    // The count is tested first, as there is no last corner to read when it is 0.
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        d += glm::length(ToVec3(ag.corridor.getTarget()) - from);
    return d;
}

// The rotation turned from `from` toward `to` by at most maxDegrees.
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product just above 1, where acos would give NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float angle = glm::degrees(2 * std::acos(cosHalf));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // Turning 90 degrees at no more than 6 per call goes 6 / 90 of the way. The test above keeps a
    // tiny angle out of this division.
    return glm::slerp(from, to, maxDegrees / angle);
}
}  // namespace

// One slot per surface. Emptied slots are reused, and the generation tells an old handle from the
// new owner's. FollowOrigin compares anchor and rotation with the present transform to see whether
// the tiles still fit.
struct NavMeshWorld::SurfaceRecord {
    NavMeshSurface* surface = nullptr;  // null: a free slot
    unsigned generation = 0;
    bool built = false;
    std::vector<dtTileRef> tiles;
    Vec3 anchor{0, 0, 0};        // the root's position in the navigation frame when built
    Quat rotation = IdentityQuat();  // the root's world rotation when built
};

// One slot per agent. An active record with crowdIndex -1 is waiting for mesh under it, and
// PlaceAgents tries it at each step. Disabling clears active and crowdIndex but leaves the path
// fields for the next enabling.
struct NavMeshWorld::AgentRecord {
    NavMeshAgent* agent = nullptr;  // null: a free slot
    unsigned generation = 0;
    bool active = false;     // enabled on an active object
    int crowdIndex = -1;     // -1: not on the mesh
    bool hasPath = false;
    Vec3 destination{0, 0, 0};  // on the mesh, navigation frame
    unsigned destinationRef = 0;
    bool halted = false;     // its top speed held at 0: stopped, or arrived
};

// The mesh, query and crowd start out null and are made together when the first surface is built.
NavMeshWorld::NavMeshWorld(Engine& engine)
    : engine_(engine), mesh_(nullptr, FreeMesh), query_(nullptr, FreeQuery), crowd_(nullptr, FreeCrowd) {}

// Defined here because the record types are complete only in this file.
NavMeshWorld::~NavMeshWorld() = default;

// ---- records ---------------------------------------------------------------

NavMeshWorld::SurfaceRecord* NavMeshWorld::FindSurface(NavHandle h) {
    // Answers null for the default handle (slot -1), for an emptied slot and for a slot that has a
    // new owner. The pointer is good only until the array grows, so handles are what components
    // keep.
    if (h.slot < 0 || h.slot >= static_cast<int>(surfaces_.size())) return nullptr;
    SurfaceRecord& s = surfaces_[static_cast<size_t>(h.slot)];
    return s.surface && s.generation == h.generation ? &s : nullptr;
}

const NavMeshWorld::SurfaceRecord* NavMeshWorld::FindSurface(NavHandle h) const {
    // Casts const away only to share the lookup, which changes nothing.
    return const_cast<NavMeshWorld*>(this)->FindSurface(h);
}

NavMeshWorld::AgentRecord* NavMeshWorld::FindAgent(NavHandle h) {
    if (h.slot < 0 || h.slot >= static_cast<int>(agents_.size())) return nullptr;
    AgentRecord& a = agents_[static_cast<size_t>(h.slot)];
    return a.agent && a.generation == h.generation ? &a : nullptr;
}

const NavMeshWorld::AgentRecord* NavMeshWorld::FindAgent(NavHandle h) const {
    return const_cast<NavMeshWorld*>(this)->FindAgent(h);
}

// Null for an agent off the mesh, so callers must test it.
const dtCrowdAgent* NavMeshWorld::CrowdAgent(const AgentRecord& a) const {
    return a.crowdIndex >= 0 && crowd_ ? crowd_->getAgent(a.crowdIndex) : nullptr;
}

// ---- the mesh --------------------------------------------------------------

bool NavMeshWorld::EnsureMesh() {
    // The settings are read once, here; later changes to the component have no effect until Clear
    // drops the mesh.
    if (mesh_) return true;
    settings_ = FindSettings(engine_.scene());
    // The origin stays at zero, so tile (0, 0) starts at the navigation frame's origin: with 32 m
    // tiles, x = 40 lies in tile 1.
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = settings_.tileWorld();
    params.maxTiles = 1 << kTileBits;
    params.maxPolys = 1 << kPolyBits;
    // Built in locals and moved into the members only when all three are ready, so a failure
    // leaves the members null and a later Build tries again. The query and crowd point at the mesh
    // itself, which does not move when its owner does.
    decltype(mesh_) mesh(dtAllocNavMesh(), FreeMesh);
    decltype(query_) query(dtAllocNavMeshQuery(), FreeQuery);
    decltype(crowd_) crowd(dtAllocCrowd(), FreeCrowd);
    if (!mesh || dtStatusFailed(mesh->init(&params)) || !query ||
        dtStatusFailed(query->init(mesh.get(), kQueryNodes)) || !crowd ||
        !crowd->init(settings_.maxAgents, settings_.agentRadius, mesh.get())) {
        Log::Error("the navigation mesh could not be made (out of memory)");
        return false;
    }
    // Avoidance samples few velocities: enough for walkers, cheap for a crowd of hundreds.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    // Set 0 is the one TryPlace gives to its agents.
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    crowd_ = std::move(crowd);
    origin_ = Vec3(0);
    return true;
}

int NavMeshWorld::tileCount() const {
    int n = 0;
    for (const SurfaceRecord& s : surfaces_) n += static_cast<int>(s.tiles.size());
    return n;
}

// The order matters: following the origin may unbuild surfaces, and the build after it needs the
// updated origin_.
void NavMeshWorld::Prepare() {
    FollowOrigin();
    BuildPending();
}

// Tells a shift of the whole world from a surface that moved by itself. With anchors at x = 0 and
// 100 and origin_ 0, surfaces now at -1000 and -900 both differ by -1000. Taken as the shared
// shift, that goes into origin_ and the tiles stay. A surface with some movement left over is
// unbuilt. Only the surface's own transform is compared, not those of colliders below it.
void NavMeshWorld::FollowOrigin() {
    deltas_.clear();
    for (SurfaceRecord& s : surfaces_) {
        if (!s.surface || !s.built) continue;
        const Transform& t = s.surface->transform();
        deltas_.push_back(t.position() - (s.anchor + origin_));
    }
    if (deltas_.empty()) return;
    const Vec3 shift = SharedShift(deltas_, kMoveTolerance);
    origin_ += shift;
    // Both loops must skip the same records, since deltas_ holds entries only for built surfaces,
    // in slot order.
    size_t i = 0;
    for (SurfaceRecord& s : surfaces_) {
        if (!s.surface || !s.built) continue;
        const Vec3 own = deltas_[i++] - shift;
        const Quat r = s.surface->transform().rotation();
        // The dot product is the cosine of half the angle, so this means a turn of more than about
        // 0.16 degrees, whichever sign the quaternions have.
        const bool turned = std::abs(glm::dot(r, s.rotation)) < 1 - 1e-6f;
        if (glm::length(own) > kMoveTolerance || turned) Unbuild(s);  // built again below, where it now is
    }
}

void NavMeshWorld::BuildPending() {
    // A surface whose mesh could not be made stays unbuilt and is tried again at the next Prepare.
    for (SurfaceRecord& s : surfaces_)
        if (s.surface && !s.built) Build(s);
}

int NavMeshWorld::FreeLayer(int tileX, int tileZ) const {
    const dtMeshTile* tiles[kMaxLayersPerCell];
    const int n = mesh_->getTilesAt(tileX, tileZ, tiles, kMaxLayersPerCell);
    // Detour holds one tile per grid cell and layer, so surfaces that overlap need different
    // layers. With 0 and 2 taken this gives 1. The loop ends because n tiles cannot fill layers 0
    // to n.
    for (int layer = 0;; ++layer) {
        bool used = false;
        for (int i = 0; i < n; ++i) used = used || tiles[i]->header->layer == layer;
        if (!used) return layer;
    }
}

void NavMeshWorld::Build(SurfaceRecord& s) {
    // Must come before origin_ is read, since making the mesh sets origin_ to zero.
    if (!EnsureMesh()) return;
    NavMeshSurface& surface = *s.surface;
    const Transform& root = surface.transform();
    // Set before the work, so a surface that yields no tiles still counts as built and is not
    // tried again at every step.
    s.built = true;
    s.anchor = root.position() - origin_;
    s.rotation = root.rotation();

    geometry_ = {};
    colliders_.clear();
    CollectStaticColliders(surface.gameObject(), colliders_);
    for (const Collider* c : colliders_) AppendColliderTriangles(*c, origin_, geometry_);
    // Blocked areas do not widen the bounds, which grow only with vertices.
    AppendBlockedAreas(surface.gameObject(), origin_, geometry_);
    if (geometry_.triangleCount() == 0) return;

    NavBounds area = geometry_.bounds;
    if (surface.size != Vec3(0)) {
        area = {};
        const Vec3 half = surface.size * 0.5f;
        // Takes the aligned box around the turned corners: a size of (10, 2, 10) turned 45 degrees
        // about the vertical covers 14.1 m in x and z.
        for (int i = 0; i < 8; ++i)
            area.Add(root.TransformPoint(surface.center + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                                               i & 4 ? half.z : -half.z)) -
                     origin_);
    }
    area = SnapToCells(area, settings_.cellSize);
    const float tileWorld = settings_.tileWorld();
    const TileRange range = TilesOver(area, tileWorld);
    // Both ends of the range are included.
    for (int z = range.z0; z <= range.z1; ++z)
        for (int x = range.x0; x <= range.x1; ++x) {
            TileRequest request;
            request.geometry = &geometry_;
            request.cell = TileCell(area, x, z, tileWorld);
            request.area = ClipToTile(area, x, z, tileWorld, settings_.cellSize);
            request.surface = area;
            request.tileX = x;
            request.tileZ = z;
            if (request.area.empty) continue;
            // Asked for each tile separately, as other surfaces may already hold layers in one
            // cell and not in the next.
            request.layer = FreeLayer(x, z);
            TileData tile = BuildTile(request, settings_);
            ++tileBuilds_;
            if (tile.empty()) continue;
            const int size = tile.size();
            // The buffer is ours from here until addTile succeeds. DT_TILE_FREE_DATA then makes
            // Detour free it along with the tile; on failure it must be freed by hand.
            unsigned char* data = tile.Release();
            dtTileRef ref = 0;
            if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, &ref))) {
                dtFree(data);
                Log::Error(surface.Describe() + ": tile (" + std::to_string(x) + ", " + std::to_string(z) +
                           ") does not fit in the navigation mesh (at most " + std::to_string(1 << kTileBits) +
                           " tiles)");
                // The tiles already added stay, and the remaining ones are still tried.
                continue;
            }
            s.tiles.push_back(ref);
        }
}

void NavMeshWorld::Unbuild(SurfaceRecord& s) {
    // Detour frees the tile's data itself, so nothing is asked back. Agents that stood on the tile
    // are dealt with at the next step, by WriteBack.
    for (dtTileRef ref : s.tiles) mesh_->removeTile(ref, nullptr, nullptr);
    s.tiles.clear();
    s.built = false;
}

// Works in the navigation frame. Writes `ref` and `onMesh` only on success, which lets callers
// pass in values they want to keep otherwise.
bool NavMeshWorld::Nearest(Vec3 navPoint, Vec3 halfExtents, unsigned& ref, Vec3& onMesh) const {
    if (!query_) return false;
    dtPolyRef poly = 0;
    float nearest[3];
    // The crowd is made and dropped together with the query, so the test above covers both.
    const dtQueryFilter* filter = crowd_->getFilter(0);
    // Detour reports success even when no polygon was found, so the reference has to be tested as
    // well.
    if (dtStatusFailed(query_->findNearestPoly(&navPoint.x, &halfExtents.x, filter, &poly, nearest)) || !poly)
        return false;
    // Detour may answer with a polygon whose box reaches into the query's but whose
    // nearest point lies outside it.
    if (glm::any(glm::greaterThan(glm::abs(ToVec3(nearest) - navPoint), halfExtents + Vec3(1e-4f)))) return false;
    ref = poly;
    onMesh = ToVec3(nearest);
    return true;
}

// ---- surfaces --------------------------------------------------------------

NavHandle NavMeshWorld::AddSurface(NavMeshSurface& surface) {
    // The first free slot is reused, so the array grows only to the largest number of surfaces
    // held at once.
    size_t slot = surfaces_.size();
    for (size_t i = 0; i < surfaces_.size(); ++i)
        if (!surfaces_[i].surface) {
            slot = i;
            break;
        }
    if (slot == surfaces_.size()) {
        surfaces_.emplace_back();
        // Done here so that FollowOrigin need not allocate during a step.
        deltas_.reserve(surfaces_.capacity());  // one per surface when following the origin
    }
    SurfaceRecord& s = surfaces_[slot];
    s = SurfaceRecord{};
    s.surface = &surface;
    s.generation = nextGeneration_++;
    return {static_cast<int>(slot), s.generation};
}

void NavMeshWorld::RemoveSurface(NavHandle& handle) {
    if (SurfaceRecord* s = FindSurface(handle)) {
        // Without a mesh there are no tiles to take out.
        if (mesh_) Unbuild(*s);
        *s = SurfaceRecord{};
    }
    handle = {};
}

int NavMeshWorld::SurfaceTileCount(NavHandle handle) const {
    const SurfaceRecord* s = FindSurface(handle);
    return s ? static_cast<int>(s->tiles.size()) : 0;
}

bool NavMeshWorld::SurfaceBuilt(NavHandle handle) const {
    const SurfaceRecord* s = FindSurface(handle);
    return s && s->built;
}

// ---- queries ---------------------------------------------------------------

bool NavMeshWorld::SamplePosition(Vec3 point, float maxDistance, Vec3& onMesh) {
    Prepare();
    unsigned ref = 0;
    Vec3 nav;
    // The reach is a box, so maxDistance holds for each axis separately: with 5, a point (4, 0, 4)
    // away is accepted although it is 5.7 m off.
    if (!Nearest(point - origin_, Vec3(maxDistance), ref, nav)) return false;
    onMesh = nav + origin_;
    return true;
}

// Leaves `corners` empty when the answer is None. Otherwise they are world positions, from the
// mesh point nearest `from` to the goal or the closest place reached.
NavPathStatus NavMeshWorld::CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    Prepare();
    const Vec3 extents(settings_.destinationSearchDistance);
    unsigned startRef = 0, endRef = 0;
    Vec3 start, end;
    if (!Nearest(from - origin_, extents, startRef, start) || !Nearest(to - origin_, extents, endRef, end))
        return NavPathStatus::None;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtQueryFilter* filter = crowd_->getFilter(0);
    const dtStatus found = query_->findPath(startRef, endRef, &start.x, &end.x, filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(found) || count == 0) return NavPathStatus::None;
    // A partial path ends on the polygon nearest the goal: end at its nearest point.
    Vec3 goal = end;
    // Without this the straight path would aim at an end that lies outside the last polygon.
    if (polys[count - 1] != endRef) query_->closestPointOnPoly(polys[count - 1], &end.x, &goal.x, nullptr);
    float points[kMaxPathPolys * 3];
    int n = 0;
    query_->findStraightPath(&start.x, &goal.x, polys, count, points, nullptr, nullptr, &n, kMaxPathPolys);
    for (int i = 0; i < n; ++i) corners.push_back(ToVec3(&points[3 * i]) + origin_);
    // Complete needs both: the last polygon is the goal's, and the search did not report a partial
    // result.
    return polys[count - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT) ? NavPathStatus::Complete
                                                                                   : NavPathStatus::Partial;
}

// ---- agents ----------------------------------------------------------------

NavHandle NavMeshWorld::EnableAgent(NavMeshAgent& agent, NavHandle current) {
    // A record that still exists is reused with its destination; a new one is made for the first
    // enabling and after the records were cleared. The caller must store the returned handle.
    AgentRecord* a = FindAgent(current);
    if (!a) {
        size_t slot = agents_.size();
        for (size_t i = 0; i < agents_.size(); ++i)
            if (!agents_[i].agent) {
                slot = i;
                break;
            }
        if (slot == agents_.size()) agents_.emplace_back();
        a = &agents_[slot];
        *a = AgentRecord{};
        a->agent = &agent;
        a->generation = nextGeneration_++;
        current = {static_cast<int>(slot), a->generation};
    }
    a->active = true;  // placed at the next step
    return current;
}

void NavMeshWorld::ExpectAgent() {
    ++expectedAgents_;
    // Makes room before the agents are enabled, so that EnableAgent need not move the array.
    // Doubling avoids a move for each new agent: with room for 4, the fifth makes room for 8.
    if (expectedAgents_ > agents_.capacity()) agents_.reserve(std::max(expectedAgents_, 2 * agents_.capacity()));
}

void NavMeshWorld::UnexpectAgent() {
    // The count is unsigned and would wrap around below 0.
    if (expectedAgents_ > 0) --expectedAgents_;
}

void NavMeshWorld::DisableAgent(NavHandle handle) {
    if (AgentRecord* a = FindAgent(handle)) {
        // hasPath and destination stay, and TryPlace asks for the path again once the agent is
        // back.
        LeaveCrowd(*a);
        a->active = false;
    }
}

void NavMeshWorld::RemoveAgent(NavHandle& handle) {
    if (AgentRecord* a = FindAgent(handle)) {
        LeaveCrowd(*a);
        *a = AgentRecord{};
    }
    handle = {};
}

void NavMeshWorld::LeaveCrowd(AgentRecord& a) {
    if (a.crowdIndex >= 0 && crowd_) crowd_->removeAgent(a.crowdIndex);
    // Must be cleared, as the crowd may give the same index to another agent.
    a.crowdIndex = -1;
}

bool NavMeshWorld::SetDestination(NavHandle handle, Vec3 point) {
    AgentRecord* a = FindAgent(handle);
    if (!a || !a->active) return false;
    // May rebuild tiles but leaves the agent records alone, so `a` stays valid.
    Prepare();
    unsigned ref = 0;
    Vec3 onMesh;
    if (!Nearest(point - origin_, Vec3(settings_.destinationSearchDistance), ref, onMesh)) return false;
    // Lets a caller repeat the same destination every frame without restarting the search. An
    // agent off the mesh only stores the destination, and TryPlace requests it later.
    const bool same = a->hasPath && glm::length(onMesh - a->destination) < kMoveTolerance;
    a->destination = onMesh;
    a->destinationRef = ref;
    a->hasPath = true;
    if (!same && a->crowdIndex >= 0) Request(*a);
    return true;
}

// A target that moved a little slides along the mesh with the end of the corridor;
// anything else is a new search.
void NavMeshWorld::Request(AgentRecord& a) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex);
    // 2 m with the default radius of 0.5 m.
    const float slideRange = settings_.agentRadius * 4;
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0 &&
        glm::length(ToVec3(ag->targetPos) - a.destination) < slideRange) {
        ag->corridor.moveTargetPosition(&a.destination.x, query_.get(), crowd_->getFilter(0));
        const Vec3 reached = ToVec3(ag->corridor.getTarget());
        // The slide can be stopped by a wall on the way. Only an end within one cell of the wanted
        // point is accepted; otherwise a full search follows.
        if (glm::length(reached - a.destination) < settings_.cellSize) {
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ag->corridor.getLastPoly();
            return;
        }
    }
    // Still being searched and hardly moved: the search under way will do.
    if (Waiting(*ag) && glm::length(ToVec3(ag->targetPos) - a.destination) < slideRange) return;
    crowd_->requestMoveTarget(a.crowdIndex, a.destinationRef, &a.destination.x);
}

void NavMeshWorld::ResetPath(NavHandle handle) {
    AgentRecord* a = FindAgent(handle);
    if (!a || !a->active) return;
    // Cleared before the test for the mesh, so that an agent off it does not take up the old path
    // when it is placed.
    a->hasPath = false;
    if (a->crowdIndex < 0) return;
    crowd_->resetMoveTarget(a->crowdIndex);
    // It stops where it stands, not after braking.
    dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex);
    // The crowd changes velocity no faster than the acceleration allows, so without this an agent
    // at 3.5 m/s would roll on for 0.35 s at 10 m/s².
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

bool NavMeshWorld::HasPath(NavHandle handle) const {
    const AgentRecord* a = FindAgent(handle);
    return a && a->hasPath;
}

bool NavMeshWorld::PathPending(NavHandle handle) const {
    const AgentRecord* a = FindAgent(handle);
    if (!a || !a->hasPath) return false;
    const dtCrowdAgent* ag = CrowdAgent(*a);
    // An agent off the mesh counts as pending too: its path is asked for when it is placed.
    return !ag || Waiting(*ag);
}

bool NavMeshWorld::IsOnNavMesh(NavHandle handle) const {
    const AgentRecord* a = FindAgent(handle);
    return a && a->crowdIndex >= 0;
}

Vec3 NavMeshWorld::Destination(NavHandle handle) const {
    const AgentRecord* a = FindAgent(handle);
    return a ? a->destination + origin_ : Vec3(0);
}

float NavMeshWorld::RemainingDistance(NavHandle handle) const {
    const AgentRecord* a = FindAgent(handle);
    return a ? Remaining(*a) : 0;
}

float NavMeshWorld::Remaining(const AgentRecord& a) const {
    if (!a.hasPath) return 0;
    const dtCrowdAgent* ag = CrowdAgent(a);
    // Infinite rather than 0, so that an unknown distance is not taken for arrival. While a new
    // search runs, corners that are already there are still measured.
    if (!ag || (Waiting(*ag) && ag->ncorners == 0)) return std::numeric_limits<float>::infinity();
    return DistanceAlongCorners(*ag);
}

Vec3 NavMeshWorld::Velocity(NavHandle handle) const {
    const AgentRecord* a = FindAgent(handle);
    const dtCrowdAgent* ag = a ? CrowdAgent(*a) : nullptr;
    return ag ? ToVec3(ag->vel) : Vec3(0);
}

// ---- the step --------------------------------------------------------------

void NavMeshWorld::OnNavigate(float dt) {
    // A scene that has had no surface pays nothing for its agents.
    if (surfaces_.empty() && !mesh_) return;
    Prepare();
    if (!crowd_) return;
    PlaceAgents();
    // Before the update, so that a stop or a new speed counts in this very step.
    for (AgentRecord& a : agents_)
        if (a.agent && a.crowdIndex >= 0) ApplyParameters(a);
    // With dt 0 agents are still placed and their transforms written, but nobody moves.
    if (dt > 0) crowd_->update(dt, nullptr);
    for (AgentRecord& a : agents_)
        if (a.agent && a.crowdIndex >= 0) WriteBack(a, dt);
}

void NavMeshWorld::PlaceAgents() {
    for (AgentRecord& a : agents_) {
        if (!a.agent || !a.active) continue;
        // WriteBack left the transform at the crowd's position, so a gap now means that other code
        // moved the agent. Prepare has already updated origin_, so a shift shared by agents and
        // surfaces leaves no gap.
        if (const dtCrowdAgent* ag = CrowdAgent(a)) {
            // Moved from outside (not along with the mesh): placed again where it now is.
            const Vec3 expected = ToVec3(ag->npos) + origin_;
            if (glm::length(a.agent->transform().position() - expected) <= kMoveTolerance) continue;
            LeaveCrowd(a);
        }
        TryPlace(a);
    }
}

void NavMeshWorld::TryPlace(AgentRecord& a) {
    const Vec3 at = a.agent->transform().position() - origin_;
    // With the defaults the mesh is looked for up to 1 m to each side and 2 m up and down.
    const Vec3 extents(settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2);
    unsigned ref = 0;
    Vec3 onMesh;
    if (!Nearest(at, extents, ref, onMesh)) return;
    dtCrowdAgentParams p{};
    p.radius = settings_.agentRadius;
    p.height = settings_.agentHeight;
    p.maxAcceleration = a.agent->acceleration();
    p.maxSpeed = a.agent->speed();
    // 6 m for the default radius of 0.5 m; the optimization range below is 15 m.
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    const int index = crowd_->addAgent(&onMesh.x, &p);
    if (index < 0) {
        Log::Warning(a.agent->Describe() + ": the crowd is full (maxAgents " + std::to_string(settings_.maxAgents) +
                     "); the agent waits off the mesh");
        a.active = false;  // asked again when it is next enabled
        return;
    }
    a.crowdIndex = index;
    a.halted = false;
    if (a.hasPath) {
        // Its destination may have gone with its tiles.
        Vec3 again;
        // The stored reference may belong to a tile since rebuilt, so the polygon is looked up
        // again from the position.
        if (Nearest(a.destination, Vec3(settings_.destinationSearchDistance), a.destinationRef, again)) {
            a.destination = again;
            crowd_->requestMoveTarget(index, a.destinationRef, &a.destination.x);
        } else {
            a.hasPath = false;
        }
    }
}

void NavMeshWorld::ApplyParameters(AgentRecord& a) {
    const NavMeshAgent& agent = *a.agent;
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex);
    // Worked out anew at each step, so an agent pushed away from its end sets off again once it no
    // longer counts as arrived.
    a.halted = agent.isStopped() || (a.hasPath && Arrived(a, *ag));
    // A top speed of 0 makes the crowd brake at the agent's acceleration while the target is kept.
    const float speed = a.halted ? 0 : agent.speed();
    if (ag->params.maxSpeed == speed && ag->params.maxAcceleration == agent.acceleration()) return;
    dtCrowdAgentParams p = ag->params;
    p.maxSpeed = speed;
    p.maxAcceleration = agent.acceleration();
    crowd_->updateAgentParameters(a.crowdIndex, &p);
}

// Within its stopping distance of the end; or, for an end by the edge of the mesh (a
// partial path always ends there), within its radius: the crowd keeps an agent's body
// off the edge, and it would only jostle for the last bit.
bool NavMeshWorld::Arrived(const AgentRecord& a, const dtCrowdAgent& ag) const {
    const float remaining = Remaining(a);
    // kArrival stands in for a stopping distance of 0, which an agent would hardly ever meet
    // exactly.
    if (remaining <= std::max(a.agent->stoppingDistance(), kArrival)) return true;
    if (remaining > settings_.agentRadius || ag.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    float toWall = 0;
    float hit[3], normal[3];
    // Detour gives back the search radius when no wall is nearer, hence the strict comparison
    // below. With radius 0.5, an agent 0.4 m from an end that lies 0.2 m from the edge has
    // arrived; on open ground toWall is 0.5 and it walks on.
    const dtStatus st = query_->findDistanceToWall(ag.corridor.getLastPoly(), ag.corridor.getTarget(),
                                                   settings_.agentRadius, crowd_->getFilter(0), &toWall, hit, normal);
    return dtStatusSucceed(st) && toWall < settings_.agentRadius;
}

void NavMeshWorld::WriteBack(AgentRecord& a, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
        // Its ground went: it stays where it stands and forgets its path.
        LeaveCrowd(a);
        a.hasPath = false;
        return;
    }
    if (a.hasPath && (ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_FAILED))
        a.hasPath = false;  // the crowd gave the target up (its tiles went, no path)
    Transform& t = a.agent->transform();
    t.SetPosition(ToVec3(ag->npos) + origin_);
    // Height is dropped so that the agent stays upright on slopes.
    const Vec3 v(ag->vel[0], 0, ag->vel[2]);
    // Near standstill the direction of the velocity means little, and a zero vector has none. At
    // 360 degrees/s a step of 1/60 s turns at most 6 degrees.
    if (a.agent->updateRotation() && glm::length(v) > kTurnSpeed)
        t.SetRotation(RotateTowards(t.rotation(), LookRotation(v), a.agent->angularSpeed() * dt));
}

void NavMeshWorld::OnSceneUnload(Scene&) { Clear(); }

// Every record goes with the scene; the components' last calls find nothing.
void NavMeshWorld::Clear() {
    // nextGeneration_ is left running, so a handle from before cannot match a record made later in
    // the same slot. expectedAgents_ stays as well, since the agents take themselves off it in
    // their destructors.
    surfaces_.clear();
    agents_.clear();
    // The crowd and the query point into the mesh, so they go first.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    origin_ = Vec3(0);
    tileBuilds_ = 0;
    // The next mesh reads the settings of the scene that is loaded then.
    settings_ = {};
}

}  // namespace engine
