/*
 * Start finds the cut-scene player through the level services and subscribes to its two events,
 * which then switch the object between opposite states. The player is kept in a Ref so that
 * OnDestroy can leave the same events. Which cut-scene is playing makes no difference: both
 * handlers ignore their arguments.
 */
#include "game/level/Environment/LevelDesign/ShowHideWithCutSceneActive.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"

namespace Quorvane::Environment::LevelDesign
{

void ShowHideWithCutSceneActive::Start()
{
    _cutscenesPlayer = Core::LevelServices::GetService<Level::TimelineCutscenes::ITimelineCutscenesPlayer>();
    Level::TimelineCutscenes::ITimelineCutscenesPlayer* player = _cutscenesPlayer.Get();
    if (!player)
        return; // the locator has told why
    player->CutsceneStarted().Subscribe(this, &ShowHideWithCutSceneActive::OnCutsceneStarted);
    player->CutsceneEnded().Subscribe(this, &ShowHideWithCutSceneActive::OnCutsceneEnded);
}

void ShowHideWithCutSceneActive::OnCutsceneStarted(Level::TimelineCutscenes::ITimelineCutscenesPlayer&,
                                                   const Level::Cutscenes::TimelineCutscene&)
{
    GetGameObject().SetActive(_whenCutsceneActive == ShowAction::Show);
}

void ShowHideWithCutSceneActive::OnCutsceneEnded(Level::TimelineCutscenes::ITimelineCutscenesPlayer&,
                                                 const Level::Cutscenes::TimelineCutscene&)
{
    // The opposite of the state set at the start, not a return to the authored one: with Show, an
    // object authored active stays visible until the first cut-scene and is hidden after it.
    GetGameObject().SetActive(_whenCutsceneActive == ShowAction::Hide);
}

void ShowHideWithCutSceneActive::OnDestroy()
{
    // Empty when Start found no player, and then nothing was subscribed.
    if (Level::TimelineCutscenes::ITimelineCutscenesPlayer* player = _cutscenesPlayer.Get())
    {
        player->CutsceneStarted().Unsubscribe(this, &ShowHideWithCutSceneActive::OnCutsceneStarted);
        player->CutsceneEnded().Unsubscribe(this, &ShowHideWithCutSceneActive::OnCutsceneEnded);
    }
}

void ShowHideWithCutSceneActive::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_whenCutsceneActive", _whenCutsceneActive);
}

} // namespace Quorvane::Environment::LevelDesign
