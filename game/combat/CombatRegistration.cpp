/*
 * Gives the engine's registry a string name for the combat types that content may refer to. Scene
 * components go through Register and data assets through RegisterAsset, and the function keeps
 * nothing itself: everything ends up in the registry passed in. Each string is the class name
 * without its namespace, so two classes of the same name in different namespaces would collide.
 * The section comments group the lines only loosely, so search for a type by its name.
 */
#include "game/combat/CombatRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Chest/ChestFakeItem.h"
#include "game/combat/Chest/ChestHealSquad.h"
#include "game/combat/Chest/ChestShowItemInHandAction.h"
#include "game/combat/Chest/ChestSpawnPickUps.h"
#include "game/combat/Combat/CharacterBowCombat.h"
#include "game/combat/Combat/CharacterCombatAlchemist.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/DefaultCombatTarget.h"
#include "game/combat/Combat/Feedback/CharactersCombatPopUps.h"
#include "game/combat/Combat/Feedback/CombatBowShootDirection.h"
#include "game/combat/Combat/Feedback/CombatCameraShake.h"
#include "game/combat/Combat/Feedback/CombatShootRange.h"
#include "game/combat/Combat/Feedback/CombatStunVisual.h"
#include "game/combat/Combat/Feedback/CombatVisualAndSound.h"
#include "game/combat/Combat/Feedback/RandomCombatPhrases.h"
#include "game/combat/Combat/HealingOrb.h"
#include "game/combat/CombatStuff/AllGameCombatStuffContainer.h"
#include "game/combat/CombatStuff/Catapult.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/combat/CombatStuff/IndicationZone.h"
#include "game/combat/CombatStuff/Projectile.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapInput.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/OpenGlobalMapAction.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"
#include "game/combat/GlobalMap/Roads/MapRoadLineVisualization.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/combat/Raid/AllGameRaidsContainer.h"
#include "game/combat/Raid/BossCutscene.h"
#include "game/combat/Raid/BossDeathCutscene.h"
#include "game/combat/Raid/BossFight.h"
#include "game/combat/Raid/BossZone.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"
#include "game/combat/Raid/FakeBoss.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Raid/OpenGatesAfterSquadKilled.h"
#include "game/combat/Raid/PlayerSquadCheeringAfterClaim.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkInteractionZoneTarget.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkProgression.h"
#include "game/combat/Raid/ProceduralGeneration/ChunksContainer.h"
#include "game/combat/Raid/ProceduralGeneration/ConnectionPoint.h"
#include "game/combat/Raid/ProceduralGeneration/RaidChunk.h"
#include "game/combat/Raid/ProceduralGeneration/SpawnCharactersChunkAction.h"
#include "game/combat/Raid/PushCharactersAwayZone.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/combat/Raid/RandomRaidDialog.h"
#include "game/combat/Raid/ReturnToMainCityAfterClaim.h"
#include "game/combat/Raid/SaveWarriorZone.h"
#include "game/combat/Raid/SceneRestartAfterDeath.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerPreview.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SoldierPreview.h"
#include "game/combat/Squad/SoldierUpgradePreview.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/combat/Weapons/AllGameWeaponsContainer.h"
#include "game/combat/Weapons/BowArrowVisual.h"
#include "game/combat/Weapons/BowAttackData.h"
#include "game/combat/Weapons/BowStringVisual.h"
#include "game/combat/Weapons/BowWeaponInstrument.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/combat/Weapons/GlobalAnimationCombatOverrideData.h"
#include "game/combat/Weapons/PlayerWeaponLoader.h"
#include "game/combat/Weapons/WeaponInstrument.h"

