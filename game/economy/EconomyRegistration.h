#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Economy
{

// The components, assets and inline types of the economy, by name, for content and Instantiate.
class EconomyRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Economy
