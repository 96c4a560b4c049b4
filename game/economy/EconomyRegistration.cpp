/*
 * Enters the economy's classes into a component registry, pairing each C++ type with the string
 * that content and Instantiate use to ask for it. The single method is a straight run of calls on
 * the registry it is given, with no branches and no state kept between calls. The call chosen
 * tells the registry what kind of type it gets: Register for components, RegisterAsset for data
 * assets and RegisterType for inline types. The strings carry no namespace, so all the groups
 * below share one flat set of names. A new class needs both its include and a call in the right
 * group.
 */
#include "game/economy/EconomyRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/BuildingConstructionAnimationTestPlayer.h"
#include "game/economy/Building/BuildingConstructionSounds.h"
#include "game/economy/Building/BuildingDetail.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/Building/BuildingStaticOpenVisualData.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/economy/Building/IdleIncomeAnimation.h"
#include "game/economy/Building/LevelBuilding.h"
#include "game/economy/Building/OpenBuildingBySpendZone.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/IdleIncome/BusinessIdleIncome.h"
#include "game/economy/IdleIncome/Contracts/IdleIncomeData.h"
#include "game/economy/IdleIncome/GlobalGameProgression.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/InteractionZones/InteractionZoneWhileInside.h"
#include "game/economy/InteractionZones/InteractionZoneWhileStanding.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/LocalMetaStorage.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/MetaStorages/MetaStorageData.h"
#include "game/economy/Offers/OpenRaidOffer.h"
#include "game/economy/Offers/ResourceOfferDelayedActivator.h"
#include "game/economy/Offers/ResourceStacks/ResourceStackOffer.h"
#include "game/economy/Offers/WarriorHireOffer.h"
#include "game/economy/Offers/WeaponPickOffer.h"
#include "game/economy/Openers/JobWorldOpener.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/Openers/WorldOpenerSpendZone.h"
#include "game/economy/PickUps/AllGamePickUpsData.h"
#include "game/economy/PickUps/HealthPickUp.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/PickUps/ResourcePickUp.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendZoneVisualsData.h"
#include "game/economy/Tiles/Animations/AnimationPair.h"
#include "game/economy/Tiles/Animations/MaterialColorAnimation.h"
#include "game/economy/Tiles/Animations/ParticlesAnimation.h"
#include "game/economy/Tiles/Animations/ParticlesInstancedAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimationSetup.h"
#include "game/economy/Tiles/Animations/TileRestoreAnimation.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/Tiles/TileAnimationTestPlayer.h"
#include "game/economy/Tiles/WorldTile.h"
#include "game/economy/WorldJobs/JobAdditions/ChangeParticlesOnJobVariant.h"
#include "game/economy/WorldJobs/JobAdditions/DisableAnimatorBeforeStartJob.h"
#include "game/economy/WorldJobs/JobConditions/HoldAnyItemCondition.h"
#include "game/economy/WorldJobs/JobConditions/HoldItemOfType.h"
#include "game/economy/WorldJobs/JobConditions/StorageHasItemsLessThan.h"
#include "game/economy/WorldJobs/JobHandAnimation.h"
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"
#include "game/economy/WorldJobs/JobResults/DecreaseDurabilityResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToCharacterMetaStorageResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToStorageResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToWorker.h"
#include "game/economy/WorldJobs/JobResults/RemoveItemResult.h"
#include "game/economy/WorldJobs/JobResults/RestoreDurabilityResult.h"
#include "game/economy/WorldJobs/JobResults/SpawnItemResult.h"
#include "game/economy/WorldJobs/JobResults/SpawnItemResultAndMoveToStorage.h"
#include "game/economy/WorldJobs/JobResults/TakeItemFromMetaStorage.h"
#include "game/economy/WorldJobs/JobResults/TakeItemResult.h"
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"
#include "game/economy/WorldJobs/JobStates/TakeResourceFromStorageState.h"
#include "game/economy/WorldJobs/JobStates/TimeAnyCharacterInsideState.h"
#include "game/economy/WorldJobs/JobStates/TimeState.h"
#include "game/economy/WorldJobs/JobStates/UninterruptedTimeState.h"
#include "game/economy/WorldJobs/JobStates/WaitForCustomRequestState.h"
#include "game/economy/WorldJobs/JobStates/WaitForWorkerAnimationJobState.h"
#include "game/economy/WorldJobs/JobStates/WaitTimeState.h"
#include "game/economy/WorldJobs/JobStates/WaitToStorageCanStoreItemsState.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldJobs/RodRopeAnimation.h"
#include "game/economy/WorldJobs/SpawnAnimations/GenericJobSpawnAnimation.h"
#include "game/economy/WorldJobs/StorageContentPreloader.h"
#include "game/economy/WorldJobs/StorageGlow.h"
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedAnimatorAnimation.h"
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedAudio.h"
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedMaterialAnimation.h"
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedParticlesAnimation.h"
#include "game/economy/WorldJobs/VisualResults/AnimatorAnimationResult.h"
#include "game/economy/WorldJobs/VisualResults/ChangeMeshVisualResult.h"
#include "game/economy/WorldJobs/VisualResults/ChestAnimationResult.h"
#include "game/economy/WorldJobs/VisualResults/GenericAnimationResult.h"
#include "game/economy/WorldJobs/VisualResults/PlayParticlesAtThisPositionResult.h"
#include "game/economy/WorldJobs/VisualResults/PlayParticlesInstancedResult.h"
#include "game/economy/WorldJobs/VisualResults/PlayParticlesResult.h"
#include "game/economy/WorldJobs/VisualResults/PlaySoundResult.h"
#include "game/economy/WorldJobs/VisualResults/SetObjectActiveVisualResult.h"
#include "game/economy/WorldJobs/VisualResults/SetupTransformDataVisualResult.h"
#include "game/economy/WorldJobs/VisualValidators/EggRuinsVisualValidator.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldJobs/WorldJobWorkAnimations.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/CharacterResourceHolder.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/ItemStackerRowsVertical.h"
#include "game/economy/WorldResources/ListPositionsItemStacker.h"
#include "game/economy/WorldResources/PlayerResourceHolder.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/economy/WorldResources/VerticalItemStacker.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Economy
{

// Static, so it is called without an EconomyRegistration object, and the registry is borrowed by
// reference. The compiler does not compare a quoted name with its template argument: renaming a
// class in C++ changes the type but leaves the string, so content that uses the old string still
// matches it. For the same reason a misspelt string compiles, and a forgotten call leaves no build
// error either; both show up when the name is looked up. Here each string equals the class name
// without its namespaces, and no string is used twice.
void EconomyRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // WorldResources
    registry.Register<WorldResources::WorldResource>("WorldResource");
    registry.Register<WorldResources::PoolWorldResourceCreator>("PoolWorldResourceCreator");
    // An asset, not a component: the income code passes it by reference as the kind of a produced
    // unit, for example in the (scene, kind, amount) events, and does not create one itself.
    registry.RegisterAsset<WorldResources::WorldResourceType>("WorldResourceType");
    registry.RegisterAsset<WorldResources::AllGameWorldResources>("AllGameWorldResources");
    // The character and player holders are two entries, as each call enters just the type in its
    // template argument. A further holder class would need a call of its own, even if it derived
    // from one of these.
    registry.Register<WorldResources::CharacterResourceHolder>("CharacterResourceHolder");
    registry.Register<WorldResources::PlayerResourceHolder>("PlayerResourceHolder");
    // The three stackers are the method's only RegisterType calls. They are inline types, which
    // live inside the object that uses them, so they go in neither as components nor as assets.
    registry.RegisterType<WorldResources::VerticalItemStacker>("VerticalItemStacker");
    registry.RegisterType<WorldResources::ItemStackerRowsVertical>("ItemStackerRowsVertical");
    registry.RegisterType<WorldResources::ListPositionsItemStacker>("ListPositionsItemStacker");

    // MetaStorages
    registry.RegisterAsset<MetaStorages::MetaStorageData>("MetaStorageData");
    // The storages are components while MetaStorageData above is an asset, hence the two different
    // calls within one group. Pick the call by what the class is, not by the group it belongs to.
    registry.Register<MetaStorages::LocalMetaStorage>("LocalMetaStorage");
    registry.Register<MetaStorages::MainMetaStorage>("MainMetaStorage");
    registry.Register<MetaStorages::MetaResourcesSpendPoint>("MetaResourcesSpendPoint");

    // InteractionZones
    registry.Register<InteractionZones::InteractionZoneWhileInside>("InteractionZoneWhileInside");
    registry.Register<InteractionZones::InteractionZoneWhileStanding>("InteractionZoneWhileStanding");
    registry.Register<InteractionZones::InteractionZoneVisual>("InteractionZoneVisual");

    // SpendZones
    registry.Register<SpendZones::ResourceSpendZone>("ResourceSpendZone");
    // Other classes with SpendZone in their names are registered beside the things they open:
    // WorldOpenerSpendZone under Openers, OpenTileBySpendZone under Tiles and
    // OpenBuildingBySpendZone under Building.
    registry.RegisterAsset<SpendZones::SpendZoneVisualsData>("SpendZoneVisualsData");
    // WorldJobs
    registry.Register<WorldJobs::WorldJob>("WorldJob");
    registry.Register<WorldJobs::LevelWorldJobs>("LevelWorldJobs");
    registry.Register<WorldJobs::WorldResourcesJobStorage>("WorldResourcesJobStorage");
    registry.Register<WorldJobs::StorageContentPreloader>("StorageContentPreloader");
    registry.Register<WorldJobs::JobInstrumentBehaviour>("JobInstrumentBehaviour");
    // Nine job states start here. Several names differ by little: TimeState,
    // InterruptibleTimeState, UninterruptedTimeState and WaitTimeState are four separate types.
    // When copying a line, change both the template argument and the string; a pair that does not
    // match still compiles and gives content a different state from the one it names.
    registry.Register<WorldJobs::JobStates::InterruptibleTimeState>("InterruptibleTimeState");
    registry.Register<WorldJobs::JobStates::TimeState>("TimeState");
    registry.Register<WorldJobs::JobStates::UninterruptedTimeState>("UninterruptedTimeState");
    registry.Register<WorldJobs::JobStates::TimeAnyCharacterInsideState>("TimeAnyCharacterInsideState");
    registry.Register<WorldJobs::JobStates::WaitForWorkerAnimationJobState>("WaitForWorkerAnimationJobState");
    registry.Register<WorldJobs::JobStates::WaitTimeState>("WaitTimeState");
    registry.Register<WorldJobs::JobStates::WaitForCustomRequestState>("WaitForCustomRequestState");
    registry.Register<WorldJobs::JobStates::TakeResourceFromStorageState>("TakeResourceFromStorageState");
    registry.Register<WorldJobs::JobStates::WaitToStorageCanStoreItemsState>("WaitToStorageCanStoreItemsState");
    // Job results follow. The Result ending is no rule: MoveItemToWorker and
    // TakeItemFromMetaStorage lack it, and SpawnItemResultAndMoveToStorage has it in the middle.
    // The strings copy the class names as they are, so content has to spell them the same way.
    registry.Register<WorldJobs::JobResults::DecreaseDurabilityResult>("DecreaseDurabilityResult");
    registry.Register<WorldJobs::JobResults::RestoreDurabilityResult>("RestoreDurabilityResult");
    registry.Register<WorldJobs::JobResults::MoveItemToCharacterMetaStorageResult>(
        "MoveItemToCharacterMetaStorageResult");
    registry.Register<WorldJobs::JobResults::MoveItemToStorageResult>("MoveItemToStorageResult");
    registry.Register<WorldJobs::JobResults::MoveItemToWorker>("MoveItemToWorker");
    registry.Register<WorldJobs::JobResults::RemoveItemResult>("RemoveItemResult");
    registry.Register<WorldJobs::JobResults::SpawnItemResult>("SpawnItemResult");
    // A separate entry from SpawnItemResult above, although its name begins with the same words.
    // The string stands for this whole type, not for a combination of two registered results.
    registry.Register<WorldJobs::JobResults::SpawnItemResultAndMoveToStorage>("SpawnItemResultAndMoveToStorage");
    registry.Register<WorldJobs::JobResults::TakeItemFromMetaStorage>("TakeItemFromMetaStorage");
    registry.Register<WorldJobs::JobResults::TakeItemResult>("TakeItemResult");
    // Job conditions, three in all. As with the results, the ending varies: only
    // HoldAnyItemCondition carries the word Condition, in its class name and in its string alike.
    registry.Register<WorldJobs::JobConditions::HoldAnyItemCondition>("HoldAnyItemCondition");
    registry.Register<WorldJobs::JobConditions::HoldItemOfType>("HoldItemOfType");
    registry.Register<WorldJobs::JobConditions::StorageHasItemsLessThan>("StorageHasItemsLessThan");

    registry.Register<WorldJobs::StorageGlow>("StorageGlow");
    registry.Register<WorldJobs::JobHandAnimation>("JobHandAnimation");
    registry.Register<WorldJobs::RodRopeAnimation>("RodRopeAnimation");
    registry.Register<WorldJobs::WorldJobWorkAnimations>("WorldJobWorkAnimations");
    registry.Register<WorldJobs::JobAdditions::ChangeParticlesOnJobVariant>("ChangeParticlesOnJobVariant");
    registry.Register<WorldJobs::JobAdditions::DisableAnimatorBeforeStartJob>("DisableAnimatorBeforeStartJob");
    registry.Register<WorldJobs::SpawnAnimations::GenericJobSpawnAnimation>("GenericJobSpawnAnimation");
    // The namespace is VisualValidator, in the singular, while the header's folder is
    // VisualValidators. The string contains neither, so changing one of them would touch this line
    // and the include but not the content.
    registry.Register<WorldJobs::VisualValidator::EggRuinsVisualValidator>("EggRuinsVisualValidator");
    registry.Register<WorldJobs::VisualResults::AnimatorAnimationResult>("AnimatorAnimationResult");
    registry.Register<WorldJobs::VisualResults::ChangeMeshVisualResult>("ChangeMeshVisualResult");
    registry.Register<WorldJobs::VisualResults::ChestAnimationResult>("ChestAnimationResult");
    registry.Register<WorldJobs::VisualResults::GenericAnimationResult>("GenericAnimationResult");
    // Three particle results have names that overlap: PlayParticlesAtThisPositionResult,
    // PlayParticlesInstancedResult and PlayParticlesResult. Each is a type of its own, so the
    // shortest name is not a base entry that covers the other two.
    registry.Register<WorldJobs::VisualResults::PlayParticlesAtThisPositionResult>("PlayParticlesAtThisPositionResult");
    registry.Register<WorldJobs::VisualResults::PlayParticlesInstancedResult>("PlayParticlesInstancedResult");
    registry.Register<WorldJobs::VisualResults::PlayParticlesResult>("PlayParticlesResult");
    registry.Register<WorldJobs::VisualResults::PlaySoundResult>("PlaySoundResult");
    registry.Register<WorldJobs::VisualResults::SetObjectActiveVisualResult>("SetObjectActiveVisualResult");
    registry.Register<WorldJobs::VisualResults::SetupTransformDataVisualResult>("SetupTransformDataVisualResult");
    // In C++ the four uninterrupted types are nested in VisualResults, though their headers lie in
    // WorldJobs/UninterruptedAnimations, next to the VisualResults folder and not inside it. Take
    // the qualified name from the header's namespace, not from its path.
    registry.Register<WorldJobs::VisualResults::UninterruptedAnimations::UninterruptedParticlesAnimation>(
        "UninterruptedParticlesAnimation");
    registry.Register<WorldJobs::VisualResults::UninterruptedAnimations::UninterruptedAudio>("UninterruptedAudio");
    registry.Register<WorldJobs::VisualResults::UninterruptedAnimations::UninterruptedMaterialAnimation>(
        "UninterruptedMaterialAnimation");
    registry.Register<WorldJobs::VisualResults::UninterruptedAnimations::UninterruptedAnimatorAnimation>(
        "UninterruptedAnimatorAnimation");

    // CraftBenches
    registry.Register<WorldJobs::CraftBenches::CraftBench>("CraftBench");
    // The craft bench types sit in WorldJobs::CraftBenches, while their headers are in
    // game/economy/CraftBenches, outside the WorldJobs folder. The bench is a component; its two
    // data classes are assets.
    registry.RegisterAsset<WorldJobs::CraftBenches::CraftBenchData>("CraftBenchData");
    registry.RegisterAsset<WorldJobs::CraftBenches::CraftingItemData>("CraftingItemData");

    // Openers
    registry.RegisterAsset<WorldJobs::WorldJobStaticOpenVisualData>("WorldJobStaticOpenVisualData");
    // The openers are in WorldJobs::Openers, one level deeper than the asset registered just
    // above, which belongs to WorldJobs directly even though its header is in the Openers folder.
    registry.Register<WorldJobs::Openers::WorldOpener>("WorldOpener");
    registry.Register<WorldJobs::Openers::JobWorldOpener>("JobWorldOpener");
    registry.Register<WorldJobs::Openers::WorldOpenerSpendZone>("WorldOpenerSpendZone");

    // Tiles
    registry.Register<Tiles::Animations::SimpleTransformAnimationSetup>("SimpleTransformAnimationSetup");
    // AnimationPair, like TimeState and ParticlesAnimation, is a very general name for a string
    // without a namespace. A class with the same short name in another namespace would ask for the
    // same string, so it would need a different one to stay distinct.
    registry.Register<Tiles::Animations::AnimationPair>("AnimationPair");
    registry.Register<Tiles::Animations::MaterialColorAnimation>("MaterialColorAnimation");
    registry.Register<Tiles::Animations::ParticlesAnimation>("ParticlesAnimation");
    registry.Register<Tiles::Animations::ParticlesInstancedAnimation>("ParticlesInstancedAnimation");
    registry.Register<Tiles::Animations::TileRestoreAnimation>("TileRestoreAnimation");
    registry.Register<Tiles::WorldTile>("WorldTile");
    // This type comes from the namespace SpendZone, in the singular. That is neither the
    // SpendZones of ResourceSpendZone nor the Tiles of its neighbours, although its header is in
    // the Tiles folder.
    registry.Register<SpendZone::OpenTileBySpendZone>("OpenTileBySpendZone");
    // No build switch surrounds this test player or the one in the building group, so both names
    // are entered whenever the method runs.
    registry.Register<Tiles::TileAnimationTestPlayer>("TileAnimationTestPlayer");

    // Building
    registry.RegisterAsset<WorldJobs::BuildingStaticOpenVisualData>("BuildingStaticOpenVisualData");
    // The components of this group are in the namespace Buildings, while the folder is Building
    // and the asset above is in WorldJobs.
    registry.Register<Buildings::BuildingOpener>("BuildingOpener");
    registry.Register<Buildings::LevelBuilding>("LevelBuilding");
    registry.Register<Buildings::BuildingVisual>("BuildingVisual");
    registry.Register<Buildings::BuildingConstructionAnimation>("BuildingConstructionAnimation");
    registry.Register<Buildings::BuildingConstructionSounds>("BuildingConstructionSounds");
    registry.Register<Buildings::BuildingDetail>("BuildingDetail");
    // Grouped with the buildings, as its namespace and folder are. The classes that work out the
    // income are registered separately below.
    registry.Register<Buildings::IdleIncomeAnimation>("IdleIncomeAnimation");
    registry.Register<Buildings::OpenBuildingBySpendZone>("OpenBuildingBySpendZone");
    registry.Register<Buildings::BuildingConstructionAnimationTestPlayer>("BuildingConstructionAnimationTestPlayer");

    // IdleIncome
    registry.Register<Core::GameProgression::GlobalGameProgression>("GlobalGameProgression");
    // Registering makes the type available but starts no income. The class takes its services
    // through Construct, not through a constructor, so an instance made by name still needs
    // Construct and then Initialize before it has updaters to step.
    registry.Register<Core::GameProgression::IdleIncome::BusinessIdleIncome>("BusinessIdleIncome");
    // The content side of the income: the asset reads a scene reference and a list of timings
    // through Reflect. An asset with two timings leads to one IdleIncomeUpdater holding two
    // resource updaters, once its scene is finished.
    registry.RegisterAsset<Core::GameProgression::IdleIncome::IdleIncomeData>("IdleIncomeData");

    // PickUps
    registry.Register<Environment::PickUps::HealthPickUp>("HealthPickUp");
    registry.Register<Environment::PickUps::ResourcePickUp>("ResourcePickUp");
    // The pick-ups are in Environment::PickUps, although their headers belong to the economy
    // folder. The creator is a component and the data class below it an asset.
    registry.Register<Environment::PickUps::PickUpsCreator>("PickUpsCreator");
    registry.RegisterAsset<Environment::PickUps::AllGamePickUpsData>("AllGamePickUpsData");

    // Offers
    registry.Register<Offers::ResourceStacks::ResourceStackOffer>("ResourceStackOffer");
    // The other offers are directly in Offers, whereas ResourceStackOffer above has a nested
    // namespace, ResourceStacks, that matches its subfolder.
    registry.Register<Offers::WarriorHireOffer>("WarriorHireOffer");
    registry.Register<Offers::WeaponPickOffer>("WeaponPickOffer");
    registry.Register<Offers::ResourceOfferDelayedActivator>("ResourceOfferDelayedActivator");
    registry.Register<Offers::OpenRaidOffer>("OpenRaidOffer");
}

} // namespace Quorvane::Economy
