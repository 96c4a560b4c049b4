#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::UI
{

// The components of the game UI, by name, for content and Instantiate.
class UiRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::UI
