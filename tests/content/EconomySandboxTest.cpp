// The economy sandbox as the game loads it from content, over a store that outlives the engine so that the game
// can be closed and started again: the start loads the inventory from the store, lays Wood under the hero and
// Stone beside him and shows the zone asking 5 Wood and 3 Stone; the hero takes the Wood (a full hand leaves the
// Stone lying), pays it one unit per interval, then Wood and Stone from the inventory until the zone opens; a
// restart mid-payment finds the paid counts saved at the last applied unit.

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace
{

using Quorvane::Boot::EconomySandboxBootstrap;
using Quorvane::MetaStorages::MainMetaStorage;
using Quorvane::SpendZones::ResourceSpendZone;
using Quorvane::SpendZones::SpendData;
using Quorvane::WorldResources::WorldResource;
using Quorvane::WorldResources::WorldResourceType;

constexpr const char* SeededInventory =
    R"({"_items":[{"Key":"main_storage_wood","Value":4},{"Key":"main_storage_stone","Value":5}]})";

class EconomySandboxTest : public ::testing::Test
{
protected:
    ~EconomySandboxTest() override { Stop(); }

    // Starts the game over the store, as a headless run of it sets up, into the economy sandbox.
    void Start()
    {
        t = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, store);
        engine::testing::TestEngine& e = *t;
        engine::RegisterEngineTypes(e->Components());
        Quorvane::Boot::RegisterGameTypes(e->Components());
        e.MountContent(QUORVANE_CONTENT_DIR);
        e->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings::FromProject(e->Project()));
        e->AddModule<engine::NavigationWorld>(engine::NavMeshSettings::FromProject(e->Project()));
        e->AddModule<engine::TweenManager>();
        e->AddModule<engine::AnimationSystem>();
        e->AddModule<engine::CameraSystem>();
        e->AddModule<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        e->AddModule<engine::RenderSystem>();
        engine::UiSettings ui;
        ui.defaultFontPath = std::string(QUORVANE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
        e->AddModule<engine::UiSystem>(ui);
        e.LoadScene("EconomySandbox");
    }

    // The game is closed as a player closes it (saving first) and started again.
    void Restart()
    {
        (*t)->NotifyQuit();
        Stop();
        Start();
    }

    void Stop()
    {
        if (!t)
            return;
        (*t)->Scenes().UnloadAll();
        t.reset();
    }

    void Seed(const std::string& entry, const std::string& json) { store->Commit({{entry, json}}, false); }

    // The text the store holds under the entry, once the game has written what it holds.
    std::string Entry(const std::string& name)
    {
        Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->ForceSave();
        const auto it = store->Entries().find(name);
        if (it == store->Entries().end())
            return "<none>";
        if (const auto* text = std::get_if<std::string>(&it->second))
            return *text;
        return "<not text>";
    }

    void ExpectQuiet(const std::string& what)
    {
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << what << "\n" << t->DumpLogs();
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 0) << what << "\n" << t->DumpLogs();
        t->Logs().Clear();
    }

    template <class T> T& On(const char* root)
    {
        engine::GameObject* found = (*t)->Scenes().ActiveScene()->FindRoot(root);
        EXPECT_NE(found, nullptr) << root;
        T* component = found ? found->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << root;
        return *component;
    }

    EconomySandboxBootstrap& Bootstrap() { return On<EconomySandboxBootstrap>("Characters"); }
    MainMetaStorage& Inventory() { return On<MainMetaStorage>("Economy"); }
    ResourceSpendZone& Zone() { return *Bootstrap().SpendZone(); }

    WorldResourceType& Kind(const char* shortName)
    {
        for (const SpendData& data : Zone().ResourcesToSpend())
            if (data.ResourceType()->ShortNameForSaving() == shortName)
                return *data.ResourceType();
        ADD_FAILURE() << "the zone asks for no " << shortName;
        return *Zone().ResourcesToSpend().front().ResourceType();
    }

    int Paid(const char* shortName)
    {
        for (const SpendData& data : Zone().ResourcesToSpend())
            if (data.ResourceType()->ShortNameForSaving() == shortName)
                return data.SpentAmount();
        return -1;
    }

    // What the panel's row of the kind reads: "current/target".
    std::string Row(const char* shortName)
    {
        Quorvane::UI::World::ResourceSpendZoneDisplayUI* display = Zone().SpendZoneUI()->SpendZoneDisplay();
        Quorvane::UI::World::SpendDataDisplayUI* row = display->FindDisplay(Kind(shortName));
        if (!row)
            return "<no row>";
        auto* current = row->GetTransform().Find("Current")->GetGameObject().GetComponent<engine::Text>();
        auto* target = row->GetTransform().Find("Target")->GetGameObject().GetComponent<engine::Text>();
        return std::string(current->GetText()) + std::string(target->GetText());
    }

    // The world items of the kind lying active in the scene, not held, flying or spent.
    std::vector<WorldResource*> LyingItems(const char* shortName)
    {
        std::vector<WorldResource*> lying;
        engine::Transform* pooled =
            (*t)->Scenes().ActiveScene()->FindRoot("Economy")->GetTransform().Find("PooledItems");
        for (int i = 0; i < pooled->ChildCount(); ++i)
        {
            engine::GameObject& object = pooled->GetChild(i)->GetGameObject();
            auto* item = object.GetComponent<WorldResource>();
            auto* collider = object.GetComponent<engine::SphereCollider>();
            if (item && object.ActiveInHierarchy() && collider && collider->Enabled() &&
                item->ResourceType()->ShortNameForSaving() == shortName)
                lying.push_back(item);
        }
        return lying;
    }

    bool ZoneShown()
    {
        Quorvane::InteractionZones::InteractionZone& interaction = *Zone().InteractionZone();
        return interaction.CharacterTrigger()->GetGameObject().ActiveSelf() &&
               interaction.Visual()->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<engine::MemoryPrefsBackend> store = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> t;
};

