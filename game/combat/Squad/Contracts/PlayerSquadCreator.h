#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <memory>
#include <span>

namespace Quorvane::Characters
{
class ICharactersCreator;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
}

namespace Quorvane::Combat
{
class CombatSquad;
} // namespace Quorvane::Combat

namespace Quorvane::Combat::PlayerSquad
{

class GlobalPlayerSquadData;
class PlayerSquadCharacterMemberDataHolder;
class PlayerSquadGlobalProgressData;
class SquadMemberData;

// The scene's player squad, a level service: the hero leads it, and roster records become soldier characters
// here, in a ring around the hero or one at a given pose. Every soldier it spawns carries a
// PlayerSquadCharacterMemberDataHolder linking it back to its record.
class PlayerSquadCreator : public engine::Component, public ILevelService
{
public:
    void Construct(Characters::Player& player, Characters::ICharactersCreator& charactersCreator,
                   Weapons::IGameHandWeapons& gameHandWeapons, GlobalPlayerSquadData& globalPlayerSquadData);
    // Makes the hero's combat component the leader of the main squad and initialises the squad. The squad, the
    // hero and his combat component must be there (a configuration error otherwise).
    void Initialize();

    // Spawns the members on a ring of half the squad's distance around the hero, facing his facing, adds them to
    // the squad and gives every soldier its formation place. A member whose soldier can't fight in a squad (the
    // template's AI is not a CombatAI) is spawned but left out of the squad, with an error.
    void CreatePlayerSquadNearHim(std::span<const std::shared_ptr<SquadMemberData>> soldiersToCreate);
    // One soldier at the pose, under this object, in no squad. The member's node must be in the tree.
    PlayerSquadCharacterMemberDataHolder& CreateSquadCharacter(const std::shared_ptr<SquadMemberData>& memberData,
                                                               const engine::Vector3& position,
                                                               const engine::Quaternion& rotation);

    // Null when none is set.
    CombatSquad* MainPlayerSquad() const { return _mainPlayerSquad.Get(); }
    Characters::Player* MainPlayer() const { return _player.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<CombatSquad> _mainPlayerSquad;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Characters::ICharactersCreator> _charactersCreator;
    engine::Ref<Weapons::IGameHandWeapons> _gameHandWeapons;
    engine::Ref<GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<PlayerSquadGlobalProgressData> _playerSquadProgressData;
};

} // namespace Quorvane::Combat::PlayerSquad
