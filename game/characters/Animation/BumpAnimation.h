#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

namespace Quorvane::Characters
{

class IPositionProvider;

// A bone tilting away from a bump for `_animationTime`, by how hard the bump was against the character's own
// motion; a weaker bump does not cut a stronger one short. It runs per frame only while a tilt plays, whatever
// the character's logic.
class BumpAnimation : public engine::Component, public ICharacterDataUser
{
public:
    void SetNewCharacter(Character& character) override;
    // Listens to the character's bumps (once); per-frame work off.
    void Initialize() override;
    void OnLogicEnabled() override {}
    void OnLogicDisabled() override {}

    // [Units: world position, wu/s]
    void OnBumped(Character& character, const engine::Vector3& bumpOrigin, const engine::Vector3& bumpVelocity,
                  IPositionProvider* bumpSender);
    // The bump's speed beyond the character's own along it, as a share of `_velocityToMaxBump`; with no bump
    // velocity, the character's own speed. Not clamped: strong bumps tilt beyond `_maxBumpAngle`. [Units: wu/s]
    float CalculateBumpPower(const engine::Vector3& bumpVelocity, const engine::Vector3& characterVelocity) const;

    const engine::Quaternion& TargetRotation() const { return _targetRotation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _boneToRotate;
    engine::AnimationCurve _rotaionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _animationTime = 0.5f;      // [Units: s]
    float _minVelocityToBump = 1.0f;  // [Units: wu/s]
    float _velocityToMaxBump = 10.0f; // [Units: wu/s]
    float _maxBumpAngle = 40.0f;      // [Units: degrees]

    float _lastBumpPower = 0.0f;
    engine::Ref<Character> _character;
    float _passedTime = 0.0f;
    engine::Quaternion _originalStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _subscribed = false;
};

} // namespace Quorvane::Characters
