#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Boot
{

// Registers every subsystem's components, assets and plain types: the one list content can name.
void RegisterGameTypes(engine::ComponentRegistry& registry);

} // namespace Quorvane::Boot
