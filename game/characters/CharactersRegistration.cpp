#include "game/characters/CharactersRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/HandInstrumentData.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/Contracts/HealthDisplayData.h"

namespace Quorvane::Characters
{

void CharactersRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Characters
    registry.Register<Character>("Character");
    registry.Register<Player>("Player");
    registry.Register<DefaultCharactersCreator>("DefaultCharactersCreator");
    registry.Register<HoldPoint>("HoldPoint");
    registry.Register<HandInstrument>("HandInstrument");
    registry.RegisterAsset<HandInstrumentData>("HandInstrumentData");
    registry.RegisterAsset<CharacterMultipliersStaticData>("CharacterMultipliersStaticData");
    registry.RegisterAsset<WorkType>("WorkType");
    // Movement
    registry.RegisterAsset<MovementData>("MovementData");
    // AI
    registry.Register<WorkerAI>("WorkerAI");
    registry.Register<CraftBenchWorkerAI>("CraftBenchWorkerAI");
    registry.Register<ZoneBounds>("ZoneBounds");
    // The combat stand-ins characters name in content until combat has a registration of its own.
    registry.Register<Combat::CharacterCombat>("CharacterCombat");
    registry.RegisterAsset<Combat::CombatTeam>("CombatTeam");
    registry.RegisterAsset<Combat::HealthDisplayData>("HealthDisplayData");
}

} // namespace Quorvane::Characters
