/*
 * Shows windows and a button over world nodes and moves them along as the nodes or the camera
 * move. For the hire, stats, dragon and simple button windows, a show call stores the target,
 * shows the window and ends in UpdateFollowing, which enables the component only while something
 * needs following. LateUpdate then places each shown window through PlaceOver. The craft bench and
 * start-raid calls only record their targets and take no part in that placing. Construct passes
 * the shared services on to the windows, and Initialize starts them.
 */
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/WorldWidgets/DragonFeedProgressDisplay.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"

namespace Quorvane::UI::FloatingWindows
{

CraftBenchOrderDisplay& FloatingWindowsCanvas::ShowCraftBenchDisplay(engine::Transform& followTarget)
{
    CraftBenchOrderDisplay* display = _craftBenchOrderDisplay.Get();
    // Checked before the target is stored, so a failed call leaves the previous target in place.
    if (!display)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _craftBenchOrderDisplay");
    _followTarget = engine::Ref<engine::Transform>(followTarget);
    return *display;
}

void FloatingWindowsCanvas::ShowOpenRaidWindow(engine::Transform& followTarget, Core::Raids::StaticRaidData& raid)
{
    _openRaidWindowTarget.Reset(&followTarget);
    _openRaidWindowRaid.Reset(&raid);
    _openRaidWindowShown = true;
}

void FloatingWindowsCanvas::HideOpenRaidWindow()
{
    // Only the flag is cleared; the target and raid getters go on returning the last pair shown.
    _openRaidWindowShown = false;
}

void FloatingWindowsCanvas::Construct(MetaStorages::IMainMetaStorage& mainMetaStorage,
                                      Audio::IGlobalAudioPlayer* audioPlayer,
                                      CraftBenches::CraftBenchOrderUI* craftBenchOrderUI)
{
    // Each window is optional here; a missing one is an error only when its show call needs it.
    if (CraftBenchOrderDisplay* craft = _craftBenchOrderDisplay.Get())
        craft->Construct(craftBenchOrderUI);
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get())
        hire->Construct(mainMetaStorage, audioPlayer);
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get())
        stats->Construct(mainMetaStorage, audioPlayer);
    if (DragonFeedProgressDisplay* dragon = _dragonFeedProgressDisplay.Get())
        dragon->Construct(audioPlayer);
}

void FloatingWindowsCanvas::Initialize()
{
    // A button already shown before Initialize stays visible.
    if (engine::Button* button = _simpleButton.Get(); button && !_simpleButtonShown)
        button->GetGameObject().SetActive(false);
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get())
        hire->Initialize();
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get())
        stats->Initialize();
    if (CraftBenchOrderDisplay* craft = _craftBenchOrderDisplay.Get())
        craft->Initialize();
    if (DragonFeedProgressDisplay* dragon = _dragonFeedProgressDisplay.Get())
        dragon->Initialize();
    UpdateFollowing();
}

// Recomputes whether the component has to run. It reads the windows' IsShown, so callers must show
// or hide a window first and call this last.
void FloatingWindowsCanvas::UpdateFollowing()
{
    const HireWarriorDisplay* hire = _hireWarriorDisplay.Get();
    const WarriorStatsDisplay* stats = _warriorStatsDisplay.Get();
    const DragonFeedProgressDisplay* dragon = _dragonFeedProgressDisplay.Get();
    // One shown window with a target is enough. If the hire window hides while the simple button
    // is still shown over a node, the canvas stays enabled for the button.
    const bool following = (hire && hire->IsShown() && _hireDisplayTarget) ||
                           (stats && stats->IsShown() && _warriorStatsDisplayTarget) ||
                           (dragon && dragon->IsShown() && _dragonProgressTarget) ||
                           (_simpleButtonShown && _simpleButton && _simpleButtonTarget);
    if (Enabled() != following)
        SetEnabled(following);
    // Places the windows at once, so a window just shown does not wait at its old place for the
    // next LateUpdate.
    if (following)
        LateUpdate();
}

void FloatingWindowsCanvas::LateUpdate()
{
    // A window whose target is gone is still passed on; PlaceOver returns on the null and the
    // window stays where it was.
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get(); hire && hire->IsShown())
        PlaceOver(hire->Window(), _hireDisplayTarget.Get());
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get(); stats && stats->IsShown())
        PlaceOver(stats->Window(), _warriorStatsDisplayTarget.Get());
    if (DragonFeedProgressDisplay* dragon = _dragonFeedProgressDisplay.Get(); dragon && dragon->IsShown())
        PlaceOver(dragon->Window(), _dragonProgressTarget.Get());
    if (engine::Button* button = _simpleButton.Get(); button && _simpleButtonShown)
        PlaceOver(&button->GetGameObject(), _simpleButtonTarget.Get());
}

// Projects a point above the target onto the screen, then maps that point onto the plane of the
// window's parent rectangle and moves the window there. With no main camera, target or parent
// RectTransform, the window is not moved.
void FloatingWindowsCanvas::PlaceOver(engine::GameObject* window, const engine::Transform* target)
{
    const engine::Camera* camera = engine::Camera::Main();
    engine::Transform* parent = window ? window->GetTransform().Parent() : nullptr;
    const auto* area = parent ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!camera || !target || !area)
        return;
    // The offset is added in world space, before projection: a target at height 1 is followed at
    // height 3, and the gap on screen shrinks as the camera moves away.
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(target->Position() + engine::Vector3{0.0f, FOLLOW_HEIGHT, 0.0f});
    // Behind the camera the window keeps its last place.
    if (screen.z <= 0.0f)
        return;
    // The conversion needs the camera that the window's canvas uses for events, which may differ
    // from the main camera used above; null is passed when there is no canvas.
    const engine::Canvas* canvas = window->GetComponentInParent<engine::Canvas>();
    engine::Vector3 world;
    // The position is set only when the conversion succeeds, so a failed one never moves the
    // window to an unset point.
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *area, engine::Vector2{screen.x, screen.y}, canvas ? canvas->EventCamera() : nullptr, world))
        window->GetTransform().SetPosition(world);
}

