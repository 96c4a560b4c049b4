/*
 * Chooses how a body falls when its health reports a directed death, and plays a matching
 * animation. The blow's origin is turned into local space and then into a side, that side is
 * checked for room in the physics world, and a random clip of the final side is played on the full
 * body. Construct has to come before Initialize, which does the subscribing. The character's logic
 * is switched off last.
 */
#include "game/characters/Characters/CharacterDeath.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/Helpers/MathExtensions.h"

#include <array>
#include <cmath>
#include <span>

namespace Quorvane::Characters
{

namespace
{
// The room a fallen body takes, along its fall from the feet: the head and trunk ahead, the legs behind, and
// its breadth and height above the ground. [Units: wu]
constexpr float TrunkLength = 1.2f;
constexpr float LegsLength = 1.0f;
constexpr float HalfBreadth = 0.3f;
constexpr float LyingHeight = 0.5f;
// Above the ground the body lies on, so that the ground itself is not in the way. [Units: wu]
constexpr float GroundClearance = 0.1f;
// The order is the priority in which other sides are tried when the blow's side is blocked.
constexpr std::array<std::string_view, 4> Sides{"Forward", "Backward", "Left", "Right"};

// The way a body falls to that side, in the character's turning space.
engine::Vector3 LocalFallDirection(std::string_view side)
{
    if (side == "Backward")
        return {0.0f, 0.0f, -1.0f};
    if (side == "Left")
        return {-1.0f, 0.0f, 0.0f};
    if (side == "Right")
        return {1.0f, 0.0f, 0.0f};
    // Forward, and also the result for a name not matched above.
    return {0.0f, 0.0f, 1.0f};
}

template <std::size_t N> std::string_view RandomOf(const std::array<std::string_view, N>& names)
{
    // Relies on the integer Range leaving out its upper bound, since index N would lie past the
    // array.
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}
} // namespace

void CharacterDeath::Initialize()
{
    // Returning before the flag is set lets Initialize be called again once there is a character;
    // after that, the flag prevents handling one death twice.
    if (_initialized || !_character)
        return;
    _initialized = true;
    _character->Health().DiedDirectional().Subscribe(this, &CharacterDeath::OnDiedDirectional);
}

std::string_view CharacterDeath::DeathSideFor(const engine::Vector3& localOrigin) const
{
    const float length =
        std::sqrt(localOrigin.x * localOrigin.x + localOrigin.y * localOrigin.y + localOrigin.z * localOrigin.z);
    // An origin practically at the character's own position has no direction; the zero vector
    // avoids a division by almost nothing.
    const engine::Vector3 direction = length < 0.00001f ? engine::Vector3{0.0f} : localOrigin / length;
    // Negating x makes the left side positive: an origin at (-1, 0, 0) gives about 90 degrees,
    // which lies in the left range. Height has no part in the angle.
    const float angle = Helpers::MathExtensions::FastAtan2(-direction.x, direction.z) * 57.29578f;
    // The ranges share their borders, so the order decides: exactly 60 counts as Forward. Whatever
    // no range takes, such as 180, is Backward.
    if (_forwardAngle.IsValueIn(angle))
        return "Forward";
    if (_leftAngle.IsValueIn(angle))
        return "Left";
    if (_rightAngle.IsValueIn(angle))
        return "Right";
    return "Backward";
}

bool CharacterDeath::FallRoomIsClear(std::string_view side) const
{
    // With no physics world there is nothing to collide with, so the blow's side stands.
    if (!_character || !_character->GetEngine().FindModule<engine::PhysicsWorld>())
        return true;
    const engine::Vector3 feet = _character->Position();
    // Subtracting the transformed zero point cancels the position and leaves the world direction
    // of the fall. It is then flattened, because the box lies level.
    engine::Vector3 along = _character->TransformPoint(LocalFallDirection(side)) - _character->TransformPoint({});
    along.y = 0.0f;
    along = engine::Vec::Normalized(along);
    if (engine::Vec::SqrMagnitude(along) == 0.0f)
        return true;
    // The centre sits 0.1 ahead of the feet because the trunk is longer than the legs. With a half
    // length of 1.1 the box reaches from 1.0 behind to 1.2 ahead, and in height from 0.1 to 0.6
    // above the feet.
    const engine::Vector3 centre = feet + along * (0.5f * (TrunkLength - LegsLength)) +
                                   engine::Vector3{0.0f, GroundClearance + 0.5f * LyingHeight, 0.0f};
    const engine::Vector3 halfExtents{HalfBreadth, 0.5f * LyingHeight, 0.5f * (TrunkLength + LegsLength)};
    const engine::Quaternion facing = engine::Quat::LookRotation(along, engine::Vec3::Up);
    // Characters (the body itself, its killer, the other fallen) and triggers take no room.
    const int solids =
        engine::Physics::AllLayers & ~Helpers::Layers::Character() & ~Helpers::Layers::CharacterTrigger();
    // One slot is enough, as only the presence of a hit matters.
    std::array<engine::Collider*, 1> found{};
    return engine::Physics::OverlapBox(centre, halfExtents, found, facing, solids,
                                       engine::QueryTriggerInteraction::Ignore) == 0;
}

std::string_view CharacterDeath::FallSideFrom(std::string_view blowSide) const
{
    if (FallRoomIsClear(blowSide))
        return blowSide;
    // If Left was hit and blocked, Forward is tried first, then Backward, then Right.
    for (std::string_view side : Sides)
        if (side != blowSide && FallRoomIsClear(side))
            return side;
    return blowSide;
}

void CharacterDeath::OnDiedDirectional(Combat::Health::IDamageable&, const engine::Vector3& origin,
                                       const Combat::Weapons::AttackData&)
{
    using Helpers::AnimationsCharacter;
    const std::string_view side = FallSideFrom(DeathSideFor(_character->InverseTransformPoint(origin)));
    std::string_view name;
    if (side == "Forward")
        name = RandomOf(AnimationsCharacter::DeathForwardAnimations);
    else if (side == "Left")
        name = RandomOf(AnimationsCharacter::DeathLeftAnimations);
    else if (side == "Right")
        name = RandomOf(AnimationsCharacter::DeathRightAnimations);
    else
        name = RandomOf(AnimationsCharacter::DeathBackwardAnimations);
    if (CharacterAnimator* animator = _character->GetCharacterAnimator())
    {
        // Combat animation and upper layers are cleared before the death clip starts, so that they
        // do not play over it.
        animator->PlayCombatAnimation(AnimationsCharacter::NoneAnimation);
        animator->DisableAllLayersExceptDefault();
        animator->PlayCustomAnimationUnstoppable(engine::Animator::StringToHash(name),
                                                 CharacterAnimationLayer::FullBody, 1.0f);
    }
    // Outside the animator check, so a character without an animator is switched off too.
    _character->DisableLogic();
}

} // namespace Quorvane::Characters
