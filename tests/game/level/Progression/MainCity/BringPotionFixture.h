/*
 * Surrounds the potion loop with recording or inert services, so that a test can pay potions,
 * change counts and read what the loop asked for. The order is StartCity, which registers the
 * services, then Place, which builds the zone, egg and loop and lets the loop start, then the
 * payments. Scene objects are reached through raw pointers that are refilled at each start, while
 * kinds, missions and the dialog are fixture members that outlive a restart. Paying and counting
 * are separate inputs: PayPotion does not itself lower the inventory's count.
 */
#pragma once

// The main city's potion loop over the egg fixture's city: the project and level services it finds at its start
// (analytics and ads that write what they are asked, with the time; speech bubbles that write who says what; an
// inventory of counts; a real mission panel and arrow path), the world-map trigger, the step it waits for, and
// its zone, egg visual and widget from the content prefab.

#include "engine/core/Time.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/MainCity/BringPotionFakeTarget.h"
#include "game/level/Progression/MainCity/BringPotionToEggEndlessSpendZone.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/level/Dragon/EggFixture.h"

#include <map>
#include <stdexcept>

namespace QuorvaneTests
{

using Quorvane::WorldResources::WorldResourceType;

class RecordingAnalytics final : public engine::Component,
                                 public Quorvane::Core::AnalyticsAndAdvertisement::IGameAnalytics
{
public:
    void LoadSavedData() override {}
    void BindToCurrentLevelProgression(Quorvane::Progression::LevelProgression&) override {}
    bool ShowRateUsPopUp() override { return false; }
    // Builds a std::string from the view, since the caller's text need not outlive the call.
    void InvokeStartedAndCompletedLevel(std::string_view context) override { levels.emplace_back(context); }
    void InvokeCustomEvent(std::string_view, std::string_view) override {}
    void InvokeFirstGameStartEvent() override {}
    void InvokeFirstLevelLoadedEvent() override {}

    std::vector<std::string> levels;
};

// Writes each interstitial asked for with the scaled time of the request.
class TimedAds final : public engine::Component, public Quorvane::Core::AnalyticsAndAdvertisement::IGameAds
{
public:
    void RewardedButtonActive(std::string_view) override {}
    // Answers false before returning, so a caller is never left waiting for its callback.
    void ShowRewarded(std::string_view, RewardedCallback callback) override { callback(false); }
    void ShowInterstitial(std::string_view placement) override
    {
        // Both lists grow together, so interstitials[i] and times[i] describe the same request.
        interstitials.emplace_back(placement);
        times.push_back(engine::Time::TimeSinceStart());
    }
    void ShowBannerDelayed() override {}

    std::vector<std::string> interstitials;
    std::vector<double> times;
};

// No bubble is ever built: both overloads note the dialog's name and return null, and the shown
// count stays 0 however much was said.
class RecordingBubbles final : public engine::Component, public Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator
{
public:
    int ShownBubblesCount() const override { return 0; }
    Quorvane::UI::SpeechBubbles::SpeechBubble* CreateSpeechBubble(const Quorvane::Dialogs::DialogData& dialog,
                                                                  Quorvane::UI::SpeechBubbles::DialogPlayer&) override
    {
        said.push_back(dialog.Name());
        return nullptr;
    }
    Quorvane::UI::SpeechBubbles::SpeechBubble*
    CreateSpeechBubble(const Quorvane::Dialogs::DialogData& dialog,
                       Quorvane::UI::SpeechBubbles::IDialogPlayerProvider&) override
    {
        said.push_back(dialog.Name());
        return nullptr;
    }

