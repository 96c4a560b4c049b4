#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Level
{

// The components and assets of level flow, by name, for content and Instantiate.
class LevelRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Level
