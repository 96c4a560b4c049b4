#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Core
{

// The components of the core's animations and pools, for content and Instantiate to create by name.
void RegisterCoreBuildingBlocks(engine::ComponentRegistry& registry);

} // namespace Quorvane::Core
