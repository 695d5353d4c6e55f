/*
 * Decides whether a set of navigation settings can work, and derives the tile size that is really
 * used. Check tests the plain lengths first and the ratios between them afterwards, since the
 * ratios divide by values that must already be known to be above 0. It stops at the first problem,
 * so a caller learns of one field at a time.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cmath>

namespace engine {

namespace {
// Recast keeps heights in 16-bit cell counts and tiles in a few thousand cells.
constexpr int kMinTileCells = 16;
constexpr int kMaxTileCells = 1024;
constexpr int kMaxAgents = 4096;
// The voxel grid: erosion counts distances in bytes, and heights in 13 bits.
constexpr float kMaxRadiusCells = 64;
constexpr float kMaxHeightCells = 1024;
constexpr float kMaxLength = 1000;  // (m) no sensible agent or cell is larger

// `below` is itself allowed: 1000 passes, 1000.5 does not.
std::optional<NavMeshBuildSettings::Problem> Positive(const char* field, float v, float below = kMaxLength) {
    if (!std::isfinite(v) || v <= 0 || v > below)
        return NavMeshBuildSettings::Problem{field, std::string(field) + " must be above 0 and at most " +
                                                        std::to_string(static_cast<int>(below)) + ", not " +
                                                        std::to_string(v)};
    return std::nullopt;
}
}  // namespace

std::optional<NavMeshBuildSettings::Problem> NavMeshBuildSettings::Check() const {
    for (auto [field, value] : {std::pair{"agentRadius", agentRadius}, {"agentHeight", agentHeight},
                                {"cellSize", cellSize}, {"cellHeight", cellHeight}, {"tileSize", tileSize},
                                {"destinationSearchDistance", destinationSearchDistance}})
        if (auto p = Positive(field, value)) return p;
    // Comes after agentHeight has been found valid, as it is the upper limit here.
    if (!std::isfinite(agentClimb) || agentClimb < 0 || agentClimb >= agentHeight)
        return Problem{"agentClimb", "agentClimb must be at least 0 and below agentHeight (" +
                                         std::to_string(agentHeight) + "), not " + std::to_string(agentClimb)};
    if (!std::isfinite(agentSlope) || agentSlope <= 0 || agentSlope >= 90)
        return Problem{"agentSlope", "agentSlope must be above 0 and below 90 degrees, not " + std::to_string(agentSlope)};
    // A cell wider than the agent would let it brush walls; one taller than the headroom
    // could not tell a passage from a wall.
    if (cellSize > agentRadius)
        return Problem{"cellSize", "cellSize (" + std::to_string(cellSize) + ") may not exceed agentRadius (" +
                                       std::to_string(agentRadius) + ")"};
    // With a radius of 0.5 m the smallest cell is 0.5 / 64 = 0.0078 m.
    if (agentRadius / cellSize > kMaxRadiusCells)
        return Problem{"cellSize", "cellSize (" + std::to_string(cellSize) + ") is too small: agentRadius may span at most " +
                                       std::to_string(static_cast<int>(kMaxRadiusCells)) + " cells"};
    // With a height of 2 m the smallest cellHeight is 2 / 1024, about 0.002 m.
    if (agentHeight / cellHeight > kMaxHeightCells)
        return Problem{"cellHeight", "cellHeight (" + std::to_string(cellHeight) +
                                         ") is too small: agentHeight may span at most " +
                                         std::to_string(static_cast<int>(kMaxHeightCells)) + " cells"};
    // Leaves at least two cells of headroom; the defaults give 2 / 0.2 = 10.
    if (cellHeight > agentHeight / 2)
        return Problem{"cellHeight", "cellHeight (" + std::to_string(cellHeight) + ") may not exceed half of agentHeight (" +
                                         std::to_string(agentHeight) + ")"};
    const float cells = tileSize / cellSize;
    // The defaults give 32 / 0.5 = 64 cells. Written as a negated range so that a NaN would be
    // refused too. Both limits are whole numbers, so the rounding in tileCells cannot leave the
    // range.
    if (!(cells >= kMinTileCells && cells <= kMaxTileCells))
        return Problem{"tileSize", "tileSize must be from " + std::to_string(kMinTileCells) + " to " +
                                       std::to_string(kMaxTileCells) + " cells of cellSize, not " + std::to_string(cells)};
    if (maxAgents < 1 || maxAgents > kMaxAgents)
        return Problem{"maxAgents", "maxAgents must be from 1 to " + std::to_string(kMaxAgents) + ", not " +
                                        std::to_string(maxAgents)};
    return std::nullopt;
}

// Expects settings that passed Check, as it divides by cellSize. A tileSize of 32 with cells of
// 0.3 is 106.7 cells, rounded to 107, and tileWorld then gives 32.1 m.
int NavMeshBuildSettings::tileCells() const { return static_cast<int>(std::lround(tileSize / cellSize)); }

float NavMeshBuildSettings::tileWorld() const { return static_cast<float>(tileCells()) * cellSize; }

}  // namespace engine
