#include "game/ui/UiRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/ui/Transitions/MedievalTransitionAnimation.h"

namespace Quorvane::UI
{

void UiRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Transitions
    registry.Register<Transitions::MedievalTransitionAnimation>("MedievalTransitionAnimation");
}

} // namespace Quorvane::UI
