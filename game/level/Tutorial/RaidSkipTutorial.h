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
}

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
class GlobalMapUI;
class RaidProgressDisplay;
} // namespace Quorvane::UI::Map

namespace Quorvane::UI::Tutorial
{
class TutorialCanvas;
class TutorialHandUI;
} // namespace Quorvane::UI::Tutorial

namespace Quorvane::Tutorial
{

// Once in the game: while a raid runs, the hand points at its squad icon on the map and, in the raid's progress
// window, at the skip button, which then skips without an ad. The first skip ends it for good; it keeps following
// the windows afterwards, so that a hand still shown goes at the next window change.
class RaidSkipTutorial final : public engine::Component
{
public:
    static constexpr std::string_view SKIP_RAID_TUTORIAL_COMPLETED_KEY = "skip_raid_tutorial_completed";

    bool IsCompleted() const { return _completed; }
    UI::Tutorial::TutorialHandUI* Hand() const { return _tutorialHand.Hand(); }
    engine::Transform* HandTarget() const { return _tutorialHand.Target(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Highlight();
    void PointAtRunningRaid();
    void Complete();
    void OnWindowOpenedOrClosed(UI::BaseDisplayWindow& window);
    void OnSkipped(UI::Map::RaidProgressDisplay& display);
    void UnsubscribeMap();
    void UnsubscribeWindows();
    void HideHand();

    engine::Vector3 _handScale{2.0f, 2.0f, 2.0f};
    engine::Vector3 _mapFingerOffet{0.0f, 0.5f, 0.0f};
    bool _completed = false;
    // The hand with what it follows, in which space and with which offset.
    TutorialHandFollowing _tutorialHand;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Quorvane::Map::IGlobalMap> _globalMap;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<UI::Map::GlobalMapUI> _globalMapUi;
    engine::Ref<UI::Map::RaidProgressDisplay> _raidProgressDisplay;
    engine::Ref<UI::Tutorial::TutorialCanvas> _tutorialCanvas;
    engine::EventToken _onGlobalMapOpened;
    engine::EventToken _onGlobalMapClosed;
};

} // namespace Quorvane::Tutorial
