/*
 * Keeps the egg and look state in the global save and brings the player's dragon into Default
 * scenes. Construct checks the designer's data, Initialize reads the saved values and subscribes
 * to the scene changer, and CheckSpawn arms a countdown that Update runs down to TrySpawnDragon.
 * The enabled flag and _spawnDelayLeft go together: CheckSpawn sets both, and a scene starting to
 * load clears them. Construct must succeed before Initialize, which uses the save system and the
 * scene changer unchecked.
 */
#include "game/level/Dragon/GlobalPlayerDragon.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dragon/DragonFeedData.h"

#include <string>

namespace Quorvane::Dragon
{

void GlobalPlayerDragon::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dragonPrefab", _dragonPrefab);
    visitor("_dragonFeedData", _dragonFeedData);
    visitor("_possibleVisuals", _possibleVisuals);
}

void GlobalPlayerDragon::Misconfigured(std::string_view problem) const
{
    Helpers::ThrowMisconfigured(*this, "GlobalPlayerDragon", problem);
}

void GlobalPlayerDragon::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger)
{
    if (!_dragonPrefab)
        Misconfigured("has no _dragonPrefab");
    Dragon::DragonFeedData* feedData = _dragonFeedData.Get();
    if (!feedData)
        Misconfigured("has no _dragonFeedData");
    if (const std::string fault = feedData->Misconfiguration(); !fault.empty())
        Misconfigured("has a _dragonFeedData whose " + fault);
    if (_possibleVisuals.empty())
        Misconfigured("has no dragon skins in _possibleVisuals");
    // GetDragonVisual uses the skins without null checks, so an empty slot is refused here. The
    // index counts from zero: an empty third slot is reported as _possibleVisuals[2].
    for (std::size_t i = 0; i < _possibleVisuals.size(); ++i)
        if (!_possibleVisuals[i])
            Misconfigured("has an empty _possibleVisuals[" + std::to_string(i) + "]");
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _sceneChanger = engine::Ref<Core::ISceneChanger>(sceneChanger);
    _dragonFeedProgress.Construct(saveLoadSystem, *feedData);
}

void GlobalPlayerDragon::Initialize()
{
    // A second run would subscribe both scene handlers again.
    if (_initialized)
        return;
    _initialized = true;
    // The project object may still be switched off while it starts, so the spawn waits in Update, not a routine.
    SetEnabled(false);
    _dragonFeedProgress.Initialize();
    Core::SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    // On a save without these keys the egg counts as not hatched and the look is 0.
    _eggRaised = global.GetBool(EGG_RAISED_KEY, false);
    _dragonVisual = global.GetInt(SELECTED_DRAGON_VISUAL_KEY, 0);
    _sceneChanger->SceneLoaded().Subscribe(this, &GlobalPlayerDragon::OnSceneLoaded);
    _sceneChanger->StartedLoadingScene().Subscribe(this, &GlobalPlayerDragon::OnStartedLoadingScene);
    // The load of a scene that is already current may have ended before the subscription above, so
    // that scene is checked here; one still loading is left to the event.
    if (!_sceneChanger->IsLoadingScene())
        if (const Core::SceneData* current = _sceneChanger->CurrentScene().Get())
            CheckSpawn(*current);
}

void GlobalPlayerDragon::OnSceneLoaded(const Core::SceneData& scene)
{
    CheckSpawn(scene);
}

void GlobalPlayerDragon::CheckSpawn(const Core::SceneData& scene)
{
    if (scene.SceneType() != Core::SceneType::Default || !_eggRaised)
        return;
    // A repeated call restarts the delay rather than queuing a second dragon.
    _spawnDelayLeft = SPAWN_DELAY;
    SetEnabled(true);
}

void GlobalPlayerDragon::Update()
{
    // A copy that was never started (a second project object, about to go) has nothing pending.
    if (!_initialized || _spawnDelayLeft < 0.0f)
    {
        SetEnabled(false);
        return;
    }
    // With frames of 0.04 s the delay goes 0.1, 0.06, 0.02, -0.02, and the third frame spawns.
    // Reaching exactly 0 spawns too.
    _spawnDelayLeft -= engine::Time::DeltaTime();
    if (_spawnDelayLeft > 0.0f)
        return;
    // Cleared before the attempt, so a scene without a hero or a creator is not retried every
    // frame.
    _spawnDelayLeft = -1.0f;
    SetEnabled(false);
    TrySpawnDragon();
}

void GlobalPlayerDragon::OnStartedLoadingScene(const Core::SceneData&)
{
    // The leaving scene's listeners (its feed zone among them) must not hear the next scene's feedings, and a
    // spawn still waiting belongs to the leaving scene.
    _dragonFeedProgress.ClearSubscribers();
    // Only the reference is dropped; the character itself is not destroyed here.
    _dragon.Reset();
    _spawnDelayLeft = -1.0f;
    SetEnabled(false);
}

void GlobalPlayerDragon::TrySpawnDragon()
{
    auto* playerProvider = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerProvider>();
    auto* creator = Core::LevelServices::GetServiceOrDefault<Characters::ICharactersCreator>();
    Characters::Player* hero = playerProvider ? playerProvider->GetPlayer() : nullptr;
    if (!hero || !creator)
        return;
    const Characters::CharacterMovementBase* movement = hero->Movement();
    // The hero's facing is read from his rotation mesh when he has one, otherwise from his own
    // transform.
    const engine::Transform* rotationMesh = movement ? movement->RotationMesh() : nullptr;
    const engine::Quaternion rotation = rotationMesh ? rotationMesh->Rotation() : hero->GetTransform().Rotation();
    Characters::Character& dragon =
        creator->CreateCharacter(*_dragonPrefab, hero->Position(), rotation, nullptr, nullptr);
    _dragon.Reset(&dragon);
    if (auto* ai = dynamic_cast<AI::Dragon::DragonAI*>(dragon.GetCharacterAI()))
    {
        ai->SetFollowTarget(engine::Ref<engine::Transform>(hero->GetTransform()));
        ai->SearchState().RepositionDragon();
    }
    if (auto* visual = dynamic_cast<Characters::Visual::DragonVisual*>(dragon.Visual()))
        visual->SetDragonVisual(GetDragonVisual());
}

Characters::Visual::DragonVisualData& GlobalPlayerDragon::GetDragonVisual() const
{
    // The first skin of the saved type wins. With a saved 7 and no skin of that value, the loop
    // ends and the front skin is returned, which exists because Construct refuses an empty list.
    for (const auto& visual : _possibleVisuals)
        if (static_cast<int>(visual->DragonVisualType()) == _dragonVisual)
            return *visual;
    return *_possibleVisuals.front();
}

// The flag changes in memory as well as in the save, so EggRaised and the next scene load see it
// without reading the save again.
void GlobalPlayerDragon::MarkEggAsRaised()
{
    _eggRaised = true;
    _saveLoadSystem->GlobalScope().SaveBool(EGG_RAISED_KEY, true);
}

void GlobalPlayerDragon::SetDragonVisualType(Characters::Visual::DragonVisualType dragonType)
{
    _dragonVisual = static_cast<int>(dragonType);
    _saveLoadSystem->GlobalScope().SaveInt(SELECTED_DRAGON_VISUAL_KEY, _dragonVisual);
}

void GlobalPlayerDragon::OnDestroy()
{
    if (Core::ISceneChanger* changer = _sceneChanger.Get())
    {
        changer->SceneLoaded().UnsubscribeAll(this);
        changer->StartedLoadingScene().UnsubscribeAll(this);
    }
}

} // namespace Quorvane::Dragon
