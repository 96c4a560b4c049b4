/*
 * Prepares the offer claim screen and then completes two progress steps after set delays.
 * Bootstrap checks the references, hands the screen its audio player and ads, and restarts the
 * timer. Update counts the time, completes each step once its delay has passed, and disables the
 * component when both are done. The default scene bootstrap must have run first, since the canvas
 * and the audio player come from it.
 */
#include "game/boot/Sandbox/WorldSandboxBootstrap.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"

#include <string>

namespace Quorvane::Boot
{

void WorldSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_tileStep", _tileStep);
    visitor("_buildingOpener", _buildingOpener);
    visitor("_completeTileStepAfter", _completeTileStepAfter);
    visitor("_completeBuildingOpenerAfter", _completeBuildingOpenerAfter);
}

// The text follows "has no ", which is why the range checks are worded as "_completeTileStepAfter
// of 0 or more".
void WorldSandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "WorldSandboxBootstrap", std::string("has no ") + field);
}

void WorldSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_tileStep), "_tileStep");
    RequireField(static_cast<bool>(_buildingOpener), "_buildingOpener");
    // Looks inside _tileStep, so it relies on the reference check above; the same goes for the
    // opener's zone.
    RequireField(_tileStep->SpendZone() != nullptr, "_spendZone on its _tileStep");
    RequireField(_buildingOpener->SpendZone() != nullptr, "_spendZone on its _buildingOpener");
    // A delay of 0 is allowed and is met on the first Update.
    RequireField(_completeTileStepAfter >= 0.0f, "_completeTileStepAfter of 0 or more");
    RequireField(_completeBuildingOpenerAfter >= 0.0f, "_completeBuildingOpenerAfter of 0 or more");
    UI::MainCanvas* mainCanvas = _defaultSceneBootstrap->MainCanvas();
    RequireField(mainCanvas != nullptr, "main canvas on its _defaultSceneBootstrap");
    UI::OfferClaimUI* claimScreen = mainCanvas->OfferClaimScreen();
    RequireField(claimScreen != nullptr, "_offerClaimUI on the main canvas");
    auto* audioPlayer = _defaultSceneBootstrap->GlobalAudioPlayer();
    RequireField(audioPlayer != nullptr, "audio player: its _defaultSceneBootstrap has not run");
    auto* gameAds = Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>();
    RequireField(gameAds != nullptr, "IGameAds among the project services");
    // Both services were checked just above, so the screen gets real references.
    claimScreen->Construct(engine::MakeRef(audioPlayer), engine::MakeRef(gameAds));

    // Counted from here by this component's frames: the scene's objects are not active yet, so no routine can
    // wait for it.
    _passedTime = 0.0f;
    // Cleared together with the timer, so that running Bootstrap again replays both delays from
    // zero.
    _tileStepDone = false;
    _buildingOpenerDone = false;
    // Update switches the component off when it has finished, so it is switched on again here.
    SetEnabled(true);
}

void WorldSandboxBootstrap::Update()
{
    _passedTime += engine::Time::DeltaTime();
    // Both delays count from the same start, not one after the other. With delays of 2 and 5 s the
    // opener completes 3 s after the tile step; with equal delays both complete in one frame, the
    // tile step first.
    if (!_tileStepDone && _passedTime >= _completeTileStepAfter)
    {
        // Set before the call, so the step is tried once, whatever completing it sets off.
        _tileStepDone = true;
        CompleteIfNotOpened(*_tileStep);
    }
    if (!_buildingOpenerDone && _passedTime >= _completeBuildingOpenerAfter)
    {
        _buildingOpenerDone = true;
        CompleteIfNotOpened(*_buildingOpener);
    }
    // With both steps handled there is nothing left to count, and the per-frame work ends.
    if (_tileStepDone && _buildingOpenerDone)
        SetEnabled(false);
}

void WorldSandboxBootstrap::CompleteIfNotOpened(Level::Progression::ProgressTarget& step)
{
    // A step may have been opened some other way during the delay; it is then left as it is and
    // still counts as done.
    if (!step.IsOpened())
        step.CompleteTarget();
}

} // namespace Quorvane::Boot
