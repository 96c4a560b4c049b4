#include "game/characters/CharactersRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/CharacterOpener.h"
#include "game/characters/Characters/CharacterPickUpAbsorber.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/DefaultTransformPositionProvider.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/HandInstrumentData.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Characters/ParticlesHandInstrument.h"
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
    registry.Register<ParticlesHandInstrument>("ParticlesHandInstrument");
    registry.Register<LevelCharacters>("LevelCharacters");
    registry.Register<CharacterOpener>("CharacterOpener");
    registry.Register<CharacterPickUpAbsorber>("CharacterPickUpAbsorber");
    registry.Register<DefaultTransformPositionProvider>("DefaultTransformPositionProvider");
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
