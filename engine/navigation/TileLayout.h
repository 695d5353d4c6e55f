#pragma once
#include "engine/navigation/NavGeometry.h"

namespace engine {

// Where tiles lie: a fixed grid of square tiles in the navigation frame, with tile
// (0, 0) starting at the frame's origin. (unit: m)
struct TileRange {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive; empty when x1 < x0
};

// Bounds grown outward to whole cells of the grid, so that the edges of neighbouring
// areas meet exactly.
NavBounds SnapToCells(const NavBounds& b, float cellSize);
// The tiles that the bounds overlap along x and z.
TileRange TilesOver(const NavBounds& b, float tileWorld);
// The whole of tile (x, z) along x and z, with y from the bounds.
NavBounds TileCell(const NavBounds& b, int x, int z, float tileWorld);
// The part of tile (x, z) inside the bounds along x and z (y kept from the bounds);
// empty when it is thinner than one cell.
NavBounds ClipToTile(const NavBounds& b, int x, int z, float tileWorld, float cellSize);

}  // namespace engine
