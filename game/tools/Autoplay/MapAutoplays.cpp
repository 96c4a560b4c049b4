/*
 * Plays the global map from the city: the hero walks into the map's zone, the raid is chosen and
 * started with him alone, and its icon is followed along the road. One state object, shared by a
 * road's step closures, answers their questions from the live services and scene, giving null or
 * false for what is not there yet. One function lays the common leg up to the started raid; the
 * view ends with the icon on its way, while the raid's road skips the way, plays the raid scene's
 * own steps and checks the city afterwards. The state also keeps the ads switch's former value
 * during the skip.
 */
#include "game/tools/Autoplay/MapAutoplays.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/OpenGlobalMapAction.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/GlobalMap/Roads/MapRoadLineVisualization.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Arrows/Contracts/PointsPath.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/DragonAutoplays.h"
#include "game/tools/Autoplay/RaidAutoplays.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
using Combat::Raid::ActiveRaidData;
using Core::Raids::GlobalGameRaidsPlayer;
using Core::Raids::StaticRaidData;
using UI::Map::RaidSoldierPreviewButton;
using UI::Map::RaidSelection::RaidInfoDisplay;

constexpr const char* RaidAsset = "raids/RaidCamp";
constexpr const char* GroupAsset = "raids/Forest";
constexpr const char* SandboxSceneName = "Sandbox";
// How near a route must pass a map point to pass by it. [Units: wu]
constexpr float OnThePoint = 0.05f;
// How far the icon must have moved from the city to be on its way. [Units: wu]
constexpr float OnItsWay = 0.01f;

// What the steps look at: the project's map and raids, the scene's windows and rig, all looked up each time.
class MapRoadState
{
public:
    // The raid and its group are resolved once, here, and held by Ref; either may be null, which
    // is why the methods test them before dereferencing.
    explicit MapRoadState(AutoplayInput& input)
        : _input(input), _raid(engine::AssetDatabase::Current().Load<StaticRaidData>(RaidAsset).Get()),
          _group(engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidGroupData>(GroupAsset).Get())
    {
    }

    StaticRaidData* Raid() const { return _raid.Get(); }

    // The service is registered under its interface, while the steps need the concrete map for its
    // visual, camera and scene changer. The cast gives null for another implementation and for no
    // service at all.
    Map::GlobalMap* Map() const
    {
        return dynamic_cast<Map::GlobalMap*>(Core::ProjectServices::GetService<Map::IGlobalMap>());
    }
    GlobalGameRaidsPlayer* Raids() const { return Core::ProjectServices::GetService<GlobalGameRaidsPlayer>(); }
    // Null without a map, and whatever the map holds otherwise, so callers test the result once
    // for both cases.
    Map::GlobalMapVisual* Visual() const
    {
        Map::GlobalMap* map = Map();
        return map ? map->Visual() : nullptr;
    }

    // The running raid of raid_camp; null when there is none.
    ActiveRaidData* RunningRaid() const
    {
        GlobalGameRaidsPlayer* raids = Raids();
        ActiveRaidData* running = nullptr;
        // The order of the tests matters: the raid is dereferenced for the call only after it is
        // known to be there. The call hands the running raid back through its second argument.
        if (!raids || !Raid() || !raids->HasActiveRaid(*Raid(), running))
            return nullptr;
        return running;
    }

    // The city's raid step, while it is the progression's current one.
    CompleteRaidProgressTarget* RaidStep() const
    {
        // Matches by type alone: a current target of another kind gives null, but the raid the
        // step asks for is not looked at here.
        auto* progression = _input.FindInScene<Progression::LevelProgression>();
        return progression ? dynamic_cast<CompleteRaidProgressTarget*>(progression->CurrentTarget()) : nullptr;
    }
    // The city's raid step, current or done.
    CompleteRaidProgressTarget* AnyRaidStep() const
    {
        const auto* progression = _input.FindInScene<Progression::LevelProgression>();
        if (!progression)
            return nullptr;
        // Goes through all the groups, because a finished step need no longer be the current
        // target. The first step that asks for this raid is taken.
        for (const Progression::ProgressionGroup& group : progression->Groups())
            for (const auto& target : group.ProgressionTargets())
                if (auto* step = dynamic_cast<CompleteRaidProgressTarget*>(target.Get()))
                    if (step->RaidToComplete() == Raid())
                        return step;
        return nullptr;
    }

