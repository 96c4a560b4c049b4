#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Combat
{
class CombatTeam;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBenchData;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
} // namespace Quorvane::Characters::Visual

namespace Quorvane::AI
{
class ZoneBounds;
}

namespace Quorvane::Characters
{

using Visual::CharacterData;
class Character;
class WorkType;

// The progression step that brings a worker, a craft-bench worker or the dragon into the scene. The character
// is created from the template at the spawn point on the first variant activation and reused by the later ones,
// which swap its data and looks; its logic stays off until StartWorking.
class CharacterOpener final : public OpenTarget
{
public:
    WorldJobs::SpawnAnimations::SpawnAnimation* SpawnAnimation() const override { return _spawnAniamtion.Get(); }
    int SubVisualsCount() const override { return static_cast<int>(_characterVariants.size()); }
    // The spawn point's position.
    engine::Vector3 Position() const override;
    // Takes the scene's characters creator.
    void Initialize() override;
    // Creates the character the first time; then the variant's movement and factors, logic off, the variant's
    // meshes on a worker-type look. The index must name a variant.
    void ActivateVariant(int index) override;
    WorldJobs::StaticOpenVisualData* GetStaticVisualData(int index) const override;
    // The opener keeps nothing of its own.
    void LoadAdditionalData(const Core::SaveLoad::UniqueObjectData&, Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAdditionalData(const Core::SaveLoad::UniqueObjectData&, Core::SaveLoad::ISaveLoadSystem&) override {}
    // Shows or hides the spawn point's object.
    void SetObjectActive(bool value) override;
    // The created character's logic on.
    void StartWorking() override;

    void Construct(engine::Ref<ICharactersCreator> charactersCreator)
    {
        _characterCreator = std::move(charactersCreator);
    }
    // The created character; null before the first variant activation.
    Characters::Character* Character() const { return _character.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void CreateCharacter(CharacterData* variant);

    engine::Ref<Characters::Character> _characterTemplate;
    engine::Ref<WorldJobs::SpawnAnimations::SpawnAnimation> _spawnAniamtion;
    engine::Ref<engine::Transform> _spawnPoint;
    bool _changeAnimatorCullType = false;
    engine::Ref<Combat::CombatTeam> _team;
    std::vector<engine::Ref<WorkType>> _availableWorkType;
    std::vector<engine::Ref<AI::ZoneBounds>> _jobBounds;
    // Carried-items capacity of a porter. [Limit: 1 to WorldResourcesHolder::MAX_RESOURCES_COUNT]
    int _maxItemsInHand = 1;
    engine::AnimatorCullingMode _animatorCullType = engine::AnimatorCullingMode::CullUpdateTransforms;
    engine::Ref<WorldJobs::CraftBenches::CraftBenchData> _craftBenchData;
    std::vector<engine::Ref<CharacterData>> _characterVariants;
    // Editor presentation only.
    bool _showGeneralCharacterData = true;
    bool _isPorter = false;
    bool _showCraftBenchData = false;
    engine::Color _bodyColor_EDITOR = engine::Color::White();
    engine::Ref<Characters::Character> _character;
    engine::Ref<ICharactersCreator> _characterCreator;
};

} // namespace Quorvane::Characters
