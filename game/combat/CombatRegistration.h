#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Combat
{

// The components, assets and inline types of combat, by name, for content and Instantiate.
class CombatRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Combat