    // Two sources must agree: the raids player's current mission and the progression's active
    // step. Raid() is tested first, as a null mission would otherwise equal an asset that failed
    // to load.
    bool MissionIsTheRaid() const
    {
        const GlobalGameRaidsPlayer* raids = Raids();
        const CompleteRaidProgressTarget* step = RaidStep();
        return raids && Raid() && raids->CurrentMissionRaid() == Raid() && step && step->IsActiveTarget();
    }

    // Open, its camera the rig's and shown by the main camera, the joystick hidden and the hero's input blocked.
    bool MapIsLive() const
    {
        Map::GlobalMap* map = Map();
        auto* rig = Core::LevelServices::GetServiceOrDefault<CameraStuff::ICameraController>();
        auto* camera = Core::LevelServices::GetServiceOrDefault<CameraStuff::IMainCameraProvider>();
        auto* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
        // Each of these can be missing, on the way into a scene for instance; the map then counts
        // as not live, and the step that asks keeps waiting.
        if (!map || !map->IsOpened() || !rig || !camera || !input || !map->MapCamera())
            return false;
        // The rig's choice of camera does not tell where the picture is, so the main camera's own
        // position is compared too: 0.04 away from the map's camera counts as there, 0.06 does
        // not.
        const engine::Vector3 shown = camera->MainCamera().GetTransform().Position();
        const engine::Vector3 mapCamera = map->MapCamera()->GetTransform().Position();
        return rig->CurrentCamera().Get() == map->MapCamera() && camera->MainCamera().Orthographic() &&
               engine::Vec::Distance(shown, mapCamera) < OnThePoint && !input->JoystickIsVisible() &&
               !input->InputIsEnabled() && map->Visual() && map->Visual()->GetGameObject().ActiveInHierarchy();
    }

    // Found by the raid group the point carries, not by its name or place.
    Map::MapStartRaidPoint* ForestPoint() const
    {
        Map::GlobalMapVisual* visual = Visual();
        return visual && _group ? visual->TryFindRaidPointWithRaidGroup(*_group) : nullptr;
    }
    Map::MapLoadScenePoint* SandboxPoint() const
    {
        Map::GlobalMapVisual* visual = Visual();
        if (!visual)
            return nullptr;
        std::vector<Map::MapLoadScenePoint*> points;
        // The true takes in inactive objects, so the point is found even while the map's visual is
        // switched off.
        visual->GetGameObject().GetComponentsInChildren(points, true);
        // Points without a scene are passed over before their scene's name is read; the first that
        // leads to the Sandbox is taken.
        for (Map::MapLoadScenePoint* point : points)
            if (point->SceneToLoad() && point->SceneToLoad()->SceneName() == SandboxSceneName)
                return point;
        return nullptr;
    }

