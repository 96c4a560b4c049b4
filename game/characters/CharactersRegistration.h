#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Characters
{

// The characters' components and assets, for the registry.
class CharactersRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Characters
