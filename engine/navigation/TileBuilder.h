#pragma once
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// Detour's data for one tile: owned here until handed to the mesh.
class TileData {
public:
    TileData() = default;
    TileData(unsigned char* data, int size) : data_(data), size_(size) {}
    ~TileData();
    TileData(TileData&& other) noexcept : data_(other.data_), size_(other.size_) { other.data_ = nullptr; }
    TileData& operator=(TileData&& other) noexcept;
    TileData(const TileData&) = delete;
    TileData& operator=(const TileData&) = delete;

    bool empty() const { return data_ == nullptr; }
    int size() const { return size_; }
    // Gives the data up (to a mesh that frees it).
    unsigned char* Release();

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
};

// One tile to build: the part of the tile grid cell (tileX, tileZ) that lies inside
// the surface, from the surface's own triangles.
struct TileRequest {
    const NavGeometry* geometry = nullptr;
    NavBounds cell;     // the whole grid cell: the tile's bounds, whatever part it fills
    NavBounds area;     // the part of the cell to build, snapped to cells; its edges stop here
    NavBounds surface;  // the whole surface: ground that reaches its edge is taken to go on
    int tileX = 0, tileZ = 0, layer = 0;
};

// Voxelises the triangles (Recast) into Detour tile data; empty when nothing there is
// walkable. Allocates; safe to call from any thread.
TileData BuildTile(const TileRequest& request, const NavMeshBuildSettings& settings);

}  // namespace engine