namespace Quorvane::Combat
{

// To add a type, include its header above and add one line with the call that fits its kind. The
// string is written out by hand and does not follow a renamed class; content that uses the old
// name depends on it staying as it is.
void CombatRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Fighters, targets and weapons
    registry.Register<CombatTargetTrigger>("CombatTargetTrigger");
    registry.Register<DefaultCombatTarget>("DefaultCombatTarget");
    // Namespaces are looked up outwards from Quorvane::Combat, so short forms such as
    // Environment:: and Core:: reach the ones directly under Quorvane.
    registry.Register<Weapons::WeaponInstrument>("WeaponInstrument");
    registry.Register<Weapons::GameHandWeapons>("GameHandWeapons");
    // Assets use the other call. AllGameCombatStuffContainer shows what such a type looks like:
    // its Reflect begins with that of engine::Asset.
    registry.RegisterAsset<Weapons::WeaponStaticData>("WeaponStaticData");
    registry.RegisterAsset<Weapons::AllGameWeaponsContainer>("AllGameWeaponsContainer");
    // This type belongs to the Core namespace although its header lies among the weapons; the
    // registered name shows neither.
    registry.RegisterAsset<Core::GlobalAnimationCombatOverrideData>("GlobalAnimationCombatOverrideData");
    // Squads and combat feedback
    registry.Register<CombatSquad>("CombatSquad");
    registry.Register<PlayerSquad::PlayerSquadCreator>("PlayerSquadCreator");
    registry.Register<PlayerSquad::PlayerSquadCharacterMemberDataHolder>("PlayerSquadCharacterMemberDataHolder");
    registry.Register<PlayerSquad::SquadChillUpgradeZoneCreator>("SquadChillUpgradeZoneCreator");
    registry.Register<PlayerSquad::SoldierUpgradeZone>("SoldierUpgradeZone");
    registry.Register<PlayerSquad::SoldierPreview>("SoldierPreview");
    registry.Register<PlayerSquad::SoldierUpgradePreview>("SoldierUpgradePreview");
    registry.Register<PlayerSquad::PlayerPreview>("PlayerPreview");
    // The boss types are listed with the squads, not under the raid headings further down.
    registry.Register<Environment::Raid::BossFight>("BossFight");
    registry.Register<Environment::Raid::BossZone>("BossZone");
    registry.Register<Environment::Raid::BossCutscene>("BossCutscene");
    registry.Register<Environment::Raid::FakeBoss>("FakeBoss");
    registry.Register<Environment::Raid::BossDeathCutscene>("BossDeathCutscene");
    registry.Register<Environment::Raid::PushCharactersAwayZone>("PushCharactersAwayZone");
    registry.Register<Environment::Raid::PlayerSquadCheeringAfterClaim>("PlayerSquadCheeringAfterClaim");
    registry.Register<Environment::Raid::ReturnToMainCityAfterClaim>("ReturnToMainCityAfterClaim");
    registry.Register<Environment::Raid::CreateAdditionalEnemiesOnNewRaids>("CreateAdditionalEnemiesOnNewRaids");
    // The namespace says raid, but the header lies in the Weapons folder, so look for the class
    // there.
    registry.Register<Environment::Raid::PlayerWeaponLoader>("PlayerWeaponLoader");
    // Likewise a raid type by namespace whose header lies in Combat/Feedback.
    registry.Register<Environment::Raid::RandomCombatPhrases>("RandomCombatPhrases");
    // Raids
    registry.RegisterAsset<Core::Raids::StaticRaidData>("StaticRaidData");
    // The name differs from the one before by a single word in the middle, and both are assets, so
    // a mix-up in content is easy to make and hard to see.
    registry.RegisterAsset<Core::Raids::StaticRaidGroupData>("StaticRaidGroupData");
    registry.RegisterAsset<Core::Raids::AllGameRaidsContainer>("AllGameRaidsContainer");
    // From here to the next heading come feedback components, not raid data.
    registry.Register<CharactersCombatPopUps>("CharactersCombatPopUps");
    registry.Register<CombatStunVisual>("CombatStunVisual");
    registry.Register<VFX::CombatVisualAndSound>("CombatVisualAndSound");
    registry.Register<VFX::CombatCameraShake>("CombatCameraShake");
    // Roster, raids and the world map
    registry.Register<PlayerSquad::GlobalPlayerSquadData>("GlobalPlayerSquadData");
    // This and the next two are assets, so they take the asset call while their neighbours on both
    // sides are components.
    registry.RegisterAsset<PlayerSquad::PlayerSquadGlobalProgressData>("PlayerSquadGlobalProgressData");
    registry.RegisterAsset<PlayerSquad::SquadSoldierProgressData>("SquadSoldierProgressData");
    registry.RegisterAsset<PlayerSquad::UniqueSquadMemberKey>("UniqueSquadMemberKey");
    // The component of the raids; the matching container, AllGameRaidsContainer, is registered
    // above as an asset.
    registry.Register<Core::Raids::GlobalGameRaidsPlayer>("GlobalGameRaidsPlayer");
    // Quorvane::Raid is a different namespace from Environment::Raid, which holds the boss and
    // gate types. Writing it in full keeps the two apart.
    registry.Register<Quorvane::Raid::SceneRestartAfterDeath>("SceneRestartAfterDeath");
    registry.Register<Map::GlobalMap>("GlobalMap");
    registry.Register<Map::GlobalMapInput>("GlobalMapInput");
    registry.Register<Map::Roads::MapRoad>("MapRoad");
    registry.Register<Map::Roads::RoadsGraph>("RoadsGraph");
    registry.Register<Map::Roads::GlobalMapRoads>("GlobalMapRoads");
    // Declared in Map itself, unlike the road types around it, although its header lies in the
    // Roads folder.
    registry.Register<Map::GlobalMapSquadIcon>("GlobalMapSquadIcon");
    registry.Register<Map::Roads::MapRoadLineVisualization>("MapRoadLineVisualization");
    registry.Register<Map::GlobalMapVisual>("GlobalMapVisual");
    // The map points also sit directly in Map; Points is a folder and not a namespace.
    registry.Register<Map::MapLoadScenePoint>("MapLoadScenePoint");
    registry.Register<Map::MapStartRaidPoint>("MapStartRaidPoint");
    registry.Register<Map::OpenGlobalMapAction>("OpenGlobalMapAction");
    // Raid gates
    registry.Register<Environment::Raid::RaidGates>("RaidGates");
    // Back in Environment::Raid, as the gates belong with the boss types by namespace.
    registry.Register<Environment::Raid::OpenGatesAfterSquadKilled>("OpenGatesAfterSquadKilled");
    registry.Register<Environment::Raid::RandomRaidDialog>("RandomRaidDialog");
    registry.Register<Environment::Raid::SaveWarriorZone>("SaveWarriorZone");
    // Chained-chunk raids
    registry.Register<Quorvane::Raid::ProceduralGeneration::ChunkProgression>("ChunkProgression");
    // The one asset in this group; the types around it are components.
    registry.RegisterAsset<Quorvane::Raid::ProceduralGeneration::ChunksContainer>("ChunksContainer");
    // RaidChunk and ChunksContainer are separate names for separate kinds: one is put on an
    // object, the other is loaded as data.
    registry.Register<Quorvane::Raid::ProceduralGeneration::RaidChunk>("RaidChunk");
    registry.Register<Quorvane::Raid::ProceduralGeneration::ConnectionPoint>("ConnectionPoint");
    registry.Register<Quorvane::Raid::ProceduralGeneration::SpawnCharactersChunkAction>("SpawnCharactersChunkAction");
    registry.Register<Quorvane::Raid::ProceduralGeneration::ChunkInteractionZoneTarget>("ChunkInteractionZoneTarget");
    // Chests
    registry.Register<Environment::Chests::Chest>("Chest");
    // The chest's extras are registered one by one, so content can name each of them apart from
    // Chest itself.
    registry.Register<Environment::Chests::ChestShowItemInHandAction>("ChestShowItemInHandAction");
    registry.Register<Environment::Chests::ChestSpawnPickUps>("ChestSpawnPickUps");
    registry.Register<Environment::Chests::ChestHealSquad>("ChestHealSquad");
    registry.Register<Environment::Chests::ChestFakeItem>("ChestFakeItem");
    // Bow combat
    registry.Register<CharacterBowCombat>("CharacterBowCombat");
    // Has its own entry beside WeaponInstrument, because content picks the exact class by its
    // string.
    registry.Register<Weapons::BowWeaponInstrument>("BowWeaponInstrument");
    registry.Register<Weapons::BowStringVisual>("BowStringVisual");
    registry.Register<Weapons::BowArrowVisual>("BowArrowVisual");
    // Attack numbers for the bow are an asset, while the three bow types before it are components.
    registry.RegisterAsset<Weapons::BowAttackData>("BowAttackData");
    // Feedback for the bow stays in this group and not with the other VFX types above.
    registry.Register<VFX::CombatBowShootDirection>("CombatBowShootDirection");
    registry.Register<VFX::CombatShootRange>("CombatShootRange");
    // Boss abilities, healing orbs and catapults
    registry.Register<CharacterCombatAlchemist>("CharacterCombatAlchemist");
    // The only type here from the Health namespace.
    registry.Register<Health::HealingOrb>("HealingOrb");
    registry.Register<Environment::Catapults::Catapult>("Catapult");
    // Projectiles and ground zones
    registry.Register<Environment::Projectiles::CombatStuffCreatorPooled>("CombatStuffCreatorPooled");
    // The strings name the concrete classes. ThrowProjectileState works with IProjectile and
    // IIndicationZone, and neither interface has an entry here.
    registry.Register<Environment::Projectiles::Projectile>("Projectile");
    registry.Register<Environment::Projectiles::DamageZone>("DamageZone");
    // Indication zones have a namespace of their own beside Projectiles, so the qualifier differs
    // from the lines around it.
    registry.Register<Environment::IndicationZones::IndicationZone>("IndicationZone");
    // The asset that lists the prefabs for projectiles, damage zones and indication zones.
    registry.RegisterAsset<Environment::Projectiles::AllGameCombatStuffContainer>("AllGameCombatStuffContainer");
}

} // namespace Quorvane::Combat
