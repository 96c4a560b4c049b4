/*
 * Enters the component and asset types of the characters module into the registry, each under a
 * string name. Components go through Register and data types through RegisterAsset, so a new type
 * has to be added with the call that fits its kind. The work is one flat run of calls without
 * state of its own, grouped by topic. The strings are written by hand and carry no namespace,
 * which makes them independent of the C++ names beside them.
 */
#include "game/characters/CharactersRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Animation/BoneMovementRotation.h"
#include "game/characters/Animation/BumpAnimation.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Animation/CharacterAnimatorEvents.h"
#include "game/characters/Animation/CharacterDirectionAnimator.h"
#include "game/characters/Animation/CharacterHandHoldAnimation.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Animation/SpineRotation.h"
#include "game/characters/Animation/TransformMoveToLocalTarget.h"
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
#include "game/characters/Movement/BossBlockPlayerCollider.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/CharacterNavMeshMovement.h"
#include "game/characters/Movement/CharactersBumper.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Movement/GroundDetector.h"
#include "game/characters/Movement/NavMeshDamagePusher.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/DynamicJoystick.h"
#include "game/characters/Player/FixedJoystick.h"
#include "game/characters/Player/FloatingJoystick.h"
#include "game/characters/Player/FootstepsPlayer.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/characters/Player/PlayerProviderDefault.h"
#include "game/characters/Player/PlayerWeaponProgression.h"
#include "game/characters/Player/VariableJoystick.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/characters/Visuals/CharacterShadow.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/characters/Visuals/HitMaterialAnimation.h"
#include "game/characters/Visuals/MovementSmoke.h"
#include "game/characters/Visuals/PlayerVisualData.h"
#include "game/characters/Visuals/SprintParticles.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/Contracts/HealthDisplayData.h"

namespace Quorvane::Characters
{

// Each call names its type as a template argument, which is why the headers of so many types are
// included above. Character has no include of its own here: its header arrives through others,
// such as LevelCharacters.h. Renaming a class does not change its string, so content that uses the
// old name keeps matching until the string is edited too.
void CharactersRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Characters
    registry.Register<Character>("Character");
    registry.Register<Player>("Player");
    // Its sources lie under Movement, but it is listed with the characters; the groups are only
    // for reading, so search by type name.
    registry.Register<CharacterDirectionMovement>("CharacterDirectionMovement");
    registry.Register<DefaultCharactersCreator>("DefaultCharactersCreator");
    // The string is the whole link between content and the type, so it must be spelled exactly as
    // content spells it.
    registry.Register<HoldPoint>("HoldPoint");
    registry.Register<HandInstrument>("HandInstrument");
    // Derives from HandInstrument but needs an entry of its own, as a call names one type and
    // gives it one string.
    registry.Register<ParticlesHandInstrument>("ParticlesHandInstrument");
    // Content fills in only its list of placed characters; the services it works with are handed
    // over in code.
    registry.Register<LevelCharacters>("LevelCharacters");
    registry.Register<CharacterOpener>("CharacterOpener");
    registry.Register<CharacterPickUpAbsorber>("CharacterPickUpAbsorber");
    registry.Register<DefaultTransformPositionProvider>("DefaultTransformPositionProvider");
    // The first of the assets: it holds the position and rotation in the hand that HoldPoint reads
    // when it equips an instrument.
    registry.RegisterAsset<HandInstrumentData>("HandInstrumentData");
    registry.RegisterAsset<CharacterMultipliersStaticData>("CharacterMultipliersStaticData");
    registry.RegisterAsset<WorkType>("WorkType");
    // Movement
    registry.RegisterAsset<MovementData>("MovementData");
    // CharacterDirectionMovement refuses to initialise without a detector, so characters that move
    // this way depend on this entry as well as on the movement data above.
    registry.Register<GroundDetector>("GroundDetector");
    // Player: input, joysticks, provider, footsteps, progression
    registry.Register<PlayerJoystickInput>("PlayerJoystickInput");
    registry.Register<PlayerProviderDefault>("PlayerProviderDefault");
    // Each of the four joystick kinds has its own name, so content picks the kind by the name it
    // uses.
    registry.Register<FixedJoystick>("FixedJoystick");
    registry.Register<FloatingJoystick>("FloatingJoystick");
    registry.Register<DynamicJoystick>("DynamicJoystick");
    registry.Register<VariableJoystick>("VariableJoystick");
    registry.Register<FootstepsPlayer>("FootstepsPlayer");
    registry.Register<GlobalPlayerProgression>("GlobalPlayerProgression");
    // An asset, unlike the similarly named GlobalPlayerProgression above, which is a component.
    registry.RegisterAsset<PlayerWeaponProgression>("PlayerWeaponProgression");
    registry.RegisterAsset<PlayerMainData>("PlayerMainData");
    // AI
    registry.Register<AI::Worker::WorkerAI>("WorkerAI");
    // The string drops the namespaces: AI::CraftBenchWorker::CraftBenchWorkerAI becomes
    // "CraftBenchWorkerAI". Two classes of the same name in different namespaces would therefore
    // need strings that differ.
    registry.Register<AI::CraftBenchWorker::CraftBenchWorkerAI>("CraftBenchWorkerAI");
    registry.Register<AI::Combat::CombatAI>("CombatAI");
    registry.Register<AI::ZoneBounds>("ZoneBounds");
    registry.Register<AI::Dragon::DragonAI>("DragonAI");
    // This type and the next have their headers under AI, yet are named without the AI qualifier.
    registry.Register<RestPoint>("RestPoint");
    registry.Register<LevelRestPoints>("LevelRestPoints");
    // Animation
    registry.Register<Animations::CharacterAnimator>("CharacterAnimator");
    registry.Register<Animations::CharacterDirectionAnimator>("CharacterDirectionAnimator");
    // Named without the Animations qualifier that the two animators above need.
    registry.Register<CharacterAnimatorEvents>("CharacterAnimatorEvents");
    // The procedural bone add-ons
    registry.Register<HeadLookAt>("HeadLookAt");
    registry.Register<SpineRotation>("SpineRotation");
    registry.Register<BoneMovementRotation>("BoneMovementRotation");
    registry.Register<BumpAnimation>("BumpAnimation");
    registry.Register<CharacterHandHoldAnimation>("CharacterHandHoldAnimation");
    registry.Register<TransformMoveToLocalTarget>("TransformMoveToLocalTarget");

