/*
 * Checks the navigation settings and fills them from the project. Validation stops at the first
 * bad value, logging it and throwing, while the project's values are copied without a check, so
 * whoever uses them has to validate.
 */
#include "engine/navigation/NavMeshSettings.h"

#include "engine/core/Log.h"
#include "engine/serialize/ProjectSettings.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine
{

void NavMeshSettings::Validate() const
{
    auto require = [](bool ok, const char* what)
    {
        if (ok)
            return;
        const std::string message = std::string("Navigation settings: ") + what;
        Log::Error(message);
        throw std::invalid_argument(message);
    };
    // NaN fails every comparison here, so the isfinite calls matter for infinity. The slope needs
    // none, as its range has an upper end.
    require(agentRadius > 0.0f && std::isfinite(agentRadius), "agent radius must be above 0");
    require(agentHeight > 0.0f && std::isfinite(agentHeight), "agent height must be above 0");
    require(agentMaxClimb >= 0.0f && std::isfinite(agentMaxClimb), "agent climb must not be negative");
    require(agentMaxSlope >= 0.0f && agentMaxSlope < 90.0f, "agent slope must be from 0 to below 90 degrees");
    require(cellSize > 0.0f && std::isfinite(cellSize), "cell size must be above 0");
    require(cellHeight > 0.0f && std::isfinite(cellHeight), "cell height must be above 0");
    require(tileSize >= 16 && tileSize <= 1024, "tile size must be from 16 to 1024 voxels");
    require(minRegionArea >= 0.0f, "minimum region area must not be negative");
    require(maxAgents > 0 && maxAgents <= 65536, "agent count must be from 1 to 65536");
    require(maxAgentRadius >= agentRadius, "largest agent radius must be at least the agent radius");
}

NavMeshSettings NavMeshSettings::FromProject(const ProjectSettings& project)
{
    // Starts from the defaults and replaces the four agent values; voxel size, tile size and crowd
    // limits stay at their defaults.
    NavMeshSettings nav;
    const NavAgentSettings& agent = project.NavAgent();
    nav.agentRadius = agent.radius;
    nav.agentHeight = agent.height;
    nav.agentMaxClimb = agent.climb;
    nav.agentMaxSlope = agent.slope;
    return nav;
}

} // namespace engine
