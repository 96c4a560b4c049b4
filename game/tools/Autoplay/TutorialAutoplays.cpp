#include "game/tools/Autoplay/TutorialAutoplays.h"

#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Tutorial/RaidSkipTutorial.h"
#include "game/level/Tutorial/RaidStartTutorial.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/MapAutoplays.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, TutorialAutoplays::SceneName, 10.0f),
    };
}

// What the map tutorial road looks at, all looked up each time: the raid tutorials' hands and what they point at.
class MapTutorialState
{
public:
    explicit MapTutorialState(AutoplayInput& input)
        : _input(input),
          _raid(engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp").Get())
    {
    }

    engine::Transform* StartHandTarget() const
    {
        const auto* tutorial = _input.FindInScene<Tutorial::RaidStartTutorial>(true);
        return tutorial && tutorial->Hand() ? tutorial->HandTarget() : nullptr;
    }
    engine::Transform* SkipHandTarget() const
    {
        const auto* tutorial = _input.FindInScene<Tutorial::RaidSkipTutorial>(true);
        return tutorial && tutorial->Hand() ? tutorial->HandTarget() : nullptr;
    }
    static Map::GlobalMapVisual* Visual()
    {
        auto* map = Core::ProjectServices::GetService<Map::IGlobalMap>();
        return map ? map->Visual() : nullptr;
    }
    static UI::Map::GlobalMapUI* MapUi()
    {
        auto* canvas = Core::LevelServices::GetServiceOrDefault<UI::MainCanvas>();
        return canvas ? canvas->GlobalMapUI() : nullptr;
    }
    static UI::Map::RaidSetupDisplay* SetupWindow()
    {
        UI::Map::GlobalMapUI* mapUi = MapUi();
        return mapUi ? mapUi->RaidSetupDisplay() : nullptr;
    }
    static UI::Map::RaidProgressDisplay* ProgressWindow()
    {
        UI::Map::GlobalMapUI* mapUi = MapUi();
        return mapUi ? mapUi->RaidProgressDisplay() : nullptr;
    }

    bool HandOnTheForest() const
    {
        Map::GlobalMapVisual* visual = Visual();
        const Map::MapStartRaidPoint* forest = visual && _raid ? visual->TryFindMapPointWithRaidData(*_raid) : nullptr;
        return forest && StartHandTarget() == &forest->GetTransform();
    }
    bool HandOnTheEnterButton() const
    {
        UI::Map::GlobalMapUI* mapUi = MapUi();
        const auto* row = mapUi && _raid ? mapUi->RaidSelectionDisplay()->TryGetRaidDisplay(*_raid) : nullptr;
        return row && row->EnterRaidButton() && StartHandTarget() == &row->EnterRaidButton()->GetTransform();
    }
    bool HandOnTheHeroStartLocked() const
    {
        const UI::Map::RaidSetupDisplay* setup = SetupWindow();
        const auto* hero = setup ? setup->PlayerButton() : nullptr;
        return hero && setup->StartRaidButton() && !setup->StartRaidButton()->IsInteractable() &&
               StartHandTarget() == &hero->GetTransform();
    }
    bool HandOnStartUnlocked() const
    {
        const UI::Map::RaidSetupDisplay* setup = SetupWindow();
        const engine::Button* start = setup ? setup->StartRaidButton() : nullptr;
        return start && start->IsInteractable() && StartHandTarget() == &start->GetTransform();
    }
    bool HandOnTheIcon() const
    {
        auto* raids = Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
        Map::GlobalMapVisual* visual = Visual();
        if (!raids || !visual || raids->ActiveRaids().empty())
            return false;
        const Map::GlobalMapSquadIcon* icon = visual->TryGetSquadIconWithRaid(*raids->ActiveRaids().front());
        return icon && SkipHandTarget() == &icon->GetTransform();
    }
    // The skip is free and the ad stand-in grants nothing: no ad is needed.
    bool HandOnAFreeSkip() const
    {
        const UI::Map::RaidProgressDisplay* progress = ProgressWindow();
        auto* ads = dynamic_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
        return progress && progress->IsOpened() && progress->CanSkipWithoutAd() && progress->SkipButton() &&
               (!ads || !ads->AdsCheatEnabled()) && SkipHandTarget() == &progress->SkipButton()->GetTransform();
    }
    static bool Saved(std::string_view flag)
    {
        auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
        return saves && saves->GlobalScope().GetBool(flag, false);
    }

private:
    AutoplayInput& _input;
    engine::Ref<Core::Raids::StaticRaidData> _raid;
};

std::vector<AutoplayStep> MapTutorialRoad(AutoplayInput& input)
{
    auto state = std::make_shared<MapTutorialState>(input);
    using Check = bool (MapTutorialState::*)() const;
    // Before each of these steps of the map's road, the hand where the tutorials put it.
    const std::vector<std::pair<std::string, std::pair<const char*, Check>>> checks = {
        {"tap-the-forest", {"the-hand-on-the-forest", &MapTutorialState::HandOnTheForest}},
        {"enter-raid-camp", {"the-hand-on-the-enter-button", &MapTutorialState::HandOnTheEnterButton}},
        {"press-the-hero", {"the-hand-on-the-hero-start-locked", &MapTutorialState::HandOnTheHeroStartLocked}},
        {"start-the-raid", {"the-hand-on-start", &MapTutorialState::HandOnStartUnlocked}},
        {"tap-the-icon", {"the-hand-on-the-icon", &MapTutorialState::HandOnTheIcon}},
        {"skip-the-way", {"the-hand-on-the-free-skip", &MapTutorialState::HandOnAFreeSkip}},
    };
    std::vector<AutoplayStep> steps;
    for (AutoplayStep& step : MapAutoplays::StepsToTheSkip(input))
    {
        for (const auto& [before, check] : checks)
            if (step.Name == before)
                steps.push_back(AutoplaySteps::WaitUntil(
                    check.first, [state, method = check.second] { return ((*state).*method)(); }, 2.0f));
        steps.push_back(std::move(step));
    }
    steps.push_back(AutoplaySteps::WaitUntil(
        "both-raid-tutorials-saved",
        []
        {
            return MapTutorialState::Saved(Tutorial::RaidStartTutorial::RAID_TUTORIAL_COMPLETED_KEY) &&
                   MapTutorialState::Saved(Tutorial::RaidSkipTutorial::SKIP_RAID_TUTORIAL_COMPLETED_KEY);
        },
        2.0f));
    return steps;
}
} // namespace

void TutorialAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("tutorial-road", Road);
    registry.Add(MapTutorialRoadName, MapTutorialRoad);
}

} // namespace Quorvane::Tools::Autoplay
