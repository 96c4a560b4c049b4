/*
 * Declares the scene component that keeps the services characters need and uses them to create or
 * wire characters. Construct has to run before the other calls, because the stored references are
 * passed on to each character just as they are.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"

namespace Quorvane::WorldJobs
{
class ILevelWorldJobs;
}

namespace Quorvane::Characters
{

// The scene's characters creator.
class DefaultCharactersCreator final : public engine::Component, public ICharactersCreator
{
public:
    void Construct(engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                   engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                   engine::Ref<WorldJobs::ILevelWorldJobs> levelWorldJobs,
                   engine::Ref<IRestPointProvider> restPointProvider);

    // The creation data may be null; it is read during the call and the pointer is not kept.
    Character& CreateCharacter(const Character& characterTemplate, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent,
                               const CharacterOverrideCreationData* creationData) override;
    // Does the wiring alone: it neither initialises the character nor raises CreatedNewCharacter,
    // so the caller has to call Initialize afterwards.
    void ConstructCharacter(Character& character) override;
    engine::Event<Character&>& CreatedNewCharacter() override { return _createdNewCharacter; }

    // The overrides, in their order, on a character not yet constructed.
    static void ApplyOverrides(Character& character, const CharacterOverrideCreationData& data);

private:
    engine::Ref<MetaStorages::IMetaStorage> _metaStorage;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    engine::Ref<WorldJobs::ILevelWorldJobs> _levelWorldJobs;
    engine::Ref<IRestPointProvider> _restPointProvider;
    // Raised once for each CreateCharacter call, just before it returns.
    engine::Event<Character&> _createdNewCharacter;
};

} // namespace Quorvane::Characters
