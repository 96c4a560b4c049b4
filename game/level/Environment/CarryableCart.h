#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine
{
class Collider;
class Transform;
} // namespace engine

namespace Quorvane
{
class CartBody;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Environment
{

class CartSpeedData;

// A hand cart a character pushes. While pushed it follows its owner at a fixed distance in his local space,
// turning smoothly toward him, spins its wheels by the distance it travelled, slows him by its speed data, has
// him play the pushing animation, keeps its own blocking colliders off and tilts its body into the pushed pose.
// Free, it rests: colliders on, body at rest, no per-frame work. The following runs after the rest of the
// frame's work (movement, navigation, animation), so that the cart stands where its owner ended the frame.
//
// Its turning smoothing time is the speed data's factor times the frame time, so it turns faster in frames
// of a higher rate.
class CarryableCart final : public engine::Component
{
public:
    // Once: checks the wiring (a cart without body or speed data is a designer error) and prepares the body.
    // The cart does it itself when it starts; later calls do nothing.
    void Initialize();
    // Another owner is removed first.
    void SetOwner(Characters::Character& owner);
    // Without an owner it still puts the cart into the free state.
    void RemoveOwner();
    // Puts the cart at once at its place behind the owner, facing him, with no swing left; nothing without one.
    void TeleportToTargetPosition();

    // Where carried things are attached.
    engine::Transform* HoldPoint() const { return _holdPoint.Get(); }
    Characters::Character* Owner() const { return _owner.Get(); }
    bool IsFollowing() const { return _isFollowing; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A cart whose owner was set by the designer is pushed from its start.
    void Start() override;
    void AfterAnimationUpdate() override;

private:
    void GetTargetPositionAndRotation(const engine::Vector3& ownerPosition, engine::Vector3& position,
                                      engine::Quaternion& rotation) const;
    void SetFollowing(bool following);

    engine::Ref<Characters::Character> _owner;
    // The cart's place in the owner's local space. [Units: wu]
    engine::Vector3 _offsetFromTarget{0.0f};
    engine::Ref<CartSpeedData> _speedData;
    engine::Ref<engine::Transform> _holdPoint;
    engine::Ref<CartBody> _body;
    // Each spins about its own local x axis.
    std::vector<engine::Ref<engine::Transform>> _wheels;
    // The cart's blocking colliders, off while it is pushed.
    std::vector<engine::Ref<engine::Collider>> _colliders;

    // The turning smoothing's rate, kept between frames.
    engine::Vector4 _velocity{0.0f, 0.0f, 0.0f, 1.0f};
    bool _initialized = false;
    bool _isFollowing = false;
};

} // namespace Quorvane::Environment
