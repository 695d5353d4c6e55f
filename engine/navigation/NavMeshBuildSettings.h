#pragma once
#include <optional>
#include <string>

namespace engine {

// What the navigation mesh is built for: the one kind of agent that walks it, and the
// voxel grid that Recast samples the colliders on. Plain values; Check() says whether
// they can work together.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  // (m) agents keep this far from walls
    float agentHeight = 2.0f;  // (m) headroom an agent needs
    float agentClimb = 0.5f;   // (m) highest step an agent walks up
    // (degrees) steepest ground that is walkable; the grid carries slopes up to
    // atan(agentClimb / cellSize) at most (45 with the defaults)
    float agentSlope = 45;
    float cellSize = 0.5f;     // (m) horizontal voxel size; a quarter of it builds 4 times slower
    float cellHeight = 0.2f;   // (m) vertical voxel size
    float tileSize = 32;       // (m) edge of one square tile, rounded to whole cells
    int maxAgents = 256;       // agents that can walk at once
    // (m) how far from a destination off the mesh the nearest point of the mesh is looked for
    float destinationSearchDistance = 5;

    struct Problem {
        std::string field;    // the field's name, as files name it
        std::string message;  // what is wrong, for a person
    };
    // The first field whose value cannot work, or nothing when all can.
    std::optional<Problem> Check() const;

    int tileCells() const;     // cells along a tile's edge
    float tileWorld() const;   // (m) the tile's edge once rounded to whole cells
};

}  // namespace engine
