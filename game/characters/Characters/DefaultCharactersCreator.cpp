/*
 * Builds ready-to-use characters from templates with the level services stored here. A new
 * character is cloned, given its overrides, constructed, initialised, dressed in a cape if its
 * look has one, and then announced. Overrides go in before initialisation so that the parts start
 * from the final values, while the cape has to wait until the look is set up. A character already
 * placed in the scene can take the construction step alone.
 */
#include "game/characters/Characters/DefaultCharactersCreator.h"

#include "engine/serialize/Instantiate.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

namespace Quorvane::Characters
{

void DefaultCharactersCreator::Construct(engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                                         engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                                         engine::Ref<WorldJobs::ILevelWorldJobs> levelWorldJobs,
                                         engine::Ref<IRestPointProvider> restPointProvider)
{
    _metaStorage = std::move(metaStorage);
    _worldResourceCreator = std::move(worldResourceCreator);
    _levelWorldJobs = std::move(levelWorldJobs);
    _restPointProvider = std::move(restPointProvider);
}

Character& DefaultCharactersCreator::CreateCharacter(const Character& characterTemplate,
                                                     const engine::Vector3& position,
                                                     const engine::Quaternion& rotation, engine::Transform* parent,
                                                     const CharacterOverrideCreationData* creationData)
{
    Character& character = engine::Instantiate(characterTemplate, position, rotation, parent);
    // Null creation data leaves the clone with its template's values and skips the cape step below
    // too.
    if (creationData)
        ApplyOverrides(character, *creationData);
    ConstructCharacter(character);
    character.Initialize();
    // A look with a cape dresses the new character in a copy of it once the look is set up.
    if (creationData && creationData->VisualData)
        if (Visual::CharacterCape* cape = creationData->VisualData->CapeTemplate())
            if (CharacterVisual* visual = character.Visual())
                visual->AddCape(engine::Instantiate(*cape));
    // Raised last, so listeners receive a character that is constructed, initialised and already
    // wearing its cape.
    _createdNewCharacter.Raise(character);
    return character;
}

void DefaultCharactersCreator::ConstructCharacter(Character& character)
{
    // The references are copied, not moved, because the same four services must remain here for
    // the next character.
    character.Construct(_metaStorage, _worldResourceCreator, _levelWorldJobs, _restPointProvider);
}

void DefaultCharactersCreator::ApplyOverrides(Character& character, const CharacterOverrideCreationData& data)
{
    if (data.MovementData)
        if (CharacterMovementBase* movement = character.Movement())
            movement->SetMovementData(data.MovementData.Get());
    if (data.MultipliersData)
        character.SetMultipliersData(data.MultipliersData.Get());
    // SetTeam raises TeamChanged at this early point. Listeners that first meet the character
    // through CreatedNewCharacter come too late for it and must read Team() instead.
    if (data.Team)
        character.SetTeam(data.Team.Get());
    if (!data.AvailableWorkType.empty())
        character.SetAvailableWorkType(data.AvailableWorkType);
    // Before Initialize this only sets the start value, which Initialize then fills the health to.
    if (data.StartHealthAmount > 0)
        character.Health().SetStartHealthAmount(data.StartHealthAmount);
    // The two casts are tested one after the other, not as alternatives, so an AI that matches
    // both types takes both the job bounds and the bench data. Empty bounds are skipped and do not
    // clear what the worker has.
    if (CharacterAI* ai = character.GetCharacterAI())
    {
        if (auto* worker = dynamic_cast<AI::Worker::WorkerAI*>(ai); worker && !data.JobBounds.empty())
            worker->SetJobBounds(data.JobBounds);
        if (auto* benchWorker = dynamic_cast<AI::CraftBenchWorker::CraftBenchWorkerAI*>(ai);
            benchWorker && data.CraftBenchData)
            benchWorker->SetCraftBenchData(data.CraftBenchData);
    }
    if (data.VisualData)
        if (auto* workerVisual = dynamic_cast<Visual::CharacterWorkerVisual*>(character.Visual()))
            workerVisual->SetVisualMeshData(*data.VisualData.Get());
    if (data.Weapon)
        if (Combat::CharacterCombat* combat = character.Combat())
            combat->ChangeWeapon(data.Weapon.Get());
    // The flag decides here, not the number: with it set, a MaxItemsInHand of 0 is passed on as 0,
    // whereas a StartHealthAmount of 0 counts as not given.
    if (data.OverrideMaxItemsInHand)
        if (WorldResources::WorldResourcesHolder* holder = character.FindResourcesHolder())
            holder->SetMaxResourcesCount(data.MaxItemsInHand);
}

} // namespace Quorvane::Characters
