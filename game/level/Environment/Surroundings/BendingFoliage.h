#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class SphereCollider;
class Transform;
} // namespace engine

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Environment::Surroundings
{

// A plant whose bending part leans away from the earliest character still standing in its trigger, by about
// `_maxBendAngle`, and straightens once nobody is there; direction and angle are smoothed. It works per frame
// only while it bends or straightens.
class BendingFoliage final : public engine::Component
{
public:
    static constexpr float NONE_ROTATION = 0.0f;

    // Once, at the start (later calls do nothing): reads the radius and listens to the trigger. Without a
    // trigger, its sphere or the bending part it logs and throws, naming the field.
    void Initialize();

    float CurrentAngle() const { return _currentAngle; }
    const engine::Vector3& CurrentFacing() const { return _currentFacing; }
    bool HasCharacterInside() const { return _hasCharacterInside; }
    Characters::Character* EnteredCharacter() const { return _enteredCharacter.Get(); }
    float BendRadius() const { return _bendRadius; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnItemEntered(Characters::Character& character);
    void OnItemExited(Characters::Character& character);
    // A trigger switched off lets everyone go while still listing them; at its end nobody is inside.
    void OnLastItemExited(Characters::Character& character);
    void ForgetCharacter();

    engine::Ref<Triggers::CharacterTrigger> _trigger;
    engine::Ref<engine::SphereCollider> _triggerCollider;
    engine::Ref<engine::Transform> _bendTarget;
    // [Units: °]
    float _maxBendAngle = 30.0f;
    // [Units: s] [Limit: > 0]
    float _bendSmoothTime = 0.3f;
    // [Units: s] [Limit: > 0]
    float _facingChangeSmoothTime = 0.4f;
    // [Units: °]
    float _minAngleToStop = 1.0f;
    float _bendRadius = 0.0f;
    engine::Vector3 _currentFacing{0.0f};
    engine::Vector3 _targetFacing{0.0f};
    engine::Vector3 _facingChangeVelocity{0.0f};
    float _velocity = 0.0f;
    float _currentAngle = 0.0f;
    bool _hasCharacterInside = false;
    engine::Ref<Characters::Character> _enteredCharacter;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Surroundings
