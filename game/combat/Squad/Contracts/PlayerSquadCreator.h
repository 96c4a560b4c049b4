#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Combat
{

class CombatSquad;

// The hero's squad: the squad he leads and that his soldiers join, a level service. It stands so far as the
// offers use it: the live squad; creating the saved roster's soldiers comes with the roster.
class PlayerSquadCreator : public engine::Component, public ILevelService
{
public:
    void Construct(Characters::Player& player);
    // Makes the hero's combat component the leader of the main squad and initialises the squad. The squad, the
    // hero and his combat component must be there (a configuration error otherwise).
    void Initialize();

    // Null when none is set.
    CombatSquad* MainPlayerSquad() const { return _mainPlayerSquad.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<CombatSquad> _mainPlayerSquad;
    engine::Ref<Characters::Player> _player;
};

} // namespace Quorvane::Combat
