#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

#include <string>
#include <vector>

namespace engine
{
class Text;
class Transform;
} // namespace engine

namespace Quorvane::WorldResources
{
class WorldResourceType;
struct ResourcesAmountData;
} // namespace Quorvane::WorldResources

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::GenericAnimations
{
class GenericTransformAnimation;
}

namespace Quorvane::UI::Details
{
class ResourceIconImageTier;
}

namespace Quorvane::UI::StoredResources
{

// A resource's icon with a count and a pop animation: one counter of the HUD column, and the pooled reward icon
// of the raid windows and the reward screen, which lend it to their rows and take it back on release.
class StoredResourceDisplay final : public engine::Component,
                                    public Quorvane::Pool::IInitializable,
                                    public Quorvane::Pool::IResetable,
                                    public Quorvane::Pool::IReleaseable<StoredResourceDisplay>
{
public:
    StoredResourceDisplay();

    // Initialises the pop animation.
    void Initialize() override;
    void ResetData() override {}
    // Deactivates the display, then raises Released, which gives it back to whoever pooled it.
    void Release() override;
    Quorvane::Pool::ReleasedEvent<StoredResourceDisplay>& Released() override { return _released; }

    using Pool = Quorvane::Pool::ComponentStackPool<StoredResourceDisplay>;
    using Shown = std::vector<engine::Ref<StoredResourceDisplay>>;

    // One icon from the pool per reward with a kind, in order, under `parent` at scale 1, appended to `shown`.
    static void ShowRewards(Pool& pool, const std::vector<WorldResources::ResourcesAmountData>& rewards,
                            engine::Transform* parent, Shown& shown);
    // Gives the shown icons back to their pool, the newest first, and empties the list.
    static void ReleaseAll(Shown& shown);

    // The kind's icon, then the count.
    void SetData(WorldResources::WorldResourceType& resourceType, int amount);
    // The count in place of {0} of the format; writes into a kept buffer, allocating nothing.
    void SetResourcesCount(int count);
    void PlayScaleAnimation();
    // Where the icon is on screen: the canvas draws in screen space, so its world position is in pixels.
    engine::Vector2 IconPositionInPixelSpace() const;

    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    int Amount() const { return _amount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Details::ResourceIconImageTier> _icon;
    std::string _format = "{0}";
    engine::Ref<engine::Text> _resourcesCountLabel;
    engine::Ref<GenericAnimations::GenericTransformAnimation> _scaleAnimation;

    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _amount = 0;
    std::string _countText;
    Quorvane::Pool::ReleasedEvent<StoredResourceDisplay> _released;
};

} // namespace Quorvane::UI::StoredResources
