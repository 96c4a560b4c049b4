/*
 * Waits for a claim on the raid's chest, lets the hero say a line, then loads the return scene
 * after a delay. Construct must supply the scene changer before Initialize, which subscribes to
 * the chest action. A claim starts the wait and raises PlayerStartedReturningToMainCity without
 * waiting for the load.
 */
#include "game/combat/Raid/ReturnToMainCityAfterClaim.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/ChestShowItemInHandAction.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Environment::Raid
{

void ReturnToMainCityAfterClaim::Construct(UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                                           Core::ISceneChanger& sceneChanger,
                                           engine::Ref<Core::SceneData> sceneToReturn)
{
    _speechBubbleCreator.Reset(speechBubbleCreator);
    _sceneChanger.Reset(&sceneChanger);
    _returnScene = std::move(sceneToReturn);
}

void ReturnToMainCityAfterClaim::Initialize()
{
    if (_initialized)
        return;
    if (!_sceneChanger)
        Helpers::ThrowMisconfigured(*this, "ReturnToMainCityAfterClaim", "was not constructed with a scene changer");
    if (!_chestClaimAction)
        Helpers::ThrowMisconfigured(*this, "ReturnToMainCityAfterClaim", "has no _chestClaimAction");
    // Set only after both checks pass, so an Initialize that threw can be called again, while a
    // repeat after success cannot subscribe twice.
    _initialized = true;
    _chestClaimAction->PlayerClaimedResource.Subscribe(this, &ReturnToMainCityAfterClaim::OnPlayerClaimedResource);
}

void ReturnToMainCityAfterClaim::OnPlayerClaimedResource(Core::Raids::StaticRaidData*, Characters::Player& player)
{
    if (_speechBubbleCreator && _afterClaimDialog)
        _speechBubbleCreator->CreateSpeechBubble(*_afterClaimDialog, player);
    // The lambda uses this component when the wait ends: with the default delay, 3 seconds after
    // the claim.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeChangeScene, [this] { LoadReturnScene(); });
    PlayerStartedReturningToMainCity();
}

// A null return scene is accepted by Construct and Initialize and noticed only here, after the
// claim event has already gone out.
void ReturnToMainCityAfterClaim::LoadReturnScene()
{
    if (!_returnScene)
    {
        engine::Log::Error("ReturnToMainCityAfterClaim: no scene to return to (no previous scene and no main city "
                           "in the scenes catalogue); staying in the raid",
                           this);
        return;
    }
    // Dropped by the scene changer while another load is pending.
    _sceneChanger->LoadScene(*_returnScene);
}

void ReturnToMainCityAfterClaim::OnDestroy()
{
    // The subscription exists only after a successful Initialize, and the chest action may be gone
    // by now.
    if (_initialized && _chestClaimAction)
        _chestClaimAction->PlayerClaimedResource.UnsubscribeAll(this);
}

void ReturnToMainCityAfterClaim::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_chestClaimAction", _chestClaimAction);
    visitor("_afterClaimDialog", _afterClaimDialog);
    visitor("_delayBeforeChangeScene", _delayBeforeChangeScene);
}

} // namespace Quorvane::Environment::Raid
