#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
class IGameRemote;
} // namespace Quorvane::Core::AnalyticsAndAdvertisement

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::UI
{

class FloatingWindowsCanvas;
class OfferClaimUI;
class RaidFinalUI;
class ReviveUI;
class SoldierUpgradeSelectionUI;
class SpentResourcesCanvas;
class VisualSelectionUI;

// The level's UI root, a level service. Of its screens, the floating windows, the offer claim screen, the
// spent-resources canvas, the variant selection screen and the soldier upgrade screen stand so far.
class MainCanvas : public engine::Component, public ILevelService
{
public:
    // Hands the selection screen, when the canvas has one, its ads and remote switches, and the revive screen its
    // ads and the audio player.
    void Construct(Progression::LevelProgression& levelProgression, Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                   Core::AnalyticsAndAdvertisement::IGameRemote& remote);
    // Starts the revive screen hidden, the selection screen, and lets every opener of the level's progression open
    // the latter once paid; starts the floating windows and the soldier upgrade screen with the level's main inventory.
    void Initialize();

    // Null when the canvas has none set.
    FloatingWindowsCanvas* FloatingWindows() const { return _floatingWindows.Get(); }
    // Null when the canvas has none set.
    OfferClaimUI* OfferClaimScreen() const { return _offerClaimUI.Get(); }
    // Null when the canvas has none set.
    ReviveUI* ReviveScreen() const { return _reviveUI.Get(); }
    // Null when the canvas has none set.
    SpentResourcesCanvas* SpentResources() const { return _spentResourcesCanvas.Get(); }
    // Null when the canvas has none set.
    VisualSelectionUI* JobSelectionUI() const { return _jobSelectionUI.Get(); }
    // Null when the canvas has none set.
    RaidFinalUI* RaidFinalScreen() const { return _raidFinalUI.Get(); }
    SoldierUpgradeSelectionUI* SoldierUpgradeUI() const { return _soldierUpgradeUI.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void InitializeSquadWindows();

    engine::Ref<FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<OfferClaimUI> _offerClaimUI;
    engine::Ref<ReviveUI> _reviveUI;
    engine::Ref<SpentResourcesCanvas> _spentResourcesCanvas;
    engine::Ref<VisualSelectionUI> _jobSelectionUI;
    engine::Ref<RaidFinalUI> _raidFinalUI;
    engine::Ref<SoldierUpgradeSelectionUI> _soldierUpgradeUI;

    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote> _remote;
};

} // namespace Quorvane::UI
