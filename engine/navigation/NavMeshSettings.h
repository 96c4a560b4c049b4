#pragma once

namespace engine
{

class ProjectSettings;

// The project's navigation set-up: the agent the mesh is built for and the voxel and tile sizes of the
// build. The project loader fills it from project.json and hands it to the NavigationWorld.
struct NavMeshSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;  // highest step an agent walks up
    float agentMaxSlope = 45.0f; // degrees
    float cellSize = 0.1667f;    // voxel width
    float cellHeight = 0.1f;     // voxel height
    int tileSize = 64;           // voxels along a tile's side; a run-time rebuild redoes whole tiles
    float minRegionArea = 2.0f;  // square units: smaller islands of walkable area are dropped
    int maxAgents = 4096;        // the crowd starts smaller and grows to this as agents join [Limit: 1 to 65536]
    float maxAgentRadius = 2.0f;

    // The mounted project's navigation agent, with the default build settings.
    static NavMeshSettings FromProject(const ProjectSettings& project);

    // Throws, after an error log, when a value can't be built with.
    void Validate() const;
};

} // namespace engine
