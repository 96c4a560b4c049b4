#include "game/characters/Characters/CharacterDeath.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/MathExtensions.h"

#include <cmath>
#include <span>

namespace Quorvane::Characters
{

namespace
{
template <std::size_t N> std::string_view RandomOf(const std::array<std::string_view, N>& names)
{
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}
} // namespace

void CharacterDeath::Initialize()
{
    if (_initialized || !_character)
        return;
    _initialized = true;
    _character->Health().DiedDirectional().Subscribe(this, &CharacterDeath::OnDiedDirectional);
}

std::string_view CharacterDeath::DeathSideFor(const engine::Vector3& localOrigin) const
{
    const float length =
        std::sqrt(localOrigin.x * localOrigin.x + localOrigin.y * localOrigin.y + localOrigin.z * localOrigin.z);
    const engine::Vector3 direction = length < 0.00001f ? engine::Vector3{0.0f} : localOrigin / length;
    const float angle = Helpers::MathExtensions::FastAtan2(-direction.x, direction.z) * 57.29578f;
    if (_forwardAngle.IsValueIn(angle))
        return "Forward";
    if (_leftAngle.IsValueIn(angle))
        return "Left";
    if (_rightAngle.IsValueIn(angle))
        return "Right";
    return "Backward";
}

void CharacterDeath::OnDiedDirectional(Combat::IDamageable&, const engine::Vector3& origin, const Combat::AttackData&)
{
    using Helpers::AnimationsCharacter;
    const std::string_view side = DeathSideFor(_character->InverseTransformPoint(origin));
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
        animator->PlayCombatAnimation(AnimationsCharacter::NoneAnimation);
        animator->DisableAllLayersExceptDefault();
        animator->PlayCustomAnimationUnstoppable(engine::Animator::StringToHash(name),
                                                 CharacterAnimationLayer::FullBody, 1.0f);
    }
    _character->DisableLogic();
}

} // namespace Quorvane::Characters
