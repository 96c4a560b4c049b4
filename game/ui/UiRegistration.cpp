#include "game/ui/UiRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/Transitions/MedievalTransitionAnimation.h"

namespace Quorvane::UI
{

void UiRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Transitions
    registry.Register<Transitions::MedievalTransitionAnimation>("MedievalTransitionAnimation");
    // Input
    registry.Register<InputCanvas>("InputCanvas");
}

} // namespace Quorvane::UI
