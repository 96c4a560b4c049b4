/*
 * Supplies one worker on request, creating him through the CharacterProviderCreation helpers and
 * handing out the same one while he exists.
 */
#include "game/level/Cutscenes/CharacterProviderCraftBenchWorker.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/level/Cutscenes/CharacterProviderCreation.h"

namespace Quorvane::Level::Cutscenes
{

// The cached character is returned as he is; the AI switch and the stay order apply only to a
// newly made one.
Characters::Character& CharacterProviderCraftBenchWorker::GetCharacter()
{
    if (Characters::Character* character = _character.Get())
        return *character;
    Characters::CharacterOverrideCreationData creationData = CharacterProviderCreation::DressedBy(_characterData.Get());
    // DressedBy fills in the look and its linked data, and the bench has to be added before Create
    // reads the record.
    creationData.CraftBenchData = _craftBenchData;
    Characters::Character& created = CharacterProviderCreation::Create(
        *this, "CharacterProviderCraftBenchWorker", _craftBenchWorkerPrefab.Get(), &GetTransform(), creationData);
    // Stored before the remaining steps, so a further request finds this worker and does not
    // create another.
    _character.Reset(&created);
    if (_disableAiOnSpawn)
        if (Characters::CharacterAI* ai = created.GetCharacterAI())
            ai->DisableLogic();
    CharacterProviderCreation::StayOnSpot(*this, created);
    return created;
}

void CharacterProviderCraftBenchWorker::Reflect(engine::FieldVisitor& visitor)
{
    CharacterProviderBase::Reflect(visitor);
    visitor("_craftBenchWorkerPrefab", _craftBenchWorkerPrefab);
    visitor("_characterData", _characterData);
    visitor("_craftBenchData", _craftBenchData);
    visitor("_disableAiOnSpawn", _disableAiOnSpawn);
}

} // namespace Quorvane::Level::Cutscenes
