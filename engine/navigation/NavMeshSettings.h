#pragma once
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// The scene's navigation settings: the agent that the mesh is built for and the grid
// it is sampled on. One per scene, read when the scene's first surface is built; a scene
// without one uses the defaults. Values that cannot work are refused when the file loads.
class NavMeshSettings final : public Component {
    ENGINE_TYPE(NavMeshSettings)
public:
    float agentRadius = NavMeshBuildSettings{}.agentRadius;  // (m)
    float agentHeight = NavMeshBuildSettings{}.agentHeight;  // (m)
    float agentClimb = NavMeshBuildSettings{}.agentClimb;    // (m)
    float agentSlope = NavMeshBuildSettings{}.agentSlope;    // (degrees)
    float cellSize = NavMeshBuildSettings{}.cellSize;        // (m)
    float cellHeight = NavMeshBuildSettings{}.cellHeight;    // (m)
    float tileSize = NavMeshBuildSettings{}.tileSize;        // (m)
    int maxAgents = NavMeshBuildSettings{}.maxAgents;
    float destinationSearchDistance = NavMeshBuildSettings{}.destinationSearchDistance;  // (m)

    NavMeshBuildSettings ToBuildSettings() const;

private:
    void CheckFields() const;
};

}  // namespace engine
