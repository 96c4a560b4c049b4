/*
 * Offers the same vocabulary in two forms: text constants and lists known at compile time, and
 * integer ids that the .cpp file computes at start-up. Text suits places where a name is stored or
 * chosen, ids suit comparisons; GetHash leads from the first form to the second. Everything is
 * static, so no instance is needed.
 */
#pragma once

#include <array>
#include <string_view>

namespace Quorvane::Helpers
{

// The character animator's vocabulary: the animator ids of its state and parameter names, computed once.
class AnimationsCharacter
{
public:
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr int UPPER_BODY_LAYER = 1;

    static constexpr std::string_view NONE_ANIMATION = "None";
    static constexpr std::string_view TREE_CUT = "TreeCut";
    static constexpr std::string_view ROTATE_RIGHT_HAND_WORK = "RotateRightHandWork";
    static constexpr std::string_view ROTATE_SMALL_RIGHT_HAND_WORK = "RotateSmallRightHandWork";
    static constexpr std::string_view MAGIC_WORK_CAST = "MagicWorkCast";
    // The three fishing names, TURN_VALVE and OVEN_BAKE_BREAD have no id constant below; pass them
    // to GetHash to get one.
    static constexpr std::string_view FISHING_ROD_THROW = "FishingRod_Throw";
    static constexpr std::string_view FISHING_ROD_IDLE = "FishingRod_Idle";
    static constexpr std::string_view FISHING_ROD_END = "FishingRod_End";
    static constexpr std::string_view TURN_VALVE = "TurnValve";
    static constexpr std::string_view OVEN_BAKE_BREAD = "OvenBakeBread";
    static constexpr std::string_view REWARD_FULL = "RewardFull";
    static constexpr std::string_view WAVING = "Waving";
    static constexpr std::string_view KNOCKED_OUT = "KnockedOut";
    static constexpr std::string_view GET_UP = "GetUp";

    // In these lists the size is part of the type: one entry too many does not compile, but one
    // too few leaves an empty name at the end. Adjust the number whenever an entry is added or
    // removed.
    static constexpr std::array<std::string_view, 2> RestAnimations{"Rest_Standing_1", "Rest_Leaning_1"};
    // The names are written out again rather than taken from the constants above, so renaming an
    // animation means changing both. "None" is an ordinary entry, and code that walks the list
    // meets it first.
    static constexpr std::array<std::string_view, 10> JobAnimations{
        "None",          "TreeCut",          "RotateRightHandWork", "RotateSmallRightHandWork",
        "MagicWorkCast", "FishingRod_Throw", "FishingRod_Idle",     "FishingRod_End",
        "TurnValve",     "OvenBakeBread"};
    // Both names also occur in JobAnimations; keep the spelling identical, since a different text
    // hashes as a different name.
    static constexpr std::array<std::string_view, 2> JobBodyTopAnimations{"None", "TreeCut"};
    static constexpr std::array<std::string_view, 4> CustomAnimations{"None", "Waving", "KnockedOut", "GetUp"};
    // Forward has three variants and the other directions one each, so take an index from the size
    // of the list in use and not from a shared count.
    static constexpr std::array<std::string_view, 3> DeathForwardAnimations{"Death_Forward_1", "Death_Forward_2",
                                                                            "Death_Forward_3"};
    static constexpr std::array<std::string_view, 1> DeathLeftAnimations{"Death_Left_1"};
    static constexpr std::array<std::string_view, 1> DeathRightAnimations{"Death_Right_1"};
    static constexpr std::array<std::string_view, 1> DeathBackwardAnimations{"Death_Backward_1"};

    // Values are given only in the .cpp file, so elsewhere these are not constant expressions:
    // they cannot serve as case labels or template arguments. Compare them with if, and do not
    // read them from another file's static initializers.
    static const int TreeCutSpeedMultiplier;
    static const int DefaultAttackSpeedMultiplier;
    static const int LegAttackSpeedMultiplier;
    static const int VelocityX;
    static const int VelocityZ;
    static const int IsMoving;
    static const int NoneAnimation;
    static const int Idle;
    static const int Moving;
    static const int Sprinting;
    static const int IdlePushing;
    static const int MovingPushing;
    static const int IdleCombat;
    static const int MovingCombat;
    static const int TreeCut;
    static const int RotateRightHandWork;
    static const int RotateSmallRightHandWork;
    static const int MagicWorkCast;
    static const int RewardFull;
    static const int RewardStart;
    static const int RewardIdle;
    static const int RewardEnd;
    static const int Flying;
    static const int Drown;
    static const int Surrender;
    static const int Waving;
    static const int KnockedOut;
    static const int GetUp;
    static const int CustomAnimation_0;
    static const int CustomAnimation_1;
    static const int CustomAnimation_2;
    static const int Attack;
    static const int LegAttack;
    static const int BowAttackStart;
    static const int BowAttackIdle;
    static const int BowAttackRelease;
    static const int RunCharge;
    static const int RunAttack;
    static const int ShowWeapon;
    static const int HideWeapon;
    static const int Stunned;
    static const std::array<int, 16> ComboAttacks;
    static const int BossIdleSit;
    static const int BossRisesJump;
    static const int BossRisesLanded;
    static const int DrinkStart;
    static const int DrinkLoop;
    static const int MouthFireStart;
    static const int MouthFireEnd;
    static const int ThrowPrepare;
    static const int Throw;
    static const int ThrowEnd;

    static bool IsIdleOrNone(int animationHash);
    // Hashes the text on each call; where the id is already at hand, the integer overload saves
    // that work.
    static bool IsIdleOrNone(std::string_view animationName);
    static bool IsAnimationMoving(int animationHash);
    static int GetHash(std::string_view animationName);
    // The id of "Attack_Combo_" + index, for an index from 0 to 15.
    static int GetComboAnimationName(int comboAttackIndex);
};

} // namespace Quorvane::Helpers
