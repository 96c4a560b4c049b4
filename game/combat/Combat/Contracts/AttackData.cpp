/*
 * Holds the out-of-line parts of the attack record: its copying and moving, the random choice of a
 * swing sound, the shared default and the list of fields shown to a visitor.
 */
#include "game/combat/Combat/Contracts/AttackData.h"

#include "game/characters/Visuals/SoundPick.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/VFX/ParticlesTypeWithSize.h"

namespace Quorvane::Combat::Weapons
{

AttackData::AttackData() = default;
AttackData::AttackData(const AttackData& other) = default;
AttackData::AttackData(AttackData&& other) noexcept = default;
AttackData& AttackData::operator=(const AttackData& other) = default;
AttackData& AttackData::operator=(AttackData&& other) noexcept = default;
AttackData::~AttackData() = default;

AttackData::AttackData(int damage, float bumpPower, float pushPower, bool isFullStun, float stunTime)
    : _damage(damage), _bumpPower(bumpPower), _pushPower(pushPower), _isFullStun(isFullStun), _stunTime(stunTime)
{
}

Core::Sounds::SoundData* AttackData::RandomCustomSwingSoundOrNull() const
{
    return Characters::Visual::RandomSoundOrNull(_customSwingSounds);
}

const AttackData& AttackData::Default()
{
    // Built from the member defaults on the first call, once even if several threads call
    // together. Every caller gets the same constant object, so its address can be kept while the
    // program runs.
    static const AttackData data;
    return data;
}

void AttackData::Reflect(engine::FieldVisitor& visitor)
{
    // Each field is passed under its own name, so a new member stays unknown to visitors until it
    // is added here.
    visitor("_additionalRange", _additionalRange);
    visitor("_coneSpreadAngle", _coneSpreadAngle);
    visitor("_additionalDelayAnimationOnEnd", _additionalDelayAnimationOnEnd);
    visitor("_damage", _damage);
    visitor("_bumpPower", _bumpPower);
    visitor("_pushPower", _pushPower);
    visitor("_isFullStun", _isFullStun);
    visitor("_stunTime", _stunTime);
    visitor("_customAnimation", _customAnimation);
    visitor("_customSwingSounds", _customSwingSounds);
    visitor("_additionalHitParticles", _additionalHitParticles);
    visitor("_attackParticles", _attackParticles);
    visitor("_particlesPosition", _particlesPosition);
}

} // namespace Quorvane::Combat::Weapons
