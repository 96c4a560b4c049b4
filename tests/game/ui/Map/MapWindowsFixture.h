/*
 * Gives tests a selection window and a setup window made from the game's prefabs, working against
 * the running game's raids service, roster, hero progression and storage. Started has to build the
 * canvas first, since the Make functions for windows parent their copies to it. Each window is
 * then constructed, initialised and hidden, in that order, so a test receives it closed. Raids and
 * groups are made in memory and owned by the fixture, and raids picked in the selection window are
 * written to a list instead of opening the setup.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "tests/game/combat/Raid/RaidsFixture.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// The game started in the main city for its services, with the map windows copied from their prefabs onto a
// canvas of their own, constructed and initialised as the map screen does; raids made up per test.
class MapWindowsFixture : public RaidsFixture
{
public:
    using MemberPtr = Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData::MemberPtr;
    using RaidGroup = Quorvane::Core::Raids::StaticRaidGroupData;
    using SelectionDisplay = Quorvane::UI::Map::RaidSelection::RaidSelectionDisplay;
    using SetupDisplay = Quorvane::UI::Map::RaidSetupDisplay;

protected:
    void Started() override
    {
        engine::Scene& scene = *(*t)->Scenes().ActiveScene();
        engine::GameObject& canvas = scene.CreateGameObject("MapWindowsTestCanvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        // One recorder serves every window the fixture makes, so clicks from two windows land in
        // the same list.
        clicks = &canvas.AddComponent<RecordingAudioPlayer>();
        canvasTransform = &canvas.GetTransform();
    }

    // This is the game's own squad service and not a copy, so whatever a test hires is also what
    // the windows see.
    Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData& Roster()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData>();
    }
    Quorvane::Characters::GlobalPlayerProgression& Progression()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Characters::GlobalPlayerProgression>();
    }
    Quorvane::MetaStorages::MainMetaStorage& Storage()
    {
        return On<Quorvane::MetaStorages::MainMetaStorage>("Economy");
    }

    // Hires soldiers of the first kind, in order.
    std::vector<MemberPtr> Hire(std::initializer_list<const char*> names)
    {
        // Every hire shares this node and its character data, so soldiers made here differ by the
        // name given. Both pointers are dereferenced unchecked and need the roster's progression
        // data to be loaded.
        const auto& root = *Roster().SquadProgressionData()->StartMeleeSoldier();
        std::vector<MemberPtr> hired;
        for (const char* name : names)
            hired.push_back(Roster().AddNewSquadMember(name, "", root, *root.CharacterData()));
        return hired;
    }

    // A raid of its own key, and a group over such raids.
    StaticRaidData& MakeRaid(const std::string& key, int requiredPower = 10, float goingTime = 15.0f)
    {
        // The raid sits behind a unique_ptr, so the returned reference stays valid when the vector
        // grows: a second MakeRaid may move the pointers but not the first raid.
        auto& raid = *raids.emplace_back(std::make_unique<StaticRaidData>());
        SetField(raid, "_uniqueRaidKey", key);
        SetField(raid, "_requiredPower", requiredPower);
        SetField(raid, "_timeToMoveToRaid", goingTime);
        return raid;
    }
    RaidGroup& MakeGroup(const std::string& name, const std::vector<StaticRaidData*>& members)
    {
        auto& group = *groups.emplace_back(std::make_unique<RaidGroup>());
        SetField(group, "_fancyGroupName", name);
        std::vector<engine::Ref<StaticRaidData>> list;
        // The group refers to the raids and keeps the order of members, so a change made to a raid
        // later shows through the group too.
        for (StaticRaidData* raid : members)
            list.emplace_back(raid);
        SetField(group, "_raids", list);
        return group;
    }

    SelectionDisplay& MakeSelection()
    {
        auto& window = Copy<SelectionDisplay>("UI/Map/RaidSelectionDisplay");
        // The callback stands where the map screen would open the setup or progress window. It
        // notes the raid only, which lets a test check the choice by address.
        window.Construct(
            RaidsService(), [this](StaticRaidData& raid) { entered.push_back(&raid); }, clicks, Storage());
        window.Initialize();
        // Hidden last, whatever state the prefab was saved in, so that a later IsOpened can come
        // only from the test's own call.
        window.HideImmediate();
        return window;
    }
    SetupDisplay& MakeSetup()
    {
        auto& window = Copy<SetupDisplay>("UI/Map/RaidSetupDisplay");
        window.Construct(Progression(), Roster(), RaidsService(), clicks, Storage());
        window.Initialize();
        window.HideImmediate();
        return window;
    }

    template <class T> T& Copy(const char* prefab)
    {
        engine::GameObject& copy =
            engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab(prefab), canvasTransform, false);
        T* window = copy.GetComponent<T>();
        // Since a reference is returned, a prefab without the window has to stop the test here,
        // and the message names the prefab.
        if (!window)
            throw std::logic_error(std::string("no window on ") + prefab);
        return *window;
    }

    RecordingAudioPlayer* clicks = nullptr;
    engine::Transform* canvasTransform = nullptr;
    // Raids handed to the selection's callback, in order and with repeats; the pointers are not
    // owned.
    std::vector<StaticRaidData*> entered;
    std::vector<std::unique_ptr<StaticRaidData>> raids;
    // Declared after raids and therefore destroyed before them, so no group outlives the raids it
    // refers to.
    std::vector<std::unique_ptr<RaidGroup>> groups;
};

} // namespace QuorvaneTests
