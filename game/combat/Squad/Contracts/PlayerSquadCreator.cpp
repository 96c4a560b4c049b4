#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Combat
{

void PlayerSquadCreator::Construct(Characters::Player& player)
{
    _player.Reset(&player);
}

void PlayerSquadCreator::Initialize()
{
    CombatSquad* squad = _mainPlayerSquad.Get();
    if (!squad)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "has no _mainPlayerSquad");
    Characters::Player* player = _player.Get();
    if (!player)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator", "was not constructed with the hero");
    CharacterCombat* combat = player->Combat();
    if (!combat)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCreator",
                                    "was given the hero '" + player->Name() + "' without a CharacterCombat");
    squad->SetLeader(*combat);
    squad->Initialize();
}

void PlayerSquadCreator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainPlayerSquad", _mainPlayerSquad);
}

} // namespace Quorvane::Combat
