#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

namespace engine
{
class TwoBoneIKConstraint;
}

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
} // namespace Quorvane::WorldResources

namespace Quorvane::Characters
{

// The carrying hand pulled onto the carried pile: the rig's IK constraint weighs in while the character carries
// anything and out once the last item is gone, at `_animationSpeed`. Like the other bone add-ons the weight
// moves after the pose, so the rig takes each step on the next frame's pose.
class CharacterHandHoldAnimation : public engine::Component, public ICharacterDataUser
{
public:
    void SetNewCharacter(Character& character) override;
    // Listens to the character's carried pile (once) and aims at 1 when it already holds anything, else 0.
    void Initialize() override;
    void OnLogicEnabled() override { SetEnabled(true); }
    void OnLogicDisabled() override { SetEnabled(false); }

    void StartHoldAnimation() { _targetWeight = 1.0f; }
    void StopHoldAnimation() { _targetWeight = 0.0f; }
    float TargetWeight() const { return _targetWeight; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    void OnWorldResourceAdded(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource& added);
    void OnWorldResourceRemoved(WorldResources::WorldResourcesHolder& holder,
                                WorldResources::WorldResource& removedResource);

    engine::Ref<engine::TwoBoneIKConstraint> _ikConstraint;
    float _animationSpeed = 3.0f; // [Units: weight/s]
    engine::Ref<Character> _character;
    float _targetWeight = 0.0f;
    engine::Ref<WorldResources::WorldResourcesHolder> _holder; // the one listened to
};

} // namespace Quorvane::Characters