    const Map::Roads::GlobalMapRoads* Roads() const
    {
        Map::GlobalMapVisual* visual = Visual();
        return visual ? visual->GetGameObject().GetComponentInChildren<Map::Roads::GlobalMapRoads>(true) : nullptr;
    }
    // The shown icon of the running raid; null when there is none.
    Map::GlobalMapSquadIcon* Icon() const
    {
        const Map::Roads::GlobalMapRoads* roads = Roads();
        const ActiveRaidData* raid = RunningRaid();
        if (!roads || !raid)
            return nullptr;
        // An icon belongs to the raid whose data it points at, so icons of other raids on the map
        // are passed over.
        for (const engine::Ref<Map::GlobalMapSquadIcon>& icon : roads->Icons().ActiveIcons())
            if (icon && icon->Raid() == raid)
                return icon.Get();
        return nullptr;
    }
    // The icon's route starts at the city, passes by the Sandbox and ends at the Forest, and the icon has left
    // the city; its line is shown.
    bool IconRunsTheRoad() const
    {
        const Map::GlobalMapSquadIcon* icon = Icon();
        const Map::MapInteractablePoint* city = Visual() ? Visual()->MainCityPoint() : nullptr;
        const Map::MapLoadScenePoint* sandbox = SandboxPoint();
        const Map::MapStartRaidPoint* forest = ForestPoint();
        if (!icon || !city || !sandbox || !forest || !icon->GetGameObject().ActiveInHierarchy())
            return false;
        const Environment::PointingArrows::PointsPath& path = icon->PathToFollow();
        const int count = path.PointsCount();
        // A start, an end and at least one point between them: with fewer, nothing could lie by
        // the Sandbox.
        if (count < 3)
            return false;
        bool bySandbox = false;
        // Only the inner points are tried: with four points, those at 1 and 2. The route's points
        // themselves are compared, not the stretches between them, so one of them must lie within
        // 0.05 of the Sandbox.
        for (int i = 1; i + 1 < count; ++i)
            bySandbox = bySandbox || engine::Vec::Distance(path[i], sandbox->GetTransform().Position()) < OnThePoint;
        const engine::Vector3 at = icon->GetTransform().Position();
        // The icon must have visibly left: 0.005 from the city is still there, 0.02 is on its way.
        // The line and the time left are asked for as well, so an icon that moves without them
        // does not pass.
        return engine::Vec::Distance(path[0], city->GetTransform().Position()) < OnThePoint && bySandbox &&
               engine::Vec::Distance(path[count - 1], forest->GetTransform().Position()) < OnThePoint &&
               engine::Vec::Distance(at, city->GetTransform().Position()) > OnItsWay && LineShown(*icon) &&
               icon->IsTimeLeftShown();
    }
    // Finds the line by the address of its icon, so the caller must pass the live icon and not a
    // copy. A line that exists but is inactive does not count.
    bool LineShown(const Map::GlobalMapSquadIcon& icon) const
    {
        const Map::Roads::GlobalMapRoads* roads = Roads();
        if (!roads)
            return false;
        for (const auto& line : roads->Icons().ActiveLines())
            if (line && line->SquadIcon() == &icon && line->GetGameObject().ActiveInHierarchy())
                return true;
        return false;
    }

    UI::Map::GlobalMapUI* Screen() const { return _input.FindInScene<UI::Map::GlobalMapUI>(); }
    // Null while the scene has no map screen; the two windows below are reached in the same way.
    UI::Map::RaidSelection::RaidSelectionDisplay* Selection() const
    {
        UI::Map::GlobalMapUI* screen = Screen();
        return screen ? screen->RaidSelectionDisplay() : nullptr;
    }
    UI::Map::RaidSetupDisplay* Setup() const
    {
        UI::Map::GlobalMapUI* screen = Screen();
        return screen ? screen->RaidSetupDisplay() : nullptr;
    }
    UI::Map::RaidProgressDisplay* Progress() const
    {
        UI::Map::GlobalMapUI* screen = Screen();
        return screen ? screen->RaidProgressDisplay() : nullptr;
    }