void FloatingWindowsCanvas::ShowHireDisplay(engine::Sprite* icon, std::string_view name,
                                            WorldResources::WorldResourceType& requiredResource, int targetAmount,
                                            engine::Transform& followTarget, HireAction onHireButtonClicked)
{
    HireWarriorDisplay* hire = _hireWarriorDisplay.Get();
    if (!hire)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _hireWarriorDisplay");
    // Showing again replaces the target, as there is one hire window for all nodes.
    _hireDisplayTarget.Reset(&followTarget);
    hire->Show(icon, name, requiredResource, targetAmount, std::move(onHireButtonClicked));
    UpdateFollowing();
}

void FloatingWindowsCanvas::HideHireDisplay()
{
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get())
        hire->Hide();
    // The target is dropped along with the window, so HireDisplayTarget returns null until the
    // next show.
    _hireDisplayTarget.Reset();
    UpdateFollowing();
}

void FloatingWindowsCanvas::ShowWarriorStatsDisplay(const Combat::PlayerSquad::SquadMemberData& soldierData,
                                                    Combat::PlayerSquad::SquadSoldierProgressData& currentProgressData,
                                                    engine::Transform& followTarget,
                                                    std::function<void()> onUpgradeClicked)
{
    WarriorStatsDisplay* stats = _warriorStatsDisplay.Get();
    // Same order as the hire window: the check comes first, so an error changes neither the target
    // nor the window.
    if (!stats)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _warriorStatsDisplay");
    _warriorStatsDisplayTarget.Reset(&followTarget);
    stats->Show(soldierData, currentProgressData, std::move(onUpgradeClicked));
    UpdateFollowing();
}

void FloatingWindowsCanvas::HideWarriorStatsDisplay()
{
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get())
        stats->Hide();
    _warriorStatsDisplayTarget.Reset();
    UpdateFollowing();
}

// --- The simple button

void FloatingWindowsCanvas::ShowSimpleButton(engine::Transform& transformToFollow, std::string_view buttonMessage,
                                             std::function<void()> onButtonClicked)
{
    // The request is stored before the button is looked up, so the getters and PressSimpleButton
    // work even on a canvas with no button set.
    _simpleButtonTarget.Reset(&transformToFollow);
    _simpleButtonMessage = buttonMessage;
    _onSimpleButtonClicked = std::move(onButtonClicked);
    _simpleButtonShown = true;
    if (engine::Text* text = _simpleButtonText.Get())
        text->SetText(_simpleButtonMessage);
    if (engine::Button* button = _simpleButton.Get())
    {
        // Subscribed once, on the first show that finds a button. The handler reads the stored
        // callback at press time, so later shows only replace that callback; subscribing on each
        // show would make one press call it several times.
        if (!_simpleButtonHooked)
        {
            _simpleButtonHooked = true;
            button->onClick.Subscribe(this, &FloatingWindowsCanvas::PressSimpleButton);
        }
        button->GetGameObject().SetActive(true);
    }
    UpdateFollowing();
}

void FloatingWindowsCanvas::HideSimpleButton()
{
    // The message and callback stay stored, but with the flag cleared PressSimpleButton ignores
    // them.
    _simpleButtonShown = false;
    _simpleButtonTarget.Reset();
    if (engine::Button* button = _simpleButton.Get())
        button->GetGameObject().SetActive(false);
    UpdateFollowing();
}

void FloatingWindowsCanvas::PressSimpleButton()
{
    // An empty callback must be caught here, since calling an empty std::function throws.
    if (!_simpleButtonShown || !_onSimpleButtonClicked)
        return;
    // A copy: the callback may show the button again with another one, or hide it.
    std::function<void()> onClicked = _onSimpleButtonClicked;
    // Runs last and touches no member afterwards, so whatever the callback changes on the canvas
    // stands.
    onClicked();
}

// The dragon's feed window.

void FloatingWindowsCanvas::ShowDragonProgress(engine::Transform& transformToFollow,
                                               Dragon::DragonFeedProgress& dragonFeedProgress)
{
    DragonFeedProgressDisplay* dragon = _dragonFeedProgressDisplay.Get();
    if (!dragon)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _dragonFeedProgressDisplay");
    // The target is set before the window shows and before UpdateFollowing, which needs both to
    // enable the canvas.
    _dragonProgressTarget.Reset(&transformToFollow);
    dragon->Show(dragonFeedProgress);
    UpdateFollowing();
}

void FloatingWindowsCanvas::HideDragonProgress()
{
    if (DragonFeedProgressDisplay* dragon = _dragonFeedProgressDisplay.Get())
        dragon->Hide();
    UpdateFollowing();
}

void FloatingWindowsCanvas::Reflect(engine::FieldVisitor& visitor)
{
    // The names are the keys content uses for these references; the targets and shown flags are
    // run-time state and are not visited.
    engine::Component::Reflect(visitor);
    visitor("_simpleButton", _simpleButton);
    visitor("_simpleButtonText", _simpleButtonText);
    visitor("_craftBenchOrderDisplay", _craftBenchOrderDisplay);
    visitor("_hireWarriorDisplay", _hireWarriorDisplay);
    visitor("_warriorStatsDisplay", _warriorStatsDisplay);
    visitor("_dragonFeedProgressDisplay", _dragonFeedProgressDisplay);
}

} // namespace Quorvane::UI::FloatingWindows
