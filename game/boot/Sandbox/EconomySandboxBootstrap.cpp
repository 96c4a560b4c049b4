#include "game/boot/Sandbox/EconomySandboxBootstrap.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <algorithm>
#include <string>

namespace Quorvane::Boot
{

void EconomySandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_playerSprintIsEnabled", _playerSprintIsEnabled);
    visitor("_playerMaxItemsInHand", _playerMaxItemsInHand);
    visitor("_player", _player);
    visitor("_joystickInput", _joystickInput);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_inputCanvasTemplate", _inputCanvasTemplate);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_allGameWorldResources", _allGameWorldResources);
    visitor("_additionalSceneResources", _additionalSceneResources);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_worldOpener", _worldOpener);
    visitor("_pickUpsCreator", _pickUpsCreator);
    visitor("_itemsUnderPlayer", _itemsUnderPlayer);
    visitor("_itemsBeside", _itemsBeside);
    visitor("_itemsBesidePoint", _itemsBesidePoint);
    visitor("_laidItemsSpacing", _laidItemsSpacing);
    visitor("_levelWorldJobs", _levelWorldJobs);
    visitor("_levelProgression", _levelProgression);
}

void EconomySandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "EconomySandboxBootstrap", std::string("has no ") + field);
}

void EconomySandboxBootstrap::Bootstrap()
{
    RequireField(_playerMaxItemsInHand >= 0, "_playerMaxItemsInHand of 0 or more");
    RequireField(static_cast<bool>(_player), "_player");
    RequireField(static_cast<bool>(_joystickInput), "_joystickInput");
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_inputCanvasTemplate), "_inputCanvasTemplate");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_allGameWorldResources), "_allGameWorldResources");
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_worldOpener), "_worldOpener");
    RequireField(static_cast<bool>(_pickUpsCreator), "_pickUpsCreator");
    RequireField(_worldOpener->SpendZone() != nullptr, "_spendZone on its _worldOpener");
    RequireField(_worldOpener->UniqueObjectData() != nullptr, "unique object data on its _worldOpener");
    RequireField(_itemsUnderPlayer.Amount <= 0 || _itemsUnderPlayer.ResourceType, "_itemsUnderPlayer.ResourceType");
    RequireField(_itemsBeside.Amount <= 0 || _itemsBeside.ResourceType, "_itemsBeside.ResourceType");
    RequireField(_itemsBeside.Amount <= 0 || _itemsBesidePoint, "_itemsBesidePoint");
    RequireField(_laidItemsSpacing >= 0.0f, "_laidItemsSpacing of 0 or more");
    RequireField(static_cast<bool>(_levelWorldJobs), "_levelWorldJobs");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");

    _saveLoadSystem = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    RequireField(static_cast<bool>(_saveLoadSystem), "save system among the project services");
    _idleIncome = Core::ProjectServices::GetService<Core::GameProgression::IdleIncome::IBusinessIdleIncome>();
    RequireField(static_cast<bool>(_idleIncome), "idle income among the project services");
    CollectSceneResources();
    _inputCanvas.Reset(&engine::Instantiate(*_inputCanvasTemplate));
    AttachSpendPointToPlayer();

    // Construct phase, in a gameplay scene's order. The inventory pays out the idle income finished scenes
    // earned while the game was closed. No remote service exists, so the upper part of the screen never blocks
    // the joystick.
    _worldResourceCreator->Construct(_allGameWorldResources.Get());
    _mainMetaStorage->Construct(_saveLoadSystem, _idleIncome, _allGameWorldResources, _allSceneMainResources);
    MetaStorages::IMetaStorage& inventory = *_mainMetaStorage;
    WorldResources::IWorldResourceCreator& creator = *_worldResourceCreator;
    _charactersCreator->Construct(engine::Ref<MetaStorages::IMetaStorage>(inventory),
                                  engine::Ref<WorldResources::IWorldResourceCreator>(creator), {}, {});
    Characters::ICharactersCreator& charactersCreator = *_charactersCreator;
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(charactersCreator), {});
    _levelProgression->Construct(engine::Ref<WorldResources::IWorldResourceCreator>(creator), _saveLoadSystem);
    _levelWorldJobs->Construct(engine::Ref<WorldResources::IWorldResourceCreator>(creator),
                               engine::Ref<MetaStorages::IMetaStorage>(inventory), _levelProgression, _saveLoadSystem);
    _joystickInput->Construct(*_mainCameraProvider, *_inputCanvas, *_player, false);
    // The scene plays no particles yet: the pick-ups arrive without an effect.
    _pickUpsCreator->Construct({});
    if (auto* audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>())
        audioPlayer->SetMainCameraProvider(*_mainCameraProvider);

    // Initialise phase: the inventory loads its saved counts before the creator, the progression, the world jobs
    // and the characters start. The progression hides its steps (the bakery's job among its targets) before the
    // world jobs start the jobs visible at the start, each at its first state (jobs keep nothing between runs).
    // The player input starts after the characters, so that it finds the hero's movement ready. The progression
    // then re-opens what was opened and shows the next step; the benches load their saved orders last, once the
    // re-opened bench has started.
    _inputCanvas->Initialize();
    _mainCameraProvider->Initialize();
    _mainMetaStorage->Initialize();
    _mainMetaStorage->LoadSavedResourcesAmount();
    _worldResourceCreator->Initialize();
    InitializeOpenerZone();
    _levelProgression->Initialize();
    _levelWorldJobs->Initialize();
    _levelCharacters->Initialize();
    _pickUpsCreator->Initialize();
    _joystickInput->Initialize();
    _worldOpener->SelectionsStarted.Subscribe(this, &EconomySandboxBootstrap::OnSelectionsStarted);
    _levelProgression->LoadAndActivateProgression();
    _levelWorldJobs->LoadAndTryStartCraftBenches();

    if (Characters::CharacterMovementBase* movement = _player->Movement())
        movement->SetCanSpring(_playerSprintIsEnabled);
    if (WorldResources::WorldResourcesHolder* hands = _player->FindResourcesHolder())
        hands->SetMaxResourcesCount(_playerMaxItemsInHand);

    _openedKey = _worldOpener->UniqueObjectName() + OPENED_SAVING_KEY;
    LayItems(_itemsUnderPlayer, _player->Position());
    if (engine::Transform* beside = _itemsBesidePoint.Get())
        LayItems(_itemsBeside, beside->Position());
}

