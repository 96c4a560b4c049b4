#pragma once

#include "engine/navigation/NavMeshSettings.h"

#include <memory>
#include <vector>

class rcContext;

namespace engine
{

// Builds the data of one navigation tile with Recast from world-space triangles.
class NavMeshBuilder
{
public:
    explicit NavMeshBuilder(const NavMeshSettings& settings);
    ~NavMeshBuilder();

    // Voxels of border around each tile, so that neighbouring tiles meet.
    int BorderSize() const;

    // `walkable` holds one flag a triangle: 1 for walkable ground, 0 for an obstacle. On success `data`
    // holds Detour tile data (freed by the nav mesh once added) and `size` its length; an empty tile gives
    // false with no data.
    bool BuildTile(const std::vector<float>& vertices, const std::vector<int>& triangles,
                   const std::vector<unsigned char>& walkable, const float* tileMin, const float* tileMax, int tileX,
                   int tileY, unsigned char*& data, int& size, int& polygonCount);

private:
    NavMeshSettings _settings;
    std::unique_ptr<rcContext> _context;
    std::vector<unsigned char> _areas;
};

} // namespace engine
