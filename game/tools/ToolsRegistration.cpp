/*
 * Registers the template's component under a string name, in the registry the caller passes;
 * content naming the component must match that string.
 */
#include "game/tools/ToolsRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/tools/Template/Contracts/Tutorial_DragToMove.h"

namespace Quorvane::Tools
{

void ToolsRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // The publisher's template
    registry.Register<Zendric::UI::Tutorial_DragToMove>("Tutorial_DragToMove");
}

} // namespace Quorvane::Tools