    // The window must be open on this very group: a selection left open for another group does not
    // end the tap on the Forest.
    bool SelectionShowsTheForest() const
    {
        const auto* selection = Selection();
        return selection && selection->IsOpened() && selection->CurrentRaidsData() == _group.Get();
    }
    // The selection's first row, when it is raid_camp's.
    RaidInfoDisplay* FirstRow() const
    {
        const auto* selection = Selection();
        // The empty list has to be ruled out before front(), which is undefined on an empty
        // vector.
        if (!selection || selection->VisibleRaidDisplays().empty() || !Raid())
            return nullptr;
        RaidInfoDisplay* first = selection->VisibleRaidDisplays().front().Get();
        // The row found for the raid must be the very first one. If the raid sits in row 2, this
        // gives null, and so no other raid's button is handed to the step that presses it.
        return first && first == selection->TryGetRaidDisplay(*Raid()) ? first : nullptr;
    }
    bool FirstRowIsTheNextTarget() const
    {
        const RaidInfoDisplay* row = FirstRow();
        return row && row->Status() == UI::Map::RaidSelection::RaidStatus::NextTarget;
    }
    // Open is not enough: the window must also show this raid, or the hero would be picked for
    // another.
    bool SetupShowsTheRaid() const
    {
        const auto* setup = Setup();
        return setup && setup->IsOpened() && setup->RaidData() == Raid();
    }
    RaidSoldierPreviewButton* HeroButton() const
    {
        const auto* setup = Setup();
        return setup ? setup->PlayerButton() : nullptr;
    }
    bool HeroSelected() const
    {
        const RaidSoldierPreviewButton* hero = HeroButton();
        return hero && hero->CurrentState() == RaidSoldierPreviewButton::WarriorButtonState::Selected;
    }
    // Started as StartNewRaid(raid_camp, true, []): the hero alone, on his way, the setup closed.
    bool RaidStartedWithTheHeroAlone() const
    {
        // The hero is told by his own flag and is not expected among the members, so a raid with
        // him alone has an empty list.
        const ActiveRaidData* raid = RunningRaid();
        const auto* setup = Setup();
        // The window must be found and closed: one that is missing altogether does not pass for
        // closed.
        return raid && raid->HasPlayer() && raid->RaidMembers().empty() &&
               raid->CurrentState() == Combat::Raid::RaidState::GoingToTarget && setup && !setup->IsOpened();
    }
    bool ProgressShowsTheRaid() const
    {
        const auto* progress = Progress();
        // The test of RunningRaid() keeps a window without a raid from matching when no raid runs,
        // as null would equal null.
        return progress && progress->IsOpened() && RunningRaid() && progress->CurrentRaid() == RunningRaid();
    }

    // Turns on the developers' switch of the ads stand-in, which grants every rewarded choice, until
    // RestoreAds.
    void GrantAds()
    {
        // The switch belongs to this one class of ads; with any other service the cast gives null
        // and nothing is changed.
        auto* ads = dynamic_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
        if (!ads)
            return;
        // The former value is read before the switch is set, for RestoreAds to put back. The calls
        // must come in pairs: a second one before the restore would remember the switch as on.
        _adsWereGranted = ads->AdsCheatEnabled();
        ads->SetAdsCheatEnabled(true);
    }
    void RestoreAds() const
    {
        auto* ads = dynamic_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
        // Writes back the remembered value, which is false until GrantAds has run, so it belongs
        // only after that call.
        if (ads)
            ads->SetAdsCheatEnabled(_adsWereGranted);
    }
    bool RaidSceneLoads() const
    {
        const Map::GlobalMap* map = Map();
        const std::string& active = engine::Engine::Current().Scenes().ActiveSceneName();
        // Either sign will do, so that a load quicker than the next check is not missed: the raid
        // scene already active, or a load under way. The second does not tell which scene is
        // loading.
        return active == MapAutoplays::RaidSceneName || (map && map->SceneChanger().IsLoadingScene());
    }

    // The step done, the map available (and saved so) and its button shown.
    bool RaidStepDone() const
    {
        // Searches all the steps, not just the current target, since the progression may have
        // moved on once this one was done.
        const CompleteRaidProgressTarget* step = AnyRaidStep();
        const Map::GlobalMap* map = Map();
        auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
        // The map's availability is asked for twice, live and in the saves. A key that was never
        // written reads as false, so an unsaved map does not pass.
        return step && step->IsOpened() && !step->IsActiveTarget() && map && map->AvailableForPlayer() && saves &&
               saves->GlobalScope().GetBool(Map::GlobalMap::AVAILABLE_FOR_PLAYER_KEY, false) && MapButtonShown();
    }
    bool MapButtonShown() const
    {
        // The holder and its button are looked for among inactive objects too; whether the button
        // shows is then decided by ActiveInHierarchy, which is false when any of its parents is
        // off.
        const auto* holder = _input.FindInScene<UI::CharacterUI::OpenGlobalMapButton>(true);
        const auto* button = holder ? holder->GetGameObject().GetComponentInChildren<engine::Button>(true) : nullptr;
        return button && button->GetGameObject().ActiveInHierarchy();
    }

private:
    // Held by reference: the input must outlive the state, and so every step that shares it.
    AutoplayInput& _input;
    engine::Ref<StaticRaidData> _raid;
    engine::Ref<Core::Raids::StaticRaidGroupData> _group;
    // Has a meaning only between GrantAds and RestoreAds, so both must be called on the same
    // object.
    bool _adsWereGranted = false;
};

