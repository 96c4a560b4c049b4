#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "tests/game/combat/Raid/RaidsFixture.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// Rewarded ads that answer as the test scripts them: each show takes the next answer, or keeps the callback for
// the test to answer later when none is scripted.
class MapScreenAds final : public engine::Component, public Quorvane::Core::AnalyticsAndAdvertisement::IGameAds
{
public:
    void RewardedButtonActive(std::string_view placement) override { active.emplace_back(placement); }
    void ShowRewarded(std::string_view placement, RewardedCallback callback) override
    {
        shown.emplace_back(placement);
        if (answers.empty())
        {
            pending = std::move(callback);
            return;
        }
        const bool answer = answers.front();
        answers.pop_front();
        callback(answer);
    }
    void ShowInterstitial(std::string_view) override {}
    void ShowBannerDelayed() override {}

    std::deque<bool> answers;
    std::vector<std::string> shown;
    std::vector<std::string> active;
    RewardedCallback pending;
};

// The game started in the main city, with the map screen's canvas (the three raid windows and the map button)
// placed in the scene and constructed and initialised as the main canvas does, over the game's own raids, roster,
// hero progression and map, a recording audio player and scripted ads.
class MapScreenFixture : public RaidsFixture
{
protected:
    using ActiveRaidData = Quorvane::Combat::Raid::ActiveRaidData;
    using MemberPtr = ActiveRaidData::MemberPtr;

    void Started() override
    {
        engine::Scene& scene = *(*t)->Scenes().ActiveScene();
        engine::GameObject& services = scene.CreateGameObject("MapScreenServices");
        sounds = &services.AddComponent<RecordingAudioPlayer>();
        ads = &services.AddComponent<MapScreenAds>();
        canvasObject = &engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/GlobalMapCanvas"));
        mapScreen = canvasObject->GetComponent<Quorvane::UI::Map::GlobalMapUI>();
        ASSERT_NE(mapScreen, nullptr);
        progress = mapScreen->RaidProgressDisplay();
        ASSERT_NE(progress, nullptr);
    }

    // Construct and Initialize, as the main canvas calls them.
    void StartScreen()
    {
        auto* inventory =
            Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::MetaStorages::IMainMetaStorage>();
        ASSERT_NE(inventory, nullptr);
        mapScreen->Construct(Progression(), Squad(), RaidsService(), Map(), sounds, *ads, *inventory);
        mapScreen->Initialize();
    }

    static Quorvane::Characters::GlobalPlayerProgression& Progression()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Characters::GlobalPlayerProgression>();
    }
    static Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData& Squad()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData>();
    }
    static Quorvane::Map::IGlobalMap& Map()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>();
    }

    // Soldiers of no tree node, known by name.
    static std::vector<MemberPtr> Members(int count)
    {
        std::vector<MemberPtr> members;
        for (int i = 0; i < count; ++i)
            members.push_back(std::make_shared<Quorvane::Combat::PlayerSquad::SquadMemberData>(
                "Soldier" + std::to_string(i), "", 9000 + i, 1, "", "", 0, 10));
        return members;
    }

    RecordingAudioPlayer* sounds = nullptr;
    MapScreenAds* ads = nullptr;
    engine::GameObject* canvasObject = nullptr;
    Quorvane::UI::Map::GlobalMapUI* mapScreen = nullptr;
    Quorvane::UI::Map::RaidProgressDisplay* progress = nullptr;
};

} // namespace QuorvaneTests