TEST_F(EconomySandboxTest, TheStartLoadsTheInventoryLaysTheItemsAndShowsTheZone)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    ExpectQuiet("the scene's start");

    // The scene's kinds: the game catalogue's, in its order.
    std::vector<std::string> kinds;
    for (const auto& kind : Bootstrap().SceneResources())
        kinds.push_back(kind->ShortNameForSaving());
    EXPECT_EQ(kinds, (std::vector<std::string>{"wood", "stone", "gold_coin", "bread"}));

    EXPECT_EQ(Inventory().StoredResourcesCountOfType(Kind("wood")), 4);
    EXPECT_EQ(Inventory().StoredResourcesCountOfType(Kind("stone")), 5);
    EXPECT_EQ(Inventory().TotalStoredResourcesAmount(), 9);

    // 5 + 3 units asked: one payment every 1/8 s, each unit its own world item.
    EXPECT_FLOAT_EQ(Zone().TimeToThrowOneResource(), 0.125f);
    EXPECT_FALSE(Zone().HasManyItemsToSpend());
    EXPECT_EQ(Zone().ResourcesToSpend()[0].SavingKey(), "eco_sandbox_zone_spzone_wood");
    EXPECT_EQ(Zone().ResourcesToSpend()[1].SavingKey(), "eco_sandbox_zone_spzone_stone");
    EXPECT_TRUE(ZoneShown());
    EXPECT_FALSE(Zone().SpendZoneUI()->GetComponent<Quorvane::Displayer::ScaleDisplayer>()->IsHidden());
    EXPECT_EQ(Row("wood"), "0/5");
    EXPECT_EQ(Row("stone"), "0/3");
    EXPECT_EQ(Bootstrap().OpenedKey(), "eco_sandbox_zone_opened");

    // Three Stone lie beside the hero, in a row on the ground at the pile.
    const engine::Vector3 pile = (*t)->Scenes().ActiveScene()->FindRoot("StonePile")->GetTransform().Position();
    const std::vector<WorldResource*> stones = LyingItems("stone");
    ASSERT_EQ(stones.size(), 3u);
    for (WorldResource* stone : stones)
    {
        EXPECT_NEAR(stone->Position().x, pile.x, 1e-4f);
        EXPECT_NEAR(stone->Position().z, pile.z, 0.5f);
        EXPECT_GT(stone->Position().y, 0.0f);
    }

    // Nothing but the loaded counts is written: each saved back as it was.
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), SeededInventory);
    EXPECT_EQ(Entry("ECO_INT_DATA"), "<none>");
    t->Step(10);
    ExpectQuiet("the first frames");
}

// What the zone finds in the scene scope at the start decides how it starts.
TEST_F(EconomySandboxTest, TheZoneStartsFromWhatTheSceneScopeHolds)
{
    struct Case
    {
        const char* name;
        const char* ints;
        const char* bools;
        bool shown;
        const char* woodRow;
        const char* stoneRow;
    };
    const Case cases[] = {
        {"paid in part", R"({"_items":[{"Key":"eco_sandbox_zone_spzone_wood","Value":4}]})", nullptr, true, "4/5",
         "0/3"},
        {"a saved count above the target", R"({"_items":[{"Key":"eco_sandbox_zone_spzone_stone","Value":9}]})", nullptr,
         true, "0/5", "3/3"},
        {"opened", nullptr, R"({"_items":[{"Key":"eco_sandbox_zone_opened","Value":true}]})", false, "0/5", "0/3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        store = std::make_shared<engine::MemoryPrefsBackend>();
        if (c.ints)
            Seed("ECO_INT_DATA", c.ints);
        if (c.bools)
            Seed("ECO_BOOL_DATA", c.bools);
        Start();
        EXPECT_EQ(ZoneShown(), c.shown);
        EXPECT_EQ(Zone().SpendZoneUI()->GetComponent<Quorvane::Displayer::ScaleDisplayer>()->IsHidden(), !c.shown);
        EXPECT_EQ(Row("wood"), c.woodRow);
        EXPECT_EQ(Row("stone"), c.stoneRow);
        t->Step(5);
        ExpectQuiet(c.name);
        Stop();
    }
}

} // namespace