// From the city's start to the raid started by the setup window, the map open throughout.
void ToTheStart(AutoplayInput& input, const std::shared_ptr<MapRoadState>& state, std::vector<AutoplayStep>& steps)
{
    // The steps are appended in the order the windows open one another: the zone opens the map,
    // the tap the selection, the row the setup. Each ends on a condition the next one relies on,
    // so they cannot be reordered.
    steps.push_back(AutoplaySteps::WaitForScene(input, MapAutoplays::SceneName, 10.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "raid-camp-is-the-mission", [state] { return state->MissionIsTheRaid(); }, 5.0f));
    steps.push_back(AutoplaySteps::WalkTo(
        input, "walk-into-the-map-zone",
        [&input]
        {
            // The zone is looked up when its place is asked for, not when the step is built, as
            // the city may not be loaded by then. Until it is found, the fallback vector stands
            // in.
            const auto* zone = input.FindInScene<Map::OpenGlobalMapAction>();
            return zone ? zone->GetTransform().Position() : engine::Vector3{0.0f};
        },
        30.0f,
        [state]
        {
            const Map::GlobalMap* map = state->Map();
            return map && map->IsOpened();
        }));
    // Being opened comes before being live: the tap that follows needs the map's camera in place,
    // as it aims at a point of the world.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-map-is-live", [state] { return state->MapIsLive(); }, 2.0f));
    steps.push_back(AutoplaySteps::TapWorldPoint(
        input, "tap-the-forest",
        [state]
        {
            const Map::MapStartRaidPoint* forest = state->ForestPoint();
            return forest ? forest->Position() : engine::Vector3{0.0f};
        },
        [state] { return state->SelectionShowsTheForest(); }, 5.0f));
    // The status is checked before the press, so a raid that is listed first but is not the next
    // target stops the road here.
    steps.push_back(AutoplaySteps::WaitUntil(
        "row-1-is-the-next-target", [state] { return state->FirstRowIsTheNextTarget(); }, 2.0f));
    steps.push_back(AutoplaySteps::PressButton(
        input, "enter-raid-camp",
        [state]
        {
            // Goes through FirstRow(), so the button is null, and nothing is there to press,
            // unless the first row is this raid's.
            const RaidInfoDisplay* row = state->FirstRow();
            return row ? row->EnterRaidButton() : nullptr;
        },
        [state] { return state->SetupShowsTheRaid(); }, 5.0f));
    // The hero has to be selected before the start, or the raid would not have him as the later
    // check asks.
    steps.push_back(AutoplaySteps::PressButton(
        input, "press-the-hero",
        [state]
        {
            const RaidSoldierPreviewButton* hero = state->HeroButton();
            return hero ? hero->Button() : nullptr;
        },
        [state] { return state->HeroSelected(); }, 5.0f));
    steps.push_back(AutoplaySteps::PressButton(
        input, "start-the-raid",
        [state]
        {
            const auto* setup = state->Setup();
            return setup ? setup->StartRaidButton() : nullptr;
        },
        [state] { return state->RunningRaid() != nullptr; }, 5.0f));
    // The press above ends as soon as a raid runs; this checks apart from it that the hero is
    // alone, on his way, and that the window has closed.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-hero-sets-out-alone", [state] { return state->RaidStartedWithTheHeroAlone(); }, 1.0f));
    // The map is asked to be live once more, as the start of the raid must leave it open for the
    // tap on the icon.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-icon-runs-city-sandbox-forest", [state] { return state->IconRunsTheRoad() && state->MapIsLive(); }, 5.0f));
}

