/*
 * Prepares a set of buildings that share one construction animation, one spawn animation and one
 * pair of colliders. OnInitialized first configures the shared animation, then hands the same
 * references to each building among the targets, and only then lets the base class continue.
 * CurrentSelectedBuilding later maps the selected variant back to its building.
 */
#include "game/economy/Building/BuildingOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/LevelBuilding.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"

namespace Quorvane::Buildings
{

LevelBuilding* BuildingOpener::CurrentSelectedBuilding() const
{
    const int selected = SelectedVariant();
    const auto& targets = AllOpenTargetVariants();
    // A building contributes exactly one variant: the flat index is the target's index.
    if (selected < 0 || selected >= static_cast<int>(targets.size()))
        return nullptr;
    return dynamic_cast<LevelBuilding*>(targets[static_cast<std::size_t>(selected)].Get());
}

void BuildingOpener::OnInitialized()
{
    // The handover happens once even if initialisation is repeated, whereas the base call at the
    // end runs every time.
    if (!_buildingsConstructed)
    {
        _buildingsConstructed = true;
        if (BuildingConstructionAnimation* animation = _constructionAnimation.Get())
        {
            // The duration goes in before Initialize, so it is already known when the animation
            // prepares itself.
            animation->SetTotalConstructionTime(_buildingAnimationTime);
            animation->Initialize();
        }
        for (const auto& target : AllOpenTargetVariants())
        {
            OpenTarget* openTarget = target.Get();
            if (!openTarget)
                continue;
            auto* building = dynamic_cast<LevelBuilding*>(openTarget);
            if (!building)
            {
                engine::Log::Error("Open Target '" + openTarget->GetGameObject().Name() + "' In Building Opener '" +
                                   GetGameObject().Name() + "' Is Not Of Type LevelBuilding");
                continue;
            }
            // Each building gets its own copies of the references, but they point to the same
            // objects: a collider switched by one building is switched for its siblings too.
            building->Construct(_buildingSpawnAnimation, _buildingColliders, _constructionCollider,
                                _constructionAnimation);
        }
    }
    // Comes last so that anything the base class does with the targets meets buildings that
    // already hold their shared references.
    WorldJobs::Openers::WorldOpener::OnInitialized();
}

void BuildingOpener::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobs::Openers::WorldOpener::Reflect(visitor);
    visitor("_buildingAnimationTime", _buildingAnimationTime);
    visitor("_buildingSpawnAnimation", _buildingSpawnAnimation);
    visitor("_buildingColliders", _buildingColliders);
    visitor("_constructionCollider", _constructionCollider);
    visitor("_constructionAnimation", _constructionAnimation);
}

} // namespace Quorvane::Buildings
