#include "game/ui/UiRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Transitions/MedievalTransitionAnimation.h"

namespace Quorvane::UI
{

void UiRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Transitions
    registry.Register<Transitions::MedievalTransitionAnimation>("MedievalTransitionAnimation");

    // Canvases
    registry.Register<MainCanvas>("MainCanvas");
    registry.Register<FloatingWindowsCanvas>("FloatingWindowsCanvas");
}

} // namespace Quorvane::UI
