#pragma once

#include "engine/core/Ref.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/VFX/Contracts/ParticlesType.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"

namespace Quorvane::Characters
{
class MovementData;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat
{
class CombatTeam;
}

namespace Quorvane::Combat::Weapons
{
class WeaponStaticData;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Level::Cutscenes
{

// A fighter made on the first request at the provider's place, at the scene root, with his own look, movement,
// team, pooled weapon and, when asked, start health; his arrival plays the spawn particles (placed relative to the
// provider) and the spawn sound, or its distant form when the place is off screen. A destroyed one is made again
// at the next request.
class CharacterProviderWarrior final : public CharacterProviderBase
{
public:
    Characters::Character& GetCharacter() override;
    // A developer command: makes the warrior while the game runs.
    void TestSpawn();

    bool HasParticles() const { return _spawnParticles != VFX::ParticlesType::None; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Characters::Character> _characterPrefab;
    engine::Ref<Characters::Visual::CharacterData> _customCharacterData;
    engine::Ref<Characters::MovementData> _customMovementData;
    engine::Ref<Combat::Weapons::WeaponStaticData> _customWeapon;
    engine::Ref<Combat::CombatTeam> _customTeam;
    bool _changeHealth = false;
    // Applied only when _changeHealth is set and above 0.
    int _healthAmount = 100;
    VFX::ParticlesType _spawnParticles = VFX::ParticlesType::None;
    LocalTransformData _localParticlesTransform;
    engine::Ref<Core::Sounds::SoundData> _spawnSound;
    engine::Ref<Core::Sounds::SoundData> _outOfCameraSpawnSound;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Level::Cutscenes