    std::vector<std::string> said;
};

// The potion loop pays nothing with items of its own: a request for one is a fault of the test.
class NoItemsCreator final : public engine::Component, public Quorvane::WorldResources::IWorldResourceCreator
{
public:
    std::span<const engine::Ref<WorldResourceType>> AllResourcesLoadedInScene() const override { return {}; }
    Quorvane::WorldResources::AllGameWorldResources* GetAllGameWorldResources() const override { return nullptr; }
    Quorvane::WorldResources::WorldResource& CreateResource(WorldResourceType&, const engine::Vector3&,
                                                            const engine::Quaternion&) override
    {
        // The method returns a reference, so there is no null to hand back; throwing stops the
        // test at the very request.
        throw std::logic_error("the potion loop's test makes no items");
    }
    void RegisterResource(WorldResourceType&) override {}
    void Initialize() override {}
};

// Counts per kind; Set raises the count change as the real inventory does.
class CountingInventory final : public engine::Component, public Quorvane::MetaStorages::IMainMetaStorage
{
public:
    // Stays 0 whatever `counts` holds. Only the queries by kind reflect what Set wrote.
    int TotalStoredResourcesAmount() const override { return 0; }
    bool HasSpaceForNewItems() const override { return true; }
    ResourceEvent& AddedNewResource() override { return _added; }
    ResourceEvent& RemovedResource() override { return _removed; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _countChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalChanged; }
    bool HasStoredResourcesOfType(const WorldResourceType& kind) const override
    {
        return StoredResourcesCountOfType(kind) > 0;
    }
    int StoredResourcesCountOfType(const WorldResourceType& kind) const override
    {
        // Uses find because operator[] would insert an entry and cannot be called in a const
        // method. Kinds are told apart by address, so two kinds with the same name have separate
        // counts, and one never set reads as 0.
        const auto found = counts.find(&kind);
        return found == counts.end() ? 0 : found->second;
    }
    // Refuses and nulls the out-parameter, as TryRemoveResource does, so that neither call can
    // change a count behind the test's back.
    bool TryAddResource(WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    bool TryRemoveResource(WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    // One key serves all kinds. It is returned by reference, so it has to live in a member.
    const std::string& GetKeyForSaving(const WorldResourceType&) override { return _key; }
    // Raises no count change, unlike Set; a kind asked for afterwards reads as 0.
    void ClearAllStorage() override { counts.clear(); }
    Quorvane::WorldResources::AllGameWorldResources* AllGameResources() const override { return nullptr; }

    // Takes the new count itself, not a difference: Set(potion, 1) followed by Set(potion, 2)
    // leaves 2. The map is written before the event is raised, so a handler that asks the
    // inventory gets the new count. The event is raised even when the count is the same as before.
    void Set(WorldResourceType& kind, int count)
    {
        counts[&kind] = count;
        _countChanged.Raise(*this, kind, count);
    }

    std::map<const WorldResourceType*, int> counts;

private:
    // Set raises only the count change; the other events are there so that the interface has
    // something to return to subscribers.
    ResourceEvent _added;
    ResourceEvent _removed;
    CountChangedEvent _countChanged;
    TotalChangedEvent _totalChanged;
    std::string _key = "counted";
};

class BringPotionFixture : public EggFixture
{
protected:
    using BringPotionFakeTarget = Quorvane::Level::MainCity::BringPotionFakeTarget;
    using EndlessZone = Quorvane::Level::MainCity::BringPotionToEggEndlessSpendZone;

    // Names and texts are set once per test, not in StartCity, because these members stay as they
    // are through RestartCity.
    BringPotionFixture()
    {
        potion.SetName("EggPotion");
        wood.SetName("Wood");
        SetField(zoneName, "_uniqueName", std::string("egg_potion_zone"));
        SetField(bringMission, "_simpleMessage", std::string("Bring the potion to the egg"));
        SetField(raidMission, "_simpleMessage", std::string("Find potions on raids"));
        // RecordingBubbles notes dialogs by name, so this is the text to expect in `said`.
        afterGrow.SetName("AfterGrow");
    }

    // The city with the loop's services; the loop itself waits for Place.
    void StartCity(double clockOn = 0.0)
    {
        Start(clockOn);
        engine::Scene& scene = Scene();
        auto& project = scene.CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
        // Initialize precedes the first binding, and the bindings precede Place, because the loop
        // looks its services up when it starts.
        project.Initialize();
        // The first type is the object's own, the second the one it is looked up by. A service
        // bound under another second type would not be found by code asking for the interface.
        project.BindAs<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem, Quorvane::Core::SaveLoad::ISaveLoadSystem>(
            *save);
        analytics = &scene.CreateGameObject("Analytics").AddComponent<RecordingAnalytics>();
        project.BindAs<RecordingAnalytics, Quorvane::Core::AnalyticsAndAdvertisement::IGameAnalytics>(*analytics);
        ads = &scene.CreateGameObject("Ads").AddComponent<TimedAds>();
        project.BindAs<TimedAds, Quorvane::Core::AnalyticsAndAdvertisement::IGameAds>(*ads);
        project.BindAs<RecordingAudioPlayer, Quorvane::Audio::IGlobalAudioPlayer>(*audio);

        auto& level = scene.CreateGameObject("LevelServices").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        level.BindAs<JournalEggCamera, Quorvane::CameraStuff::ICameraController>(*camera);
        level.BindAs<StubPlayerInput, Quorvane::Characters::IPlayerInput>(*playerInput);
        bubbles = &scene.CreateGameObject("Bubbles").AddComponent<RecordingBubbles>();
        level.BindAs<RecordingBubbles, Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator>(*bubbles);
        auto& items = scene.CreateGameObject("Items").AddComponent<NoItemsCreator>();
        level.BindAs<NoItemsCreator, Quorvane::WorldResources::IWorldResourceCreator>(items);
        inventory = &scene.CreateGameObject("Inventory").AddComponent<CountingInventory>();
        level.BindAs<CountingInventory, Quorvane::MetaStorages::IMainMetaStorage>(*inventory);
        engine::GameObject& canvasObject = scene.CreateGameObject("MainCanvas");
        // The panel is made under the canvas object and set as its _missionsDisplay before the
        // canvas is bound, so a lookup never yields a canvas without its panel.
        missions = &scene.CreateGameObject("Missions", &canvasObject.GetTransform())
                        .AddComponent<Quorvane::UI::Missions::MissionDisplayUI>();
        auto& canvas = canvasObject.AddComponent<Quorvane::UI::MainCanvas>();
        SetField(canvas, "_missionsDisplay", engine::Ref<Quorvane::UI::Missions::MissionDisplayUI>(*missions));
        // Bound under its own class, as the arrow path and its follower are below, so the type
        // appears twice.
        level.BindAs<Quorvane::UI::MainCanvas, Quorvane::UI::MainCanvas>(canvas);
        arrows = &scene.CreateGameObject("ArrowPath")
                      .AddComponent<Quorvane::Environment::PointingArrows::ArrowPathVisualization>();
        level.BindAs<Quorvane::Environment::PointingArrows::ArrowPathVisualization,
                     Quorvane::Environment::PointingArrows::ArrowPathVisualization>(*arrows);
        // Gets no groups here; the follower's Construct takes a progression, and the guidance
        // under test comes from the loop.
        auto& progression =
            scene.CreateGameObject("Progression").AddComponent<Quorvane::Progression::LevelProgression>();
        auto& follower = scene.CreateGameObject("ArrowsToProgression")
                             .AddComponent<Quorvane::Environment::PointingArrows::ArrowsToLevelProgression>();
        follower.Construct(*hero, progression, *arrows);
        level.BindAs<Quorvane::Environment::PointingArrows::ArrowsToLevelProgression,
                     Quorvane::Environment::PointingArrows::ArrowsToLevelProgression>(follower);

        mapTrigger = &scene.CreateGameObject("OpenMapTrigger");
        // Guidance tells the two arrow targets apart by z alone: the trigger lies at 0, the potion
        // zone at 8, and the dividing value is 1. Moving either across it would make the reports
        // wrong.
        mapTrigger->GetTransform().SetPosition(engine::Vector3{-20.0f, 0.0f, 0.0f});
        activateAfter = &scene.CreateGameObject("RaidStep").AddComponent<HandStep>();
    }

    // Saved values carry over, which is how tests check loading, but the new inventory starts with
    // no counts. The pointers set by Place (visual, widget, spendZone, zone, loop) still name the
    // stopped city's objects until Place is called again.
    void RestartCity()
    {
        Stop();
        StartCity();
    }

    // The loop by the egg, waiting for the raid step (already completed when `stepDone`); it starts next frame.
    BringPotionFakeTarget& Place(bool stepDone)
    {
        // Written straight to the field, so no completion is raised: the loop has to notice by
        // itself that the step is done. After Place(false) a test ends the wait with
        // activateAfter->CompleteTarget().
        activateAfter->opened = stepDone;
        engine::GameObject& eggObject =
            engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Level/DragonEgg"), nullptr, false);
        eggObject.SetName("PotionEgg");
        // Visual and widget come from the prefab, with the visual expected on its root. Both
        // pointers are dereferenced below, so a prefab without either would break Place.
        visual = eggObject.GetComponent<DragonEggVisual>();
        widget = eggObject.GetComponentInChildren<Quorvane::UI::World::DragonEggUI>();
        // Warnings about the zone carry this object's name, and the loop tests search the log for
        // it.
        engine::GameObject& zoneObject = Scene().CreateGameObject("PotionZone");
        zoneObject.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 8.0f});
        spendZone = &zoneObject.AddComponent<Quorvane::SpendZones::ResourceSpendZone>();
        zone = &zoneObject.AddComponent<EndlessZone>();
        SetField(*zone, "_progressionData", engine::Ref<Quorvane::Core::SaveLoad::UniqueObjectData>(zoneName));
        SetField(*zone, "_spendZone", engine::Ref<Quorvane::SpendZones::ResourceSpendZone>(*spendZone));
        SetField(*zone, "_eggResource", engine::Ref<WorldResourceType>(potion));
        engine::GameObject& loopObject = Scene().CreateGameObject("PotionLoop");
        // Switched off before the component is added, so that the loop does not start with empty
        // fields; it is switched on again once the last one is set.
        loopObject.SetActive(false);
        loop = &loopObject.AddComponent<BringPotionFakeTarget>();
        SetField(*loop, "_endlessSpendZone", engine::Ref<EndlessZone>(*zone));
        SetField(*loop, "_eggRuinCutScene", engine::Ref<DragonEggVisual>(*visual));
        SetField(*loop, "_openMapTrigger", engine::Ref<engine::GameObject>(*mapTrigger));
        SetField(*loop, "_eggUI", engine::Ref<Quorvane::UI::World::DragonEggUI>(*widget));
        SetField(*loop, "_activateAfter", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(*activateAfter));
        SetField(*loop, "_bringPotionMission", engine::Ref<Quorvane::Progression::MissionData>(bringMission));
        SetField(*loop, "_goToRaidMission", engine::Ref<Quorvane::Progression::MissionData>(raidMission));
        SetField(*loop, "_dialogAfterGrow", engine::Ref<Quorvane::Dialogs::DialogData>(afterGrow));
        loopObject.SetActive(true);
        // Lets the loop's start run before Place returns, as tests read the cycle and the guidance
        // straight afterwards.
        t->Step();
        return *loop;
    }

