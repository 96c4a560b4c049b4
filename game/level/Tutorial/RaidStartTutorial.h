#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/level/Tutorial/TutorialHandFollowing.h"

#include <string_view>

namespace engine
{
class Transform;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
class StaticRaidData;
} // namespace Quorvane::Core::Raids

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::UI
{
class BaseDisplayWindow;
class MainCanvas;
} // namespace Quorvane::UI

namespace Quorvane::UI::Map
{
class RaidSetupDisplay;
namespace RaidSelection
{
class RaidSelectionDisplay;
}
} // namespace Quorvane::UI::Map

namespace Quorvane::UI::Tutorial
{
class TutorialCanvas;
class TutorialHandUI;
} // namespace Quorvane::UI::Tutorial

namespace Quorvane::Tutorial
{

// Once in the game: on the world map the hand leads through starting the current mission raid (its point on the
// map, its entry in the selection window, the free soldiers in the setup window with start locked until the
// squad is full, then start). Starting that raid ends it for good.
class RaidStartTutorial final : public engine::Component
{
public:
    static constexpr std::string_view RAID_TUTORIAL_COMPLETED_KEY = "raid_tutorial_completed";

    bool IsCompleted() const { return _isCompleted; }
    UI::Tutorial::TutorialHandUI* Hand() const { return _tutorialHand.Hand(); }
    engine::Transform* HandTarget() const { return _tutorialHand.Target(); }
    // The current mission raid, never completed by the player and not running.
    bool MissionRaidCanBeHighlighted() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void UnsubscribeWindows();
    void FindAndPlace();
    void PointOnMap();
    void PointInSelection();
    void PointAtSoldiers();
    void OnRaidStarted(Core::Raids::StaticRaidData& raid);
    void OnWindowOpenedOrClosed(UI::BaseDisplayWindow& window);
    void OnSoldierButtonStateChanged();
    void HideHand();
    UI::Map::RaidSetupDisplay* SetupWindow() const;
    UI::Map::RaidSelection::RaidSelectionDisplay* SelectionWindow() const;

    engine::Vector3 _handScale{2.0f, 2.0f, 2.0f};
    engine::Vector3 _mapFingerOffet{0.0f, 1.0f, 0.0f};
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Quorvane::Map::IGlobalMap> _globalMap;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<UI::Tutorial::TutorialCanvas> _tutorialCanvas;
    bool _isCompleted = false;
    // The hand with what it follows, in which space and with which offset.
    TutorialHandFollowing _tutorialHand;
    engine::EventToken _onGlobalMapOpened;
    engine::EventToken _onGlobalMapClsesd;
    engine::Ref<UI::Map::RaidSetupDisplay> _setupWindow;
    engine::Ref<UI::Map::RaidSelection::RaidSelectionDisplay> _selectionWindow;
    engine::EventToken _soldierButtonsToken;
    engine::EventToken _raidStartedToken;
};

} // namespace Quorvane::Tutorial
