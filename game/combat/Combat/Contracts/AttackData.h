#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

#include <span>
#include <vector>

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Core::VFX
{
struct ParticlesTypeWithSize;
}

namespace Quorvane::Combat
{

// What one attack does to its target.
class AttackData
{
public:
    AttackData() = default;
    // The five on top of the defaults.
    AttackData(int damage, float bumpPower, float pushPower, bool isFullStun, float stunTime)
        : _damage(damage), _bumpPower(bumpPower), _pushPower(pushPower), _isFullStun(isFullStun), _stunTime(stunTime)
    {
    }

    int Damage() const { return _damage; }
    // Knock-back strength. [Limit: >= 0]
    float BumpPower() const { return _bumpPower; }
    float PushPower() const { return _pushPower; }
    bool IsFullStun() const { return _isFullStun; }
    // [Units: s]
    float StunTime() const { return _stunTime; }
    // Width of the hit cone. [Units: degrees]
    float ConeSpread() const { return _coneSpread; }
    // One of the swing sounds at random; null when there are none (this record has none yet).
    Core::Sounds::SoundData* RandomCustomSwingSoundOrNull() const { return nullptr; }
    // Extra particles on the victim of a hit (this record has none yet).
    std::span<const Core::VFX::ParticlesTypeWithSize> AdditionalHitParticles() const { return {}; }
    // The slash played at the attacker, where ParticlesPosition puts it relative to his turning body.
    Core::VFX::ParticlesType AttackParticlesType() const { return _attackParticles; }
    const LocalTransformData& ParticlesPosition() const { return _particlesPosition; }

    // The shared plain attack (10 damage, bump and push 5, 1 s stun, a 180 degree cone), used by a kill.
    static const AttackData& Default();

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_damage", _damage);
        visitor("_bumpPower", _bumpPower);
        visitor("_pushPower", _pushPower);
        visitor("_isFullStun", _isFullStun);
        visitor("_stunTime", _stunTime);
        visitor("_attackParticles", _attackParticles);
        visitor("_particlesPosition", _particlesPosition);
    }

private:
    int _damage = 10;
    float _bumpPower = 5.0f;
    float _pushPower = 5.0f;
    bool _isFullStun = false;
    float _stunTime = 1.0f;
    float _coneSpread = 180.0f;
    Core::VFX::ParticlesType _attackParticles = Core::VFX::ParticlesType::SwordSlashDefaultAttackBlue;
    LocalTransformData _particlesPosition = LocalTransformData::Default();
};

inline const AttackData& AttackData::Default()
{
    static const AttackData data;
    return data;
}

} // namespace Quorvane::Combat