    // One potion paid as the spend zone reports it: taken, then landed; the last one of a cycle fills it.
    void PayPotion()
    {
        // Read before the raise, because handlers of ResourceSpent count the potion and the amount
        // left changes. At 2 of 3 paid one is left, so both events are raised; at 0 of 3 three are
        // left and only the first is. The zone must have at least one entry, since front() is
        // taken unchecked.
        const bool last = spendZone->ResourcesToSpend().front().ResourcesToSpentLeft() == 1;
        spendZone->ResourceSpent.Raise(*spendZone, potion);
        // Raised second, once the last potion is counted, as its handlers move on to the next
        // cycle: 0 of 1 becomes 0 of 2.
        if (last)
            spendZone->AllResourcesSpent.Raise(*spendZone);
    }

    // Where the guidance leads: "egg" or "map", and whether the world-map trigger shows.
    std::string Guidance() const
    {
        const Quorvane::Progression::MissionData* mission = missions->CurrentMissionData();
        // Missions are compared by address with the fixture's own two, so no mission, or a
        // different one with the same text, gives "none".
        std::string led = mission == &bringMission ? "egg" : mission == &raidMission ? "map" : "none";
        const engine::Vector3 target = arrows->TargetPosition();
        // The target's position counts only while a path is shown. A potion in hand after the raid
        // step gives, for example, "egg, arrows to the egg, trigger hidden".
        led +=
            arrows->IsShowingPath() ? (target.z > 1.0f ? ", arrows to the egg" : ", arrows to the map") : ", no arrows";
        led += mapTrigger->ActiveSelf() ? ", trigger shown" : ", trigger hidden";
        return led;
    }

