/*
 * Takes a building from selection to its finished state. Construct supplies the objects shared
 * with the opener's other buildings, and LoadAdditionalData restores whether this one was built
 * earlier. StartWorking then either shows the finished building directly or hides its mesh and
 * plays the construction, with FinishBuilding as the common end whether or not there is an
 * animation. Of the two colliders, the construction one is on during the work and the building
 * ones afterwards.
 */
#include "game/economy/Building/LevelBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/BuildingStaticOpenVisualData.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"

#include <utility>

namespace Quorvane::Buildings
{

// Must run before StartWorking: without an animation the building would finish immediately, and
// without colliders nothing would be switched.
void LevelBuilding::Construct(engine::Ref<WorldJobs::SpawnAnimations::SpawnAnimation> spawnAnimation,
                              engine::Ref<engine::GameObject> buildingColliders,
                              engine::Ref<engine::GameObject> constructionCollider,
                              engine::Ref<BuildingConstructionAnimation> constructionAnimation)
{
    _spawnAnimation = std::move(spawnAnimation);
    _buildingColliders = std::move(buildingColliders);
    _constructionCollider = std::move(constructionCollider);
    _constructionAnimation = std::move(constructionAnimation);
}

engine::Vector3 LevelBuilding::Position() const
{
    return GetTransform().Position();
}

void LevelBuilding::Initialize()
{
    if (BuildingVisual* visual = _visualBuilding.Get())
        visual->Initialize();
}

// The index is ignored because a building has a single look; activating the object is all that
// selecting it requires.
void LevelBuilding::ActivateVariant(int)
{
    GetGameObject().SetActive(true);
}

WorldJobs::StaticOpenVisualData* LevelBuilding::GetStaticVisualData(int) const
{
    return _buildingVisualData.Get();
}

// Shared by loading and saving so that the two cannot drift apart: the unique name "house_1" gives
// "house_1_build_finished". Changing the suffix would make existing saves read as not built.
std::string LevelBuilding::BuildFinishedKey(const Core::SaveLoad::UniqueObjectData& uniqueObjectData)
{
    return uniqueObjectData.UniqueName() + "_build_finished";
}

void LevelBuilding::LoadAdditionalData(const Core::SaveLoad::UniqueObjectData& uniqueObjectData,
                                       Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    // A missing entry reads as false, so a building never selected before goes through its
    // construction.
    _isOpened = saveLoadSystem.SceneScope().GetBool(BuildFinishedKey(uniqueObjectData), false);
}

// Only the save is written; _isOpened keeps its value, so StartWorking still plays the
// construction in the current session and skips it after the next load.
void LevelBuilding::SaveAdditionalData(const Core::SaveLoad::UniqueObjectData& uniqueObjectData,
                                       Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    // Written when the selection starts, before any construction: quitting mid-construction finishes it.
    saveLoadSystem.SceneScope().SaveBool(BuildFinishedKey(uniqueObjectData), true);
}

void LevelBuilding::SetObjectActive(bool value)
{
    if (BuildingVisual* visual = _visualBuilding.Get())
    {
        if (value)
            visual->Show();
        else
            visual->Hide();
    }
    if (engine::GameObject* colliders = _buildingColliders.Get())
        colliders->SetActive(value);
    if (engine::GameObject* collider = _constructionCollider.Get())
        collider->SetActive(value);
}

// The animation is shared, so this is also true while it plays for another building of the same
// opener.
bool LevelBuilding::IsConstructing() const
{
    const BuildingConstructionAnimation* animation = _constructionAnimation.Get();
    return animation && animation->IsPlaying();
}

void LevelBuilding::SetMeshActive(bool value)
{
    if (BuildingVisual* visual = _visualBuilding.Get())
        if (engine::Transform* mesh = visual->Mesh())
            mesh->GetGameObject().SetActive(value);
}

void LevelBuilding::StartWorking()
{
    if (_isOpened)
    {
        // Finished before this load: no construction, sound or door.
        SetObjectActive(true);
        // SetObjectActive has just switched this collider on together with the rest, so it must be
        // turned off afterwards.
        if (engine::GameObject* collider = _constructionCollider.Get())
            collider->SetActive(false);
        return;
    }
    // Only the mesh is hidden, not the whole visual, and FinishBuilding brings it back.
    SetMeshActive(false);
    if (engine::GameObject* collider = _constructionCollider.Get())
        collider->SetActive(true);
    BuildingConstructionAnimation* animation = _constructionAnimation.Get();
    if (!animation)
    {
        FinishBuilding();
        return;
    }
    // Subscribing must come before PlayAnimation, since a construction that ends inside that call
    // would otherwise finish unheard and leave the mesh hidden. The flag keeps a repeated
    // StartWorking from adding the handler twice, which would run FinishBuilding twice.
    if (!_subscribed)
    {
        _subscribed = true;
        animation->AnimationFinished.Subscribe(this, &LevelBuilding::OnConstructionFinished);
    }
    animation->PlayAnimation();
    // A construction without pieces has finished inside PlayAnimation already.
    if (animation->IsPlaying())
        ConstructionAnimationStarted.Raise(*this, *animation);
}

void LevelBuilding::OnConstructionFinished(BuildingConstructionAnimation&)
{
    FinishBuilding();
}

void LevelBuilding::FinishBuilding()
{
    // The mesh returns first, so the spawn animation and the opening door play on a building that
    // can be seen.
    SetMeshActive(true);
    if (WorldJobs::SpawnAnimations::SpawnAnimation* spawn = _spawnAnimation.Get())
        spawn->Show();
    if (BuildingVisual* visual = _visualBuilding.Get())
        visual->OpenDoorAfterBuildingFinished();
    // The building's colliders come on before the construction collider goes off, leaving no
    // moment with neither active.
    if (engine::GameObject* colliders = _buildingColliders.Get())
        colliders->SetActive(true);
    if (engine::GameObject* collider = _constructionCollider.Get())
        collider->SetActive(false);
    engine::Log::Message("Building Finished " + GetGameObject().Name());
}

void LevelBuilding::OnDestroy()
{
    if (_subscribed)
        if (BuildingConstructionAnimation* animation = _constructionAnimation.Get())
            animation->AnimationFinished.Unsubscribe(this, &LevelBuilding::OnConstructionFinished);
}

// The references received through Construct are not visited here; they have to be handed over
// again after each load.
void LevelBuilding::Reflect(engine::FieldVisitor& visitor)
{
    OpenTarget::Reflect(visitor);
    visitor("_buildingVisualData", _buildingVisualData);
    visitor("_visualBuilding", _visualBuilding);
}

} // namespace Quorvane::Buildings
