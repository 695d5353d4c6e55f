/*
 * Exposes the build settings as component fields and checks them by copying them into a
 * NavMeshBuildSettings, whose Check holds the rules. The same copy is what the navigation world
 * reads.
 */
#include "engine/navigation/NavMeshSettings.h"

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(NavMeshSettings, Component) {
    t.Field("agentRadius", &NavMeshSettings::agentRadius);
    t.Field("agentHeight", &NavMeshSettings::agentHeight);
    t.Field("agentClimb", &NavMeshSettings::agentClimb);
    t.Field("agentSlope", &NavMeshSettings::agentSlope);
    t.Field("cellSize", &NavMeshSettings::cellSize);
    t.Field("cellHeight", &NavMeshSettings::cellHeight);
    t.Field("tileSize", &NavMeshSettings::tileSize);
    t.Field("maxAgents", &NavMeshSettings::maxAgents);
    t.Field("destinationSearchDistance", &NavMeshSettings::destinationSearchDistance);
    t.Validate(&NavMeshSettings::CheckFields);
}

NavMeshBuildSettings NavMeshSettings::ToBuildSettings() const {
    // A setting added to both types must be copied here as well; otherwise its default would be
    // what is checked and used.
    NavMeshBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentClimb = agentClimb;
    s.agentSlope = agentSlope;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    s.tileSize = tileSize;
    s.maxAgents = maxAgents;
    s.destinationSearchDistance = destinationSearchDistance;
    return s;
}

void NavMeshSettings::CheckFields() const {
    // The problem's field doubles as the path, such as /cellSize, so Check must use the registered
    // names.
    if (auto problem = ToBuildSettings().Check()) throw FieldError(problem->message, "/" + problem->field);
}

}  // namespace engine