    // Being members, the kinds and mission data keep their addresses through a restart, and both
    // the inventory's map and Guidance compare addresses.
    WorldResourceType potion;
    WorldResourceType wood;
    Quorvane::Core::SaveLoad::UniqueObjectData zoneName;
    Quorvane::Progression::SimpleMessageMissionData bringMission;
    Quorvane::Progression::SimpleMessageMissionData raidMission;
    Quorvane::Dialogs::DialogData afterGrow;

    // Null until StartCity, and pointing at components owned by the scene, not by the fixture.
    RecordingAnalytics* analytics = nullptr;
    TimedAds* ads = nullptr;
    RecordingBubbles* bubbles = nullptr;
    CountingInventory* inventory = nullptr;
    Quorvane::UI::Missions::MissionDisplayUI* missions = nullptr;
    Quorvane::Environment::PointingArrows::ArrowPathVisualization* arrows = nullptr;
    engine::GameObject* mapTrigger = nullptr;
    HandStep* activateAfter = nullptr;
    // Null until Place has run.
    DragonEggVisual* visual = nullptr;
    Quorvane::UI::World::DragonEggUI* widget = nullptr;
    Quorvane::SpendZones::ResourceSpendZone* spendZone = nullptr;
    EndlessZone* zone = nullptr;
    BringPotionFakeTarget* loop = nullptr;
};

} // namespace QuorvaneTests