// From the city's start to the skip of the hero's way, which loads RaidCamp; with `grantAds` the ad stand-in
// grants the skip as a watched ad would.
std::vector<AutoplayStep> ToTheSkip(AutoplayInput& input, bool grantAds)
{
    // Each closure holds a share of the state, so it lives as long as the last of the steps, well
    // after this function has returned.
    auto state = std::make_shared<MapRoadState>(input);
    std::vector<AutoplayStep> steps;
    ToTheStart(input, state, steps);
    steps.push_back(AutoplaySteps::TapWorldPoint(
        input, "tap-the-icon",
        [state]
        {
            // The icon moves along the road, so its position is read when the tap asks for it, not
            // fixed as the step is built.
            const Map::GlobalMapSquadIcon* icon = state->Icon();
            return icon ? icon->Position() : engine::Vector3{0.0f};
        },
        [state] { return state->ProgressShowsTheRaid(); }, 5.0f));
    // Kept in a local instead of being pushed at once, so that its Begin and End can still be
    // changed below.
    AutoplayStep skip = AutoplaySteps::PressButton(
        input, "skip-the-way",
        [state]
        {
            const auto* progress = state->Progress();
            return progress ? progress->SkipButton() : nullptr;
        },
        [state] { return state->RaidSceneLoads(); }, 5.0f);
    if (grantAds)
    {
        // The ad stand-in grants the skip as a watched ad would, and only for it.
        skip.Begin = [state, begin = std::move(skip.Begin)]
        {
            // The switch goes on before the step's own beginning, so that it is already set when
            // the button is pressed. That beginning may be empty, hence the test before the call.
            state->GrantAds();
            if (begin)
                begin();
        };
        // Puts the switch back as the step ends, through the same state that remembered its value,
        // so the steps after the skip run with the setting found before it.
        skip.End = [state] { state->RestoreAds(); };
    }
    steps.push_back(std::move(skip));
    return steps;
}

std::vector<AutoplayStep> RaidRoad(AutoplayInput& input)
{
    // A second state beside the one ToTheSkip makes for itself. That does no harm: the only value
    // carried from step to step is the ads switch's, and both ends of that stay inside ToTheSkip.
    auto state = std::make_shared<MapRoadState>(input);
    std::vector<AutoplayStep> steps = ToTheSkip(input, true);

    // RaidCamp's own road, from its load back to the city.
    for (AutoplayStep& step : RaidAutoplays::RaidRoad(input))
        steps.push_back(std::move(step));

    // The city has to be loaded again by now: the progression and the map's button are looked for
    // in the scene.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-raid-step-is-done", [state] { return state->RaidStepDone(); }, 5.0f));
    // The raid is the last of the egg's steps: it grows whole.
    DragonAutoplays::EggGrowth egg = DragonAutoplays::MeetTheEggGrowing(input, "the-egg-grows-whole", 1.0f, false);
    // Begin and end follow each other directly, as the road has nothing else to do while the egg
    // grows.
    steps.push_back(std::move(egg.begins));
    steps.push_back(std::move(egg.ends));
    return steps;
}

std::vector<AutoplayStep> View(AutoplayInput& input)
{
    auto state = std::make_shared<MapRoadState>(input);
    std::vector<AutoplayStep> steps;
    ToTheStart(input, state, steps);
    steps.push_back(AutoplaySteps::WaitUntil(
        "five-seconds-on-the-way",
        [state]
        {
            // The raid's own passed time is measured, not the step's, so the seconds spent on the
            // checks before this one count too. With a ViewAfterStart of 5 the limit below comes
            // to 2 * 5 + 1 = 11.
            const ActiveRaidData* raid = state->RunningRaid();
            return raid && raid->TotalPassedTime() >= MapAutoplays::ViewAfterStart;
        },
        // Twice the wait and a second more, as every step keeps twice its time.
        2.0f * MapAutoplays::ViewAfterStart + 1.0f));
    // Asked again after the wait, so that the road ends with the map still live and the icon still
    // on it.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-map-shows-the-icon", [state] { return state->IconRunsTheRoad() && state->MapIsLive(); }, 1.0f));
    return steps;
}
} // namespace

// The same steps without the grant: the skip keeps its own beginning and end, and the ads switch
// is not touched.
std::vector<AutoplayStep> MapAutoplays::StepsToTheSkip(AutoplayInput& input)
{
    return ToTheSkip(input, false);
}

// Only these two can be started by name here; the steps to the skip are for another road to build
// on.
void MapAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("map-raid-road", RaidRoad);
    registry.Add("map-view", View);
}

} // namespace Quorvane::Tools::Autoplay
