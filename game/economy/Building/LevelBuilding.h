#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"

#include <string>

namespace engine
{
class GameObject;
}

namespace Quorvane::WorldJobs
{
class BuildingStaticOpenVisualData;
}

namespace Quorvane::Buildings
{

class BuildingConstructionAnimation;
class BuildingVisual;

// A building a building opener opens: one look. When it starts working it plays its construction (mesh hidden,
// construction collider on) and then stands finished with its door open; a building finished before this load
// stands finished at once. Its "_build_finished" flag is one per opener, shared by all the opener's buildings.
class LevelBuilding : public OpenTarget
{
public:
    using ConstructionStartedEvent = engine::Event<LevelBuilding&, BuildingConstructionAnimation&>;

    // From the opener: what every building of that opener shares. Any may be null.
    void Construct(engine::Ref<WorldJobs::SpawnAnimations::SpawnAnimation> spawnAnimation,
                   engine::Ref<engine::GameObject> buildingColliders,
                   engine::Ref<engine::GameObject> constructionCollider,
                   engine::Ref<BuildingConstructionAnimation> constructionAnimation);

    WorldJobs::SpawnAnimations::SpawnAnimation* SpawnAnimation() const override { return _spawnAnimation.Get(); }
    int SubVisualsCount() const override { return 1; }
    engine::Vector3 Position() const override;
    void Initialize() override;
    // Switches its own object on; the index is not used.
    void ActivateVariant(int index) override;
    // The one look; the index is not used.
    WorldJobs::StaticOpenVisualData* GetStaticVisualData(int index) const override;
    void LoadAdditionalData(const Core::SaveLoad::UniqueObjectData& uniqueObjectData,
                            Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAdditionalData(const Core::SaveLoad::UniqueObjectData& uniqueObjectData,
                            Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    // The finished look, the building colliders and the construction collider together.
    void SetObjectActive(bool value) override;
    void StartWorking() override;

    WorldJobs::BuildingStaticOpenVisualData* VisualData() const { return _buildingVisualData.Get(); }
    BuildingVisual* VisualBuilding() const { return _visualBuilding.Get(); }
    BuildingConstructionAnimation* ConstructionAnimation() const { return _constructionAnimation.Get(); }
    bool IsConstructing() const;
    // The loaded build-finished flag.
    bool IsOpened() const { return _isOpened; }

    ConstructionStartedEvent ConstructionAnimationStarted;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    static std::string BuildFinishedKey(const Core::SaveLoad::UniqueObjectData& uniqueObjectData);
    void OnConstructionFinished(BuildingConstructionAnimation& animation);
    void FinishBuilding();
    void SetMeshActive(bool value);

    engine::Ref<WorldJobs::BuildingStaticOpenVisualData> _buildingVisualData;
    engine::Ref<BuildingVisual> _visualBuilding;
    engine::Ref<WorldJobs::SpawnAnimations::SpawnAnimation> _spawnAnimation;
    engine::Ref<engine::GameObject> _buildingColliders;
    engine::Ref<engine::GameObject> _constructionCollider;
    engine::Ref<BuildingConstructionAnimation> _constructionAnimation;
    bool _isOpened = false;
    bool _subscribed = false;
};

} // namespace Quorvane::Buildings
