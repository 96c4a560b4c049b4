#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Core::GameProgression
{
class IGlobalGameProgression;
}

namespace Quorvane::Level::Progression
{

// The progression step of another scene's progression being finished. It looks once, one frame after each
// activation: a scene finished later is seen at a later activation, normally the next load of this scene.
// Completing it marks that scene finished.
class WaitForSceneFinishTarget : public ProgressTargetWithRecord<Quorvane::Progression::SimpleMessageMissionData>
{
public:
    WaitForSceneFinishTarget();

    bool CanSafelySkip() const override { return false; }
    // Not guarded.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its scene, or a progression without the game's finished scenes, is a configuration error.
    void OnInitialized() override;
    // Its object comes on and the check is started for the next frame.
    void OnBecameActiveTarget() override;

private:
    engine::Ref<Core::SceneData> _sceneDataToCheck;
    engine::Ref<Core::GameProgression::IGlobalGameProgression> _globalGameProgression;

    void CheckSceneFinished();
};

} // namespace Quorvane::Level::Progression
