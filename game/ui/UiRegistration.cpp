#include "game/ui/UiRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/Transitions/MedievalTransitionAnimation.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"

namespace Quorvane::UI
{

void UiRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Transitions
    registry.Register<Transitions::MedievalTransitionAnimation>("MedievalTransitionAnimation");
    // Input
    registry.Register<InputCanvas>("InputCanvas");
    // WorldWidgets
    registry.Register<World::SpendZoneUIListener>("SpendZoneUIListener");
    registry.Register<World::ResourceSpendZoneDisplayUI>("ResourceSpendZoneDisplayUI");
    registry.Register<World::SpendDataDisplayUI>("SpendDataDisplayUI");
    // Canvases
    registry.Register<MainCanvas>("MainCanvas");
    registry.Register<FloatingWindowsCanvas>("FloatingWindowsCanvas");
    registry.Register<CraftBenchOrderDisplay>("CraftBenchOrderDisplay");
    registry.Register<SpentResourcesCanvas>("SpentResourcesCanvas");
    // Screens
    registry.Register<OfferClaimUI>("OfferClaimUI");
    // Widgets
    registry.Register<ResourceIcon>("ResourceIcon");
}

} // namespace Quorvane::UI
