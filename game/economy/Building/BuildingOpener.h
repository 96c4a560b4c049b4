#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Openers/WorldOpener.h"

namespace engine
{
class GameObject;
}

namespace Quorvane::WorldJobs::SpawnAnimations
{
class SpawnAnimation;
}

namespace Quorvane::Buildings
{

class BuildingConstructionAnimation;
class LevelBuilding;

// A world opener whose variants are buildings, one look each: it hands its buildings the spawn animation,
// colliders and construction they share, with the construction lasting the opener's building time.
class BuildingOpener : public WorldJobs::Openers::WorldOpener
{
public:
    // Null before a variant is opened, or when the opened target is not a building.
    LevelBuilding* CurrentSelectedBuilding() const;
    // [Units: s]
    float BuildingAnimationTime() const { return _buildingAnimationTime; }
    BuildingConstructionAnimation* ConstructionAnimation() const { return _constructionAnimation.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    // [Units: s]
    float _buildingAnimationTime = 2.0f;
    engine::Ref<WorldJobs::SpawnAnimations::SpawnAnimation> _buildingSpawnAnimation;
    engine::Ref<engine::GameObject> _buildingColliders;
    engine::Ref<engine::GameObject> _constructionCollider;
    engine::Ref<BuildingConstructionAnimation> _constructionAnimation;
    bool _buildingsConstructed = false;
};

} // namespace Quorvane::Buildings
