#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

#include <vector>

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::VFX
{
struct ParticlesTypeWithSize;
}

namespace Quorvane::Combat::Weapons
{

// What one attack does: its cone and reach, damage, bump, push and stun, and how it looks and sounds. A plain
// record inside weapon and projectile assets.
class AttackData
{
public:
    AttackData();
    // The defaults with these five set.
    AttackData(int damage, float bumpPower, float pushPower, bool isFullStun, float stunTime);
    // Out of line: the hit particles' type is known only where they are read.
    AttackData(const AttackData& other);
    AttackData(AttackData&& other) noexcept;
    AttackData& operator=(const AttackData& other);
    AttackData& operator=(AttackData&& other) noexcept;
    ~AttackData();

    // Reach added to the weapon's attack range. [Units: wu]
    float AdditionalRange() const { return _additionalRange; }
    // Full opening of the hit cone around the facing. [Units: degrees] [Limit: 0..360]
    float ConeSpreadAngle() const { return _coneSpreadAngle; }
    // Wait after the attack animation ends before the next state. [Units: s]
    float AdditionalDelayAnimationOnEnd() const { return _additionalDelayAnimationOnEnd; }
    // Before the target's damage multiplier.
    int Damage() const { return _damage; }
    // Speed of the bump sent to a bumpable target. [Units: wu/s] [Limit: >= 0]
    float BumpPower() const { return _bumpPower; }
    float PushPower() const { return _pushPower; }
    // Base stun given to a stunnable target. [Units: s]
    float StunTime() const { return _stunTime; }
    bool IsFullStun() const { return _isFullStun; }
    // Replaces this attack's default clip in a weapon's animator override; null keeps the default.
    engine::AnimationClip* CustomAnimation() const { return _customAnimation.Get(); }
    // One of the swing sounds at random; null when there are none.
    Core::Sounds::SoundData* RandomCustomSwingSoundOrNull() const;
    // Read where game/core/VFX/ParticlesTypeWithSize.h is included.
    const std::vector<Quorvane::VFX::ParticlesTypeWithSize>& AdditionalHitParticles() const
    {
        return _additionalHitParticles;
    }
    Quorvane::VFX::ParticlesType AttackParticlesType() const { return _attackParticles; }
    // Where the slash particles play, relative to the attacker's turning body.
    const LocalTransformData& ParticlesPosition() const { return _particlesPosition; }

    void SetAdditionalRange(float range) { _additionalRange = range; }
    void SetConeSpreadAngle(float degrees) { _coneSpreadAngle = degrees; }
    void SetAdditionalDelayAnimationOnEnd(float seconds) { _additionalDelayAnimationOnEnd = seconds; }
    void SetCustomAnimation(engine::Ref<engine::AnimationClip> clip) { _customAnimation = std::move(clip); }

    // The shared plain attack (10 damage, bump and push 5, 1 s stun, a 180 degree cone), used by a kill.
    static const AttackData& Default();

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _additionalRange = 0.0f;
    float _coneSpreadAngle = 180.0f;
    float _additionalDelayAnimationOnEnd = 0.0f;
    int _damage = 10;
    float _bumpPower = 5.0f;
    float _pushPower = 5.0f;
    bool _isFullStun = false;
    float _stunTime = 1.0f;
    engine::Ref<engine::AnimationClip> _customAnimation;
    std::vector<engine::Ref<Core::Sounds::SoundData>> _customSwingSounds;
    std::vector<Quorvane::VFX::ParticlesTypeWithSize> _additionalHitParticles;
    Quorvane::VFX::ParticlesType _attackParticles = Quorvane::VFX::ParticlesType::SwordSlashDefaultAttackBlue;
    LocalTransformData _particlesPosition = LocalTransformData::Default();
};

} // namespace Quorvane::Combat::Weapons
