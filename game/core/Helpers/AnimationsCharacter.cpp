/*
 * Turns the animator's state and parameter names into integer ids and sorts some of those ids into
 * idle and moving groups. The ids are filled in during static initialization, and the queries then
 * only compare integers. Text enters through GetHash, which uses the same hash function as the
 * constants, so an id made from a name at run time equals the constant for that name. The class
 * keeps no other state, so the queries can be called in any order once the constants are set.
 */
#include "game/core/Helpers/AnimationsCharacter.h"

#include "engine/animation/AnimatorHash.h"

#include <string>

namespace Quorvane::Helpers
{

namespace
{
std::array<int, 16> ComboIds()
{
    std::array<int, 16> ids{};
    // The index is appended without padding, so entry 7 comes from "Attack_Combo_7" and entry 12
    // from "Attack_Combo_12". The count 16 also stands in the array types here and in the header;
    // change them together.
    for (int i = 0; i < 16; ++i)
        ids[static_cast<std::size_t>(i)] = engine::AnimatorHash("Attack_Combo_" + std::to_string(i));
    return ids;
}
} // namespace

const int AnimationsCharacter::TreeCutSpeedMultiplier = engine::AnimatorHash("TreeCutSpeedMultiplier");
const int AnimationsCharacter::DefaultAttackSpeedMultiplier = engine::AnimatorHash("DefaultAttackSpeedMultiplier");
const int AnimationsCharacter::LegAttackSpeedMultiplier = engine::AnimatorHash("LegAttackSpeedMultiplier");
const int AnimationsCharacter::VelocityX = engine::AnimatorHash("VelocityX");
const int AnimationsCharacter::VelocityZ = engine::AnimatorHash("VelocityZ");
const int AnimationsCharacter::IsMoving = engine::AnimatorHash("IsMoving");
// Hashed from the word "None" like the other names, so compare with this constant and not with 0.
const int AnimationsCharacter::NoneAnimation = engine::AnimatorHash("None");
const int AnimationsCharacter::Idle = engine::AnimatorHash("Idle");
const int AnimationsCharacter::Moving = engine::AnimatorHash("Moving");
const int AnimationsCharacter::Sprinting = engine::AnimatorHash("Sprinting");
const int AnimationsCharacter::IdlePushing = engine::AnimatorHash("IdlePushing");
const int AnimationsCharacter::MovingPushing = engine::AnimatorHash("MovingPushing");
// The text, not the member's name, decides the id, and some differ by underscores: IdleCombat
// comes from "Idle_Combat" but IdlePushing from "IdlePushing". The compiler cannot check the
// spelling against the animator.
const int AnimationsCharacter::IdleCombat = engine::AnimatorHash("Idle_Combat");
const int AnimationsCharacter::MovingCombat = engine::AnimatorHash("Moving_Combat");
const int AnimationsCharacter::TreeCut = engine::AnimatorHash("TreeCut");
const int AnimationsCharacter::RotateRightHandWork = engine::AnimatorHash("RotateRightHandWork");
const int AnimationsCharacter::RotateSmallRightHandWork = engine::AnimatorHash("RotateSmallRightHandWork");
const int AnimationsCharacter::MagicWorkCast = engine::AnimatorHash("MagicWorkCast");
const int AnimationsCharacter::RewardFull = engine::AnimatorHash("RewardFull");
const int AnimationsCharacter::RewardStart = engine::AnimatorHash("RewardStart");
const int AnimationsCharacter::RewardIdle = engine::AnimatorHash("RewardIdle");
const int AnimationsCharacter::RewardEnd = engine::AnimatorHash("RewardEnd");
const int AnimationsCharacter::Flying = engine::AnimatorHash("Flying");
const int AnimationsCharacter::Drown = engine::AnimatorHash("Drown");
const int AnimationsCharacter::Surrender = engine::AnimatorHash("Surrender");
const int AnimationsCharacter::Waving = engine::AnimatorHash("Waving");
const int AnimationsCharacter::KnockedOut = engine::AnimatorHash("KnockedOut");
const int AnimationsCharacter::GetUp = engine::AnimatorHash("GetUp");
const int AnimationsCharacter::CustomAnimation_0 = engine::AnimatorHash("Custom_Animation_0");
const int AnimationsCharacter::CustomAnimation_1 = engine::AnimatorHash("Custom_Animation_1");
const int AnimationsCharacter::CustomAnimation_2 = engine::AnimatorHash("Custom_Animation_2");
const int AnimationsCharacter::Attack = engine::AnimatorHash("Attack");
const int AnimationsCharacter::LegAttack = engine::AnimatorHash("LegAttack");
const int AnimationsCharacter::BowAttackStart = engine::AnimatorHash("Bow_Attack_Start");
const int AnimationsCharacter::BowAttackIdle = engine::AnimatorHash("Bow_Attack_Idle");
const int AnimationsCharacter::BowAttackRelease = engine::AnimatorHash("Bow_Attack_Release");
const int AnimationsCharacter::RunCharge = engine::AnimatorHash("RunCharge");
const int AnimationsCharacter::RunAttack = engine::AnimatorHash("RunAttack");
const int AnimationsCharacter::ShowWeapon = engine::AnimatorHash("ShowWeapon");
const int AnimationsCharacter::HideWeapon = engine::AnimatorHash("HideWeapon");
const int AnimationsCharacter::Stunned = engine::AnimatorHash("Stunned");
// Built by a function call at start-up, so another file's static initializer may run earlier and
// still read zeros here.
const std::array<int, 16> AnimationsCharacter::ComboAttacks = ComboIds();
const int AnimationsCharacter::BossIdleSit = engine::AnimatorHash("Boss_Idle_Sit");
const int AnimationsCharacter::BossRisesJump = engine::AnimatorHash("Boss_Rises_Jump");
const int AnimationsCharacter::BossRisesLanded = engine::AnimatorHash("Boss_Rises_Landed");
const int AnimationsCharacter::DrinkStart = engine::AnimatorHash("DrinkStart");
const int AnimationsCharacter::DrinkLoop = engine::AnimatorHash("DrinkLoop");
const int AnimationsCharacter::MouthFireStart = engine::AnimatorHash("MouthFireStart");
const int AnimationsCharacter::MouthFireEnd = engine::AnimatorHash("MouthFireEnd");
const int AnimationsCharacter::ThrowPrepare = engine::AnimatorHash("ThrowPrepare");
const int AnimationsCharacter::Throw = engine::AnimatorHash("Throw");
const int AnimationsCharacter::ThrowEnd = engine::AnimatorHash("ThrowEnd");

// The combat and pushing variants of idle count as idle too. This is not the opposite of
// IsAnimationMoving: for TreeCut, for example, neither group lists the id.
bool AnimationsCharacter::IsIdleOrNone(int animationHash)
{
    return animationHash == Idle || animationHash == NoneAnimation || animationHash == IdleCombat ||
           animationHash == IdlePushing;
}

// Hashes the name and leaves the decision to the integer overload, so the group is listed in one
// place.
bool AnimationsCharacter::IsIdleOrNone(std::string_view animationName)
{
    return IsIdleOrNone(GetHash(animationName));
}

// Covers the states Moving, Moving_Combat, Sprinting and MovingPushing. The IsMoving constant is a
// separate id and is not consulted.
bool AnimationsCharacter::IsAnimationMoving(int animationHash)
{
    return animationHash == Moving || animationHash == MovingCombat || animationHash == Sprinting ||
           animationHash == MovingPushing;
}

int AnimationsCharacter::GetHash(std::string_view animationName)
{
    return engine::AnimatorHash(animationName);
}

// Returns an id, not text. The bounds-checked at() throws std::out_of_range for 16, and also for
// -1, which the cast turns into a huge index.
int AnimationsCharacter::GetComboAnimationName(int comboAttackIndex)
{
    return ComboAttacks.at(static_cast<std::size_t>(comboAttackIndex));
}

} // namespace Quorvane::Helpers
