#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Core
{

// The components of the game core, by name, for content and Instantiate.
class CoreRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Core
