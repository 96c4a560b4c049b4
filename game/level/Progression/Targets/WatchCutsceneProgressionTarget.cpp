/*
 * Plays a cut-scene after a delay and completes the step when the player calls back. OnConstructed
 * looks the player up among the level services, and OnInitialized insists on both player and
 * cut-scene, so StartCutscene can use them unchecked. Control then runs from activation through
 * the wait to StartCutscene and on to CompleteTarget.
 */
#include "game/level/Progression/Targets/WatchCutsceneProgressionTarget.h"

#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"

namespace Quorvane
{

void WatchCutsceneProgressionTarget::CompleteTarget()
{
    // Completing the step by a skip cancels neither the wait nor the playback, so the cut-scene's
    // callback can still arrive afterwards and must end here without announcing completion twice.
    if (IsOpened())
        return;
    MarkOpenedAndComplete();
}

void WatchCutsceneProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_delayBeforeStartCutscene", _delayBeforeStartCutscene);
    visitor("_cutscene", _cutscene);
}

void WatchCutsceneProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                   Progression::LevelProgression&,
                                                   engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _cutscenesPlayer.Reset(Core::LevelServices::GetService<Level::TimelineCutscenes::ITimelineCutscenesPlayer>());
}

void WatchCutsceneProgressionTarget::OnInitialized()
{
    if (!_cutscene)
        Helpers::ThrowMisconfigured(*this, "WatchCutsceneProgressionTarget", "has no _cutscene");
    if (!_cutscenesPlayer)
        Helpers::ThrowMisconfigured(*this, "WatchCutsceneProgressionTarget", "found no cut-scene player in its scene");
}

void WatchCutsceneProgressionTarget::OnBecameActiveTarget()
{
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStartCutscene, [this] { StartCutscene(); });
}

void WatchCutsceneProgressionTarget::StartCutscene()
{
    // Dropped while another cut-scene plays: the callback never comes.
    _cutscenesPlayer->Play(*_cutscene, [this](const Level::Cutscenes::TimelineCutscene&) { CompleteTarget(); });
}

} // namespace Quorvane
