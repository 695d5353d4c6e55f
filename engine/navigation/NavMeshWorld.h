#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavHandle.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavPathStatus.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class Collider;
class NavMeshAgent;
class NavMeshSurface;

// The engine's navigation service on Recast and Detour: one mesh of square tiles, built
// surface by surface, and a crowd of agents on it with local avoidance.
//
// The navigation frame. Tiles are kept in a frame of their own: world = navigation +
// origin(). When every built surface has moved by the same offset (a floating-origin
// shift), the origin moves with them and nothing is rebuilt; agents that moved along
// stay on the same spot of the mesh. A surface that moved on its own, or turned, is
// rebuilt where it now is. An agent whose transform was moved from outside is placed
// again where it now stands.
//
// Each frame, after the animators: the origin is followed, new surfaces are built,
// agents join the crowd, the crowd steps, and the agents' transforms are written.
// Queries and destinations use the mesh as it is at the moment of the call. The
// per-frame step allocates nothing; building a surface does.
class NavMeshWorld final : public EngineSystem {
public:
    explicit NavMeshWorld(Engine& engine);
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    ServiceOrder order() const override { return ServiceOrder::Navigation; }
    void OnNavigate(float dt) override;
    void OnSceneUnload(Scene& scene) override;

    // The nearest point of the mesh within maxDistance (m) along each axis of `point`.
    bool SamplePosition(Vec3 point, float maxDistance, Vec3& onMesh);
    // The corners of the shortest path, both ends included, into `corners` (world).
    NavPathStatus CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

    // The world position of the navigation frame's origin.
    Vec3 origin() const { return origin_; }
    // The settings the mesh was built with (the defaults until it is made).
    const NavMeshBuildSettings& settings() const { return settings_; }
    int tileCount() const;
    // Tiles built since the scene began, empty ones included: a shift builds none.
    long tileBuilds() const { return tileBuilds_; }

    // ---- called by NavMeshSurface ----
    NavHandle AddSurface(NavMeshSurface& surface);  // builds at the next step or query
    void RemoveSurface(NavHandle& handle);          // its tiles go now
    int SurfaceTileCount(NavHandle handle) const;
    bool SurfaceBuilt(NavHandle handle) const;

    // ---- called by NavMeshAgent ----
    // Joins the crowd at the next step (a new record, or the one `current` names).
    NavHandle EnableAgent(NavMeshAgent& agent, NavHandle current);
    void DisableAgent(NavHandle handle);  // leaves the crowd, keeps its path
    // An agent that may be enabled later: the records keep room for every one, so that
    // enabling it allocates nothing. Unexpect when it is gone.
    void ExpectAgent();
    void UnexpectAgent();
    void RemoveAgent(NavHandle& handle);
    bool SetDestination(NavHandle handle, Vec3 point);
    void ResetPath(NavHandle handle);
    bool HasPath(NavHandle handle) const;
    bool PathPending(NavHandle handle) const;
    bool IsOnNavMesh(NavHandle handle) const;
    Vec3 Destination(NavHandle handle) const;
    float RemainingDistance(NavHandle handle) const;
    Vec3 Velocity(NavHandle handle) const;

private:
    struct SurfaceRecord;
    struct AgentRecord;

    SurfaceRecord* FindSurface(NavHandle h);
    const SurfaceRecord* FindSurface(NavHandle h) const;
    AgentRecord* FindAgent(NavHandle h);
    const AgentRecord* FindAgent(NavHandle h) const;
    const dtCrowdAgent* CrowdAgent(const AgentRecord& a) const;
    float Remaining(const AgentRecord& a) const;

    bool EnsureMesh();
    void Prepare();  // the origin followed and pending surfaces built
    void FollowOrigin();
    void BuildPending();
    void Build(SurfaceRecord& s);
    void Unbuild(SurfaceRecord& s);
    int FreeLayer(int tileX, int tileZ) const;
    bool Nearest(Vec3 navPoint, Vec3 halfExtents, unsigned& ref, Vec3& onMesh) const;

    void PlaceAgents();
    void TryPlace(AgentRecord& a);
    void LeaveCrowd(AgentRecord& a);
    void Request(AgentRecord& a);
    void ApplyParameters(AgentRecord& a);
    bool Arrived(const AgentRecord& a, const dtCrowdAgent& ag) const;
    void WriteBack(AgentRecord& a, float dt);
    void Clear();

    Engine& engine_;
    NavMeshBuildSettings settings_;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    Vec3 origin_{0, 0, 0};
    long tileBuilds_ = 0;
    unsigned nextGeneration_ = 1;
    std::vector<SurfaceRecord> surfaces_;
    std::vector<AgentRecord> agents_;
    size_t expectedAgents_ = 0;
    // Reused by building and by following the origin.
    NavGeometry geometry_;
    std::vector<Collider*> colliders_;
    std::vector<Vec3> deltas_;
    std::vector<Vec3> path_;
};

}  // namespace engine
