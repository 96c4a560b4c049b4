#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}

namespace Quorvane::Level::TimelineCutscenes
{
class ITimelineCutscenesPlayer;
}

namespace Quorvane
{

// The progression step of watching a cut-scene to its end. The cut-scene starts a while after the step became
// active; asked while another one plays, the player drops it and the step stays current until the scene loads
// again.
class WatchCutsceneProgressionTarget
    : public Level::Progression::ProgressTargetWithRecord<Progression::SimpleMessageMissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    // Once: the cut-scene's end and a skip may both come.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its cut-scene, or a scene without the cut-scene player, is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;

private:
    // [Units: s] Not negative.
    float _delayBeforeStartCutscene = 1.0f;
    engine::Ref<Level::Cutscenes::TimelineCutscene> _cutscene;
    engine::Ref<Level::TimelineCutscenes::ITimelineCutscenesPlayer> _cutscenesPlayer;

    void StartCutscene();
};

} // namespace Quorvane
