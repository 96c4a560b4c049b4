#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <string>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::CameraStuff
{
class DefaultMainCameraProvider;
}

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
class LevelCharacters;
class Player;
class PlayerJoystickInput;
} // namespace Quorvane::Characters

namespace Quorvane::Core::GameProgression::IdleIncome
{
class IBusinessIdleIncome;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::Environment::PickUps
{
class PickUpsCreator;
}

namespace Quorvane::MetaStorages
{
class MainMetaStorage;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::UI
{
class InputCanvas;
}

namespace Quorvane::WorldJobs
{
class LevelWorldJobs;
class StaticOpenVisualData;
} // namespace Quorvane::WorldJobs

namespace Quorvane::WorldResources
{
class AllGameWorldResources;
class PoolWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Boot
{

// The economy sandbox's start: the economy's and the hero's share of a gameplay scene's start (the scene's resource
// kinds from the catalogues; the input canvas made; the resource creator, the inventory, the characters and the
// player input constructed, then the inventory started and loaded before the creator and the characters start,
// the player input after them; the sprint switch and the hero's hand capacity), then its show: items from
// the creator laid under the hero and beside him. The one spend zone is an opener's, the one step of the scene's
// progression: once the zone is paid in full the opener is marked opened in the scene scope (unique name +
// "_opened"), its paid counts are removed, the zone hides and, the sandbox having no selection screen, the first
// variant opens at once: the bakery's job, whose bench then takes orders. A start that finds it opened keeps the
// zone hidden and opens the bakery again. The scene's world jobs are constructed with the creator and the
// inventory and started by their registry after the inventory has loaded, before the characters start.
//
// The hero prefab carries no spend point of its own: the scene hands him one, placed as a scene object, which the
// start puts under him at its authored offset.
class EconomySandboxBootstrap final : public Core::Bootstrapper
{
public:
    static constexpr const char* OPENED_SAVING_KEY = "_opened";

    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override;

    // The scene's resource kinds: the game catalogue's, then the additional catalogue's, each once.
    const std::vector<engine::Ref<WorldResources::WorldResourceType>>& SceneResources() const
    {
        return _allSceneMainResources;
    }
    SpendZones::ResourceSpendZone* SpendZone() const;
    WorldJobs::Openers::WorldOpener* WorldOpener() const { return _worldOpener.Get(); }
    Environment::PickUps::PickUpsCreator* PickUpsCreator() const { return _pickUpsCreator.Get(); }
    WorldJobs::LevelWorldJobs* LevelWorldJobs() const { return _levelWorldJobs.Get(); }
    // The scene-scope key the zone's completion is saved under.
    const std::string& OpenedKey() const { return _openedKey; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void CollectSceneResources();
    void AttachSpendPointToPlayer();
    void InitializeOpenerZone();
    void LayItems(const WorldResources::ResourcesAmountData& items, const engine::Vector3& origin);
    void OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                             const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& variants);

    bool _playerSprintIsEnabled = true;
    // Carried items the hero holds at most. [Limit: >= 0]
    int _playerMaxItemsInHand = 3;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Characters::PlayerJoystickInput> _joystickInput;
    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<UI::InputCanvas> _inputCanvasTemplate;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<WorldResources::AllGameWorldResources> _allGameWorldResources;
    // May be empty.
    engine::Ref<WorldResources::AllGameWorldResources> _additionalSceneResources;
    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    // The step of the scene's one progression group; its spend zone opens the bakery.
    engine::Ref<WorldJobs::Openers::WorldOpener> _worldOpener;
    // Tosses the scene's coins and potions; its pools start empty.
    engine::Ref<Environment::PickUps::PickUpsCreator> _pickUpsCreator;
    // Laid in a row along the depth on the ground under the hero at the start.
    WorldResources::ResourcesAmountData _itemsUnderPlayer;
    // Laid in a row along the depth on the ground at `_itemsBesidePoint`.
    WorldResources::ResourcesAmountData _itemsBeside;
    engine::Ref<engine::Transform> _itemsBesidePoint;
    // Distance between two laid items of a row. [Units: wu] [Limit: >= 0]
    float _laidItemsSpacing = 0.45f;
    // The scene's jobs, started by the registry, and the progression it hears opened jobs from.
    engine::Ref<WorldJobs::LevelWorldJobs> _levelWorldJobs;
    engine::Ref<Progression::LevelProgression> _levelProgression;

    std::vector<engine::Ref<WorldResources::WorldResourceType>> _allSceneMainResources;
    engine::Ref<UI::InputCanvas> _inputCanvas;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> _idleIncome;
    std::string _openedKey;
};

} // namespace Quorvane::Boot