void EconomySandboxBootstrap::CollectSceneResources()
{
    _allSceneMainResources.clear();
    for (const WorldResources::AllGameWorldResources* catalogue :
         {_allGameWorldResources.Get(), _additionalSceneResources.Get()})
    {
        if (!catalogue)
            continue;
        for (const engine::Ref<WorldResources::WorldResourceType>& kind : catalogue->AllResourcesAsSpan())
            if (kind && std::find(_allSceneMainResources.begin(), _allSceneMainResources.end(), kind) ==
                            _allSceneMainResources.end())
                _allSceneMainResources.push_back(kind);
    }
}

void EconomySandboxBootstrap::AttachSpendPointToPlayer()
{
    MetaStorages::MetaResourcesSpendPoint* point = _player->MetaResourcesSpendPoint();
    if (!point)
        return;
    engine::Transform& pointNode = point->GetTransform();
    engine::Transform& playerNode = _player->GetTransform();
    for (const engine::Transform* node = pointNode.Parent(); node; node = node->Parent())
        if (node == &playerNode)
            return;
    // Its authored position is the offset from the hero's root.
    pointNode.SetParent(&playerNode, false);
}

SpendZones::ResourceSpendZone* EconomySandboxBootstrap::SpendZone() const
{
    WorldJobs::Openers::WorldOpener* opener = _worldOpener.Get();
    return opener ? opener->SpendZone() : nullptr;
}

void EconomySandboxBootstrap::InitializeOpenerZone()
{
    // The zone's patch of ground is its owner's to start, before the zone listens to it.
    if (InteractionZones::InteractionZone* interaction = _worldOpener->SpendZone()->InteractionZone())
        interaction->Initialize();
}

void EconomySandboxBootstrap::LayItems(const WorldResources::ResourcesAmountData& items, const engine::Vector3& origin)
{
    WorldResources::WorldResourceType* kind = items.ResourceType.Get();
    if (!kind || items.Amount <= 0)
        return;
    // A row along the depth through the point, each item resting on the ground.
    const float rowStart = -0.5f * _laidItemsSpacing * static_cast<float>(items.Amount - 1);
    const float restingHeight = kind->MeshBounds().extents.y - kind->MeshBounds().center.y;
    for (int i = 0; i < items.Amount; ++i)
    {
        const engine::Vector3 position =
            origin + engine::Vector3{0.0f, restingHeight, rowStart + _laidItemsSpacing * static_cast<float>(i)};
        _worldResourceCreator->CreateResource(*kind, position, engine::Quat::Identity);
    }
}

void EconomySandboxBootstrap::OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                                                  const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>&)
{
    // No selection screen here: the first variant is the one the opener has saved already.
    opener.Open(WorldJobs::Openers::WorldOpener::DEFAULT_VARIANT_INDEX);
}

void EconomySandboxBootstrap::OnDestroy()
{
    if (WorldJobs::Openers::WorldOpener* opener = _worldOpener.Get())
        opener->SelectionsStarted.UnsubscribeAll(this);
}

} // namespace Quorvane::Boot
