#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include "engine/serialize/FieldType.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
#include "game/ui/Screens/VisualSelectionUI.h"

namespace Quorvane::UI
{

void MainCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_floatingWindows", _floatingWindows);
    visitor("_offerClaimUI", _offerClaimUI);
    visitor("_spentResourcesCanvas", _spentResourcesCanvas);
    visitor("_jobSelectionUI", _jobSelectionUI);
    visitor("_raidFinalUI", _raidFinalUI);
}

void MainCanvas::Construct(Progression::LevelProgression& levelProgression,
                           Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                           Core::AnalyticsAndAdvertisement::IGameRemote& remote)
{
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    if (VisualSelectionUI* selection = _jobSelectionUI.Get())
        selection->Construct(gameAds, remote);
    if (RaidFinalUI* raidFinal = _raidFinalUI.Get())
        raidFinal->Construct({}, engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds>(gameAds));
}

void MainCanvas::Initialize()
{
    if (RaidFinalUI* raidFinal = _raidFinalUI.Get())
        raidFinal->Initialize();
    VisualSelectionUI* selection = _jobSelectionUI.Get();
    if (!selection)
        return;
    selection->Initialize();
    // Without the screen a paid opener would wait for a choice that never comes.
    if (Progression::LevelProgression* progression = _levelProgression.Get())
        selection->SubscribeToJobOpeners(progression->AllWorldOpeners());
}

} // namespace Quorvane::UI