    // Visuals
    registry.Register<Visual::CharacterPlayerVisual>("CharacterPlayerVisual");
    registry.Register<Visual::CharacterWorkerVisual>("CharacterWorkerVisual");
    registry.Register<Visual::CharacterBossVisual>("CharacterBossVisual");
    registry.Register<Visual::DragonVisual>("DragonVisual");
    registry.Register<Visual::CharacterShadow>("CharacterShadow");
    registry.Register<Visual::HitMaterialAnimation>("HitMaterialAnimation");
    registry.Register<Visual::CharacterCape>("CharacterCape");
    // The three data types of this group are assets; the visuals above them are components.
    registry.RegisterAsset<Visual::CharacterData>("CharacterData");
    registry.RegisterAsset<Visual::DragonVisualData>("DragonVisualData");
    registry.RegisterAsset<Visual::PlayerVisualData>("PlayerVisualData");

    // Navigation-mesh movement, knock-back, bumping, the boss block and the movement dust
    registry.Register<CharacterNavMeshMovement>("CharacterNavMeshMovement");
    registry.Register<NavMeshDamagePusher>("NavMeshDamagePusher");
    registry.Register<CharactersBumper>("CharactersBumper");
    // Needs both a character and a collider set in content, or its Start reports a configuration
    // error.
    registry.Register<BossBlockPlayerCollider>("BossBlockPlayerCollider");
    // This type and the next belong to the Visual namespace but are listed with the movement they
    // accompany.
    registry.Register<Visual::MovementSmoke>("MovementSmoke");
    registry.Register<Visual::SprintParticles>("SprintParticles");

    // The combat stand-ins characters name in content until combat has a registration of its own.
    registry.Register<Combat::CharacterCombat>("CharacterCombat");
    // Combat here is the namespace beside Characters, not the AI::Combat used for CombatAI above;
    // the health data sits one level deeper, in Combat::Health.
    registry.RegisterAsset<Combat::CombatTeam>("CombatTeam");
    registry.RegisterAsset<Combat::Health::HealthDisplayData>("HealthDisplayData");
}

} // namespace Quorvane::Characters
