#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Characters
{

// The animation driver's and the looks' components and assets, by the names content uses.
void RegisterCharacterVisualsAndAnimation(engine::ComponentRegistry& registry);

} // namespace Quorvane::Characters
