/*
 * Places bounds on a tile grid along x and z, leaving y as given; flooring instead of truncating
 * puts x = -0.5 in tile -1, not 0.
 */
#include "engine/navigation/TileLayout.h"

#include <cmath>

namespace engine {

NavBounds SnapToCells(const NavBounds& b, float cellSize) {
    if (b.empty) return b;
    NavBounds out = b;
    for (int axis : {0, 2}) {
        // The 1e-3 keeps rounding noise from adding a cell: with 0.25 cells, a max of 1.0001 is
        // 4.0004 cells and snaps to 1.0, not 1.25.
        out.min[axis] = std::floor(b.min[axis] / cellSize + 1e-3f) * cellSize;
        out.max[axis] = std::ceil(b.max[axis] / cellSize - 1e-3f) * cellSize;
    }
    return out;
}

TileRange TilesOver(const NavBounds& b, float tileWorld) {
    if (b.empty) return {};
    TileRange r;
    r.x0 = static_cast<int>(std::floor(b.min.x / tileWorld));
    r.z0 = static_cast<int>(std::floor(b.min.z / tileWorld));
    // A box that ends on a tile's edge does not reach into that tile.
    r.x1 = static_cast<int>(std::ceil(b.max.x / tileWorld)) - 1;
    r.z1 = static_cast<int>(std::ceil(b.max.z / tileWorld)) - 1;
    return r;
}

NavBounds TileCell(const NavBounds& b, int x, int z, float tileWorld) {
    NavBounds out = b;
    out.min.x = static_cast<float>(x) * tileWorld;
    out.max.x = static_cast<float>(x + 1) * tileWorld;
    out.min.z = static_cast<float>(z) * tileWorld;
    out.max.z = static_cast<float>(z + 1) * tileWorld;
    out.empty = false;
    return out;
}

NavBounds ClipToTile(const NavBounds& b, int x, int z, float tileWorld, float cellSize) {
    NavBounds out = b;
    out.min.x = std::max(b.min.x, static_cast<float>(x) * tileWorld);
    out.max.x = std::min(b.max.x, static_cast<float>(x + 1) * tileWorld);
    out.min.z = std::max(b.min.z, static_cast<float>(z) * tileWorld);
    out.max.z = std::min(b.max.z, static_cast<float>(z + 1) * tileWorld);
    // Bounds that miss the tile give a negative width, so this test catches them too. The limit is
    // half a cell: with 0.2 cells, a width of 0.09 is empty and 0.11 is kept.
    out.empty = b.empty || out.max.x - out.min.x < cellSize * 0.5f || out.max.z - out.min.z < cellSize * 0.5f;
    return out;
}

}  // namespace engine
