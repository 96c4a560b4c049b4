#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class Button;
class GameObject;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Combat::PlayerSquad
{
class SquadMemberData;
class SquadSoldierProgressData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::UI::CraftBenches
{
class CraftBenchOrderUI;
}

namespace Quorvane::Dragon
{
class DragonFeedProgress;
}

namespace Quorvane::UI::FloatingWindows
{

class CraftBenchOrderDisplay;
class DragonFeedProgressDisplay;
class HireWarriorDisplay;
class WarriorStatsDisplay;

// The scene canvas of windows that follow world objects. It has one craft bench window for all benches: it
// follows the bench that asked for it last. Its start-raid window stands so far as the raid offers drive it: it
// keeps whom it follows and for which raid. The hire and stats windows of squad soldiers and the dragon's feed
// window are its own; each keeps the node it was last shown for.
class FloatingWindowsCanvas : public engine::Component
{
public:
    // Where a window stands over its target. [Units: wu]
    static constexpr float FOLLOW_HEIGHT = 2.0f;

    using HireAction = std::function<void(HireWarriorDisplay&)>;

    // Hands the hire and stats windows, when the canvas has them, the main inventory and the click sounds' player
    // (which may be absent), and the craft bench window the order window its open button shows (may be absent).
    void Construct(MetaStorages::IMainMetaStorage& mainMetaStorage, Audio::IGlobalAudioPlayer* audioPlayer,
                   CraftBenches::CraftBenchOrderUI* craftBenchOrderUI = nullptr);
    // Starts and hides the hire and stats windows and the simple button it has, and starts the craft bench window.
    void Initialize();

    // The hire window over the node: it takes `targetAmount` of the resource from the main inventory, one item
    // at a time, before it calls back. The canvas must have the window (a configuration error otherwise).
    void ShowHireDisplay(engine::Sprite* icon, std::string_view name,
                         WorldResources::WorldResourceType& requiredResource, int targetAmount,
                         engine::Transform& followTarget, HireAction onHireButtonClicked);
    void HideHireDisplay();
    // The stats window of a hired soldier over the node; it calls back only when the inventory holds the node's
    // whole upgrade price. The canvas must have the window (a configuration error otherwise).
    void ShowWarriorStatsDisplay(const Combat::PlayerSquad::SquadMemberData& soldierData,
                                 Combat::PlayerSquad::SquadSoldierProgressData& currentProgressData,
                                 engine::Transform& followTarget, std::function<void()> onUpgradeClicked);
    void HideWarriorStatsDisplay();
    // Null when the canvas has none set.
    HireWarriorDisplay* HireDisplay() const { return _hireWarriorDisplay.Get(); }
    WarriorStatsDisplay* WarriorStatsDisplayWindow() const { return _warriorStatsDisplay.Get(); }
    engine::Transform* HireDisplayTarget() const { return _hireDisplayTarget.Get(); }
    engine::Transform* WarriorStatsDisplayTarget() const { return _warriorStatsDisplayTarget.Get(); }

    // Makes the bench window follow the node and returns it, not shown by this call. The canvas must have its
    // window set (a configuration error otherwise).
    CraftBenchOrderDisplay& ShowCraftBenchDisplay(engine::Transform& followTarget);

    engine::Transform* CraftBenchDisplayTarget() const { return _followTarget.Get(); }

    // Shows the start-raid window for the raid over the node, following it.
    void ShowOpenRaidWindow(engine::Transform& followTarget, Core::Raids::StaticRaidData& raid);
    void HideOpenRaidWindow();
    bool OpenRaidWindowShown() const { return _openRaidWindowShown; }
    engine::Transform* OpenRaidWindowTarget() const { return _openRaidWindowTarget.Get(); }
    Core::Raids::StaticRaidData* OpenRaidWindowRaid() const { return _openRaidWindowRaid.Get(); }

    // The simple button: a floating button with the message, over the node, calling back when pressed. The
    // last show's message and callback hold. Without its button set the canvas keeps what it was asked only.
    void ShowSimpleButton(engine::Transform& transformToFollow, std::string_view buttonMessage,
                          std::function<void()> onButtonClicked);
    void HideSimpleButton();
    bool SimpleButtonShown() const { return _simpleButtonShown; }
    const std::string& SimpleButtonMessage() const { return _simpleButtonMessage; }
    engine::Transform* SimpleButtonTarget() const { return _simpleButtonTarget.Get(); }
    // What a press of the shown button does.
    void PressSimpleButton();

    // The dragon's feed window over the node, for the player's feed progress. The canvas must have the window (a
    // configuration error otherwise).
    void ShowDragonProgress(engine::Transform& transformToFollow, Dragon::DragonFeedProgress& dragonFeedProgress);
    void HideDragonProgress();
    DragonFeedProgressDisplay* DragonProgressDisplay() const { return _dragonFeedProgressDisplay.Get(); }
    engine::Transform* DragonProgressTarget() const { return _dragonProgressTarget.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Places the shown hire and stats windows over their targets; the canvas is enabled only while one is shown.
    void LateUpdate() override;

private:
    void UpdateFollowing();
    static void PlaceOver(engine::GameObject* window, const engine::Transform* target);

    engine::Ref<engine::Button> _simpleButton;
    engine::Ref<engine::Text> _simpleButtonText;
    bool _simpleButtonShown = false;
    bool _simpleButtonHooked = false;
    std::string _simpleButtonMessage;
    engine::Ref<engine::Transform> _simpleButtonTarget;
    std::function<void()> _onSimpleButtonClicked;

    engine::Ref<CraftBenchOrderDisplay> _craftBenchOrderDisplay;
    engine::Ref<HireWarriorDisplay> _hireWarriorDisplay;
    engine::Ref<WarriorStatsDisplay> _warriorStatsDisplay;
    engine::Ref<engine::Transform> _hireDisplayTarget;
    engine::Ref<engine::Transform> _warriorStatsDisplayTarget;
    engine::Ref<engine::Transform> _followTarget;
    bool _openRaidWindowShown = false;
    engine::Ref<engine::Transform> _openRaidWindowTarget;
    engine::Ref<Core::Raids::StaticRaidData> _openRaidWindowRaid;

    engine::Ref<DragonFeedProgressDisplay> _dragonFeedProgressDisplay;
    engine::Ref<engine::Transform> _dragonProgressTarget;
};

} // namespace Quorvane::UI::FloatingWindows
