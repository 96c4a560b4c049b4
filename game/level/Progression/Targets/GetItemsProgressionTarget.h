#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Level::Progression
{

// The progression step of picking up items laid out in the scene. The items lie at their marks from the scene's
// start; once the step is shown, the hero standing in its trigger takes them one at a time, last laid first, while
// he has room for them. The step completes with the last one taken.
class GetItemsProgressionTarget : public ProgressTargetWithRecord<Quorvane::Progression::SimpleMessageMissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    // A step loaded as done gives its laid-out items back.
    void OpenFromLoadedData() override;
    void CompleteTarget() override;

    // Lets the hero pick up, or keeps him from it (while a cut-scene plays).
    void SetTriggerActive(bool active);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // Lays the items out, opened step or not. A step without its trigger or kind is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    // [Units: s]
    float _delayBetweenResourcePickUp = 0.2f;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    std::vector<engine::Ref<engine::Transform>> _resourcePositions;
    std::vector<engine::Ref<WorldResources::WorldResource>> _resources;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
    // [Units: s]
    float _passedTime = 0.0f;

    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);
    void TakeNextItem();
    void StopPicking();
};

} // namespace Quorvane::Level::Progression
