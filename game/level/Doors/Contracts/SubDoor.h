#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

namespace Quorvane::Environment::Doors
{

// One leaf of a door (a gate wing, a house door, a chest's lid): it turns, and optionally moves, between a closed
// pose and two opened ones. It works per frame only while it animates.
class SubDoor : public engine::Component
{
public:
    SubDoor();

    // Once: prepares the leaf's animation on its own transform and leaves the leaf idle; later calls do nothing.
    void Initialize();
    void AnimateToOpened();
    void AnimateToInverseOpened();
    void AnimateToClosed();
    // Puts the leaf at its closed pose at once; a running animation stops.
    void JumpToClosedImmediate();

    bool IsAnimating() const { return Enabled(); }
    const engine::Vector3& ClosedRotation() const { return _closedRotation; }
    const engine::Vector3& OpenedRotation() const { return _openedRotation; }
    const engine::Vector3& InversedOpenedRotation() const { return _inversedOpenedRotation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    // Starts from wherever the leaf stands; a pose the animation already heads for changes nothing.
    void AnimateTo(const engine::Vector3& rotation, const engine::Vector3& position);

    // [Units: s] [Limit: > 0]
    float _animationTime = 0.5f;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Local Euler angles. [Units: deg]
    engine::Vector3 _closedRotation{0.0f};
    engine::Vector3 _openedRotation{0.0f};
    engine::Vector3 _inversedOpenedRotation{0.0f};
    bool _updatePosition = false;
    engine::AnimationCurve _movementCurveXZ = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _movementCurveY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Local positions. [Units: wu]
    engine::Vector3 _closedPosition{0.0f};
    engine::Vector3 _openedPosition{0.0f};
    engine::Vector3 _inversedOpenedPosition{0.0f};
    Helpers::UberTransformLocalAnimation _moveState;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Doors
