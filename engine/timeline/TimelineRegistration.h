/*
 * Declares the function that adds the timeline asset type to a registry.
 */
#pragma once

namespace engine
{

class ComponentRegistry;

void RegisterTimelineComponents(ComponentRegistry& registry);

} // namespace engine
