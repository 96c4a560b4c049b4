/*
 * Brings one character into the scene in stages. Initialize fetches the creator service, the first
 * ActivateVariant creates the character through it, later activations give that same character new
 * data and looks, and StartWorking turns its logic on. The reference to the created character
 * links the stages: while it is empty, ActivateVariant creates and StartWorking does nothing. A
 * creator must therefore be present before the first activation, or creation throws.
 */
#include "game/characters/Characters/CharacterOpener.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

#include <cassert>
#include <string>

namespace Quorvane::Characters
{

engine::Vector3 CharacterOpener::Position() const
{
    const engine::Transform* spawnPoint = _spawnPoint.Get();
    return spawnPoint ? spawnPoint->Position() : GetTransform().Position();
}

// Replaces a creator handed over earlier through Construct.
void CharacterOpener::Initialize()
{
    _characterCreator = engine::MakeRef(Core::LevelServices::GetService<ICharactersCreator>());
}

void CharacterOpener::ActivateVariant(int index)
{
    // With three variants the valid indices are 0, 1 and 2. This is an assert only, so callers
    // keep to the range themselves.
    assert(index >= 0 && index < SubVisualsCount() && "the selection screen offers existing variants only");
    // An empty slot in the list gives null: the character is still created, but the steps that
    // apply variant data are skipped.
    CharacterData* variant = _characterVariants[static_cast<std::size_t>(index)].Get();
    if (!_character.Get())
        CreateCharacter(variant);
    Characters::Character* character = _character.Get();
    if (variant)
    {
        if (CharacterMovementBase* movement = character->Movement())
            movement->SetMovementData(variant->MovementData());
        character->SetMultipliersData(variant->MultipliersData());
    }
    // Runs on every activation, so a character that is already working stops when its variant
    // changes and needs StartWorking again.
    character->DisableLogic();
    // The runtime type of the look decides what is applied. A missing look, or one of neither
    // type, is left as it is.
    if (auto* workerVisual = dynamic_cast<Visual::CharacterWorkerVisual*>(character->Visual()))
    {
        if (variant)
            workerVisual->SetVisualMeshData(*variant);
    }
    else if (auto* dragonVisual = dynamic_cast<Visual::DragonVisual*>(character->Visual()))
    {
        // The cast also yields null for a null variant or one of another type, and the dragon then
        // keeps its present look.
        if (auto* dragonData = dynamic_cast<Visual::DragonVisualData*>(variant))
            dragonVisual->SetDragonVisual(*dragonData);
    }
}

void CharacterOpener::CreateCharacter(CharacterData* variant)
{
    const Characters::Character* characterTemplate = _characterTemplate.Get();
    ICharactersCreator* creator = _characterCreator.Get();
    if (!characterTemplate || !creator)
    {
        // A missing template is named first: with both missing the message ends in
        // "_characterTemplate", and only with a template set does it end in "characters creator".
        const std::string message = "CharacterOpener '" + GetGameObject().Name() + "' has no " +
                                    (characterTemplate ? "characters creator" : "_characterTemplate");
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    CharacterOverrideCreationData data;
    if (variant)
    {
        // Without a variant both entries stay at their defaults in the override data.
        data.MovementData.Reset(variant->MovementData());
        data.MultipliersData.Reset(variant->MultipliersData());
    }
    data.Team = _team;
    data.AvailableWorkType = _availableWorkType;
    data.JobBounds = _jobBounds;
    data.CraftBenchData = _craftBenchData;
    if (_isPorter)
    {
        // The capacity counts only together with its flag; for a character that is not a porter,
        // _maxItemsInHand is not passed on.
        data.OverrideMaxItemsInHand = true;
        data.MaxItemsInHand = _maxItemsInHand;
    }
    engine::Transform* spawnPoint = _spawnPoint.Get();
    // The same fallback as in Position, so the reported place and the place of creation agree.
    engine::Transform& point = spawnPoint ? *spawnPoint : GetTransform();
    Characters::Character& character =
        creator->CreateCharacter(*characterTemplate, point.Position(), point.Rotation(), &point, &data);
    _character.Reset(&character);
    // Without the flag the animator keeps the culling mode it was created with.
    if (_changeAnimatorCullType)
        if (CharacterAnimator* animator = character.GetCharacterAnimator())
            animator->SetAnimatorCullMode(_animatorCullType);
}

WorldJobs::StaticOpenVisualData* CharacterOpener::GetStaticVisualData(int index) const
{
    assert(index >= 0 && index < SubVisualsCount() && "the selection screen offers existing variants only");
    return _characterVariants[static_cast<std::size_t>(index)].Get();
}

void CharacterOpener::SetObjectActive(bool value)
{
    // There is no fallback here as in Position: without a spawn point, the opener's own object is
    // not switched.
    if (engine::Transform* spawnPoint = _spawnPoint.Get())
        spawnPoint->GetGameObject().SetActive(value);
}

void CharacterOpener::StartWorking()
{
    if (Characters::Character* character = _character.Get())
        character->EnableLogic();
}

void CharacterOpener::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_characterTemplate", _characterTemplate);
    visitor("_spawnAniamtion", _spawnAniamtion);
    visitor("_spawnPoint", _spawnPoint);
    visitor("_changeAnimatorCullType", _changeAnimatorCullType);
    visitor("_team", _team);
    visitor("_availableWorkType", _availableWorkType);
    visitor("_jobBounds", _jobBounds);
    // A porter carries at least 1 item and at most what a resources holder allows. The created
    // character and the creator are not listed here, as they are set at run time.
    engine::LimitedField<1, WorldResources::WorldResourcesHolder::MAX_RESOURCES_COUNT>(visitor, "_maxItemsInHand",
                                                                                       _maxItemsInHand);
    visitor("_animatorCullType", _animatorCullType);
    visitor("_craftBenchData", _craftBenchData);
    visitor("_characterVariants", _characterVariants);
    visitor("_showGeneralCharacterData", _showGeneralCharacterData);
    visitor("_isPorter", _isPorter);
    visitor("_showCraftBenchData", _showCraftBenchData);
    visitor("_bodyColor_EDITOR", _bodyColor_EDITOR);
}

} // namespace Quorvane::Characters
