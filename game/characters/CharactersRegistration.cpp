#include "game/characters/CharactersRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Animation/CharacterAnimatorEvents.h"
#include "game/characters/Animation/CharacterDirectionAnimator.h"
#include "game/characters/Animation/HeadLookAt.h"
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
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/characters/Visuals/CharacterShadow.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/characters/Visuals/HitMaterialAnimation.h"
#include "game/characters/Visuals/PlayerVisualData.h"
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
    registry.Register<CharacterDirectionMovement>("CharacterDirectionMovement");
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
    registry.Register<CombatAI>("CombatAI");
    registry.Register<ZoneBounds>("ZoneBounds");
    // Animation
    registry.Register<Animations::CharacterAnimator>("CharacterAnimator");
    registry.Register<Animations::CharacterDirectionAnimator>("CharacterDirectionAnimator");
    registry.Register<CharacterAnimatorEvents>("CharacterAnimatorEvents");
    registry.Register<HeadLookAt>("HeadLookAt");

    // Visuals
    registry.Register<Visual::CharacterPlayerVisual>("CharacterPlayerVisual");
    registry.Register<Visual::CharacterWorkerVisual>("CharacterWorkerVisual");
    registry.Register<Visual::CharacterBossVisual>("CharacterBossVisual");
    registry.Register<Visual::DragonVisual>("DragonVisual");
    registry.Register<Visual::CharacterShadow>("CharacterShadow");
    registry.Register<Visual::HitMaterialAnimation>("HitMaterialAnimation");
    registry.Register<Visual::CharacterCape>("CharacterCape");
    registry.RegisterAsset<Visual::CharacterData>("CharacterData");
    registry.RegisterAsset<Visual::DragonVisualData>("DragonVisualData");
    registry.RegisterAsset<Visual::PlayerVisualData>("PlayerVisualData");

    // The combat stand-ins characters name in content until combat has a registration of its own.
    registry.Register<Combat::CharacterCombat>("CharacterCombat");
    registry.RegisterAsset<Combat::CombatTeam>("CombatTeam");
    registry.RegisterAsset<Combat::HealthDisplayData>("HealthDisplayData");
}

} // namespace Quorvane::Characters
