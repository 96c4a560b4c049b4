/*
 * Defines the keys by which effects are pooled and requested, together with the table that ties
 * each key to its text name. The enum and the table are two separate lists that must agree:
 * ParticlesTypeName reads the table alone, while the particles player uses the enum value as its
 * map key.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>
#include <string_view>

namespace Quorvane::VFX
{

// The pooled effects the game plays by name; None plays nothing.
enum class ParticlesType
{
    // Also the initial type of asset entries and effect components, so one that was never set up
    // asks for no effect.
    None = -1,
    WoodFraction = 0,
    SmokePoofGround = 1,
    SimpleSmokePoof = 2,
    NovaMagicExplosion = 3,
    SphereBlueMagicExplosion = 4,
    LeafExplosionGreen = 5,
    AirPoof = 6,
    StunStarExplosion = 7,
    LegAttackWave = 8,
    SwordSlashDefaultAttackBlue = 9,
    SwordSlashChargedAttackBlue = 10,
    HealBig = 11,
    SwordSlashComboEndAttackBlue = 12,
    WaterSplashSmall = 13,
    WaterSplashOnWater = 14,
    WindTrails1 = 15,
    FireBallExplosion = 16,
    SwordSlashDefaultAttackPurple = 17,
    SwordSlashChargedAttackPurple = 18,
    SwordSlashComboEndAttackPurple = 19,
    PoisonExplosion = 20,
    MagicSpawnPoofBlue = 21,
    YellowSparksExplosion = 22,
    SwordFireExplosionImpact = 23,
    SwordSlashRvAttack = 24,
    SwordSlashRvChargedAttack = 25,
};

// The type's name, for messages.
std::string_view ParticlesTypeName(ParticlesType type);

} // namespace Quorvane::VFX

// A specialisation must be declared in a namespace enclosing the engine's template, which is why
// this stands outside Quorvane::VFX.
template <> struct engine::EnumNames<Quorvane::VFX::ParticlesType>
{
    // Each row repeats an enumerator's name and number by hand. A new enumerator without a row
    // still compiles, but ParticlesTypeName then returns its unknown text; a row with the wrong
    // number gives messages the wrong name.
    static constexpr std::array values{
        engine::EnumValue{"None", -1},
        engine::EnumValue{"WoodFraction", 0},
        engine::EnumValue{"SmokePoofGround", 1},
        engine::EnumValue{"SimpleSmokePoof", 2},
        engine::EnumValue{"NovaMagicExplosion", 3},
        engine::EnumValue{"SphereBlueMagicExplosion", 4},
        engine::EnumValue{"LeafExplosionGreen", 5},
        engine::EnumValue{"AirPoof", 6},
        engine::EnumValue{"StunStarExplosion", 7},
        engine::EnumValue{"LegAttackWave", 8},
        engine::EnumValue{"SwordSlashDefaultAttackBlue", 9},
        engine::EnumValue{"SwordSlashChargedAttackBlue", 10},
        engine::EnumValue{"HealBig", 11},
        engine::EnumValue{"SwordSlashComboEndAttackBlue", 12},
        engine::EnumValue{"WaterSplashSmall", 13},
        engine::EnumValue{"WaterSplashOnWater", 14},
        engine::EnumValue{"WindTrails1", 15},
        engine::EnumValue{"FireBallExplosion", 16},
        engine::EnumValue{"SwordSlashDefaultAttackPurple", 17},
        engine::EnumValue{"SwordSlashChargedAttackPurple", 18},
        engine::EnumValue{"SwordSlashComboEndAttackPurple", 19},
        engine::EnumValue{"PoisonExplosion", 20},
        engine::EnumValue{"MagicSpawnPoofBlue", 21},
        engine::EnumValue{"YellowSparksExplosion", 22},
        engine::EnumValue{"SwordFireExplosionImpact", 23},
        engine::EnumValue{"SwordSlashRvAttack", 24},
        engine::EnumValue{"SwordSlashRvChargedAttack", 25},
    };
};
