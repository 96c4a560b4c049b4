#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
class GenericTransformAnimation;
} // namespace Quorvane::GenericAnimations

namespace Quorvane::UI::Details
{
class LoopedTransformAnimation;
}

namespace Quorvane::UI::StoredResources
{
class StoredResourceDisplay;
}

namespace Quorvane::UI::Map::RaidSelection
{

// One raid's row of the selection window: its level number, reward icons, required power, going time and
// difficulty, and its status markers. Pooled by the window; its enter button asks the window to enter.
class RaidInfoDisplay final : public engine::Component,
                              public Quorvane::Pool::IInitializable,
                              public Quorvane::Pool::IResetable,
                              public Quorvane::Pool::IReleaseable<RaidInfoDisplay>
{
public:
    using IconsPool = Quorvane::Pool::ComponentStackPool<StoredResources::StoredResourceDisplay>;

    RaidInfoDisplay();
    ~RaidInfoDisplay() override;

    // The window's icon pool, before Initialize. Held weakly: a row left over after its window lends nothing.
    void Construct(std::weak_ptr<IconsPool> resourceIconsPool);
    void Initialize() override;
    // Does nothing: Show sets everything a row shows.
    void ResetData() override {}
    // Gives the icons back, deactivates the row and raises Released, which returns it to its pool.
    void Release() override;
    Quorvane::Pool::ReleasedEvent<RaidInfoDisplay>& Released() override { return _released; }

    void Show(int level, Core::Raids::StaticRaidData& raidData, RaidStatus raidStatus);
    // The refusal shake; with the power label reddened and shaken too when `playEnergyErrorAnimation`.
    void PlayErrorAnimation(bool playEnergyErrorAnimation);

    Core::Raids::StaticRaidData* RaidData() const { return _raidData.Get(); }
    RaidStatus Status() const { return _raidStatus; }
    engine::Button* EnterRaidButton() const { return _enterRaidButton.Get(); }
    const std::vector<engine::Ref<StoredResources::StoredResourceDisplay>>& ShowedIcons() const { return _showedIcons; }

    engine::Event<RaidInfoDisplay&> RequiredEnterRaid;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OnEnterClicked();
    void OnErrorAnimationEnded(GenericAnimations::GenericAnimation& animation);

    std::string _levelStringFormat = "LEVEL {0}";
    engine::Ref<engine::Text> _raidLevelLabel;
    engine::Ref<engine::Text> _energyLabel;
    engine::Ref<engine::Text> _raidTimeLabel;
    engine::Ref<engine::Button> _enterRaidButton;
    engine::Color _completedColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    engine::Color _defaultColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    std::string _completedMessage = "COMPLETED";
    std::string _defaultDifficultyMessage = "DIFFICULTY: <color=#{0}>{1}</color>";
    engine::Ref<engine::Text> _difficultyLabel;
    engine::Ref<engine::Transform> _resourceIconsContentParent;
    engine::Ref<engine::GameObject> _playIcon;
    engine::Ref<engine::GameObject> _completedIcon;
    engine::Ref<engine::GameObject> _block;
    engine::Ref<Details::LoopedTransformAnimation> _selectAnimation;
    engine::Ref<GenericAnimations::GenericTransformAnimation> _errorAnimation;
    engine::Ref<GenericAnimations::GenericTransformAnimation> _energyErrorAnimation;

    std::weak_ptr<IconsPool> _iconsPool;
    std::vector<engine::Ref<StoredResources::StoredResourceDisplay>> _showedIcons;
    engine::Ref<Core::Raids::StaticRaidData> _raidData;
    RaidStatus _raidStatus = RaidStatus::NotAvailable;
    Quorvane::Pool::ReleasedEvent<RaidInfoDisplay> _released;
};

} // namespace Quorvane::UI::Map::RaidSelection
