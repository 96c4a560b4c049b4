// The economy sandbox as the game loads it from content, over a store that outlives the engine so that the game
// can be closed and started again: the start loads the inventory from the store, lays Wood under the hero and
// Stone beside him and shows the zone asking 5 Wood and 3 Stone; the hero takes the Wood (a full hand leaves the
// Stone lying), pays it one unit per interval, then Wood and Stone from the inventory until the zone opens; a
// restart mid-payment finds the paid counts saved at the last applied unit.
//
// Sections: the fixture (the game over its store, the hero walked by the keys); the start; the zone's start from
// the scene scope; the payment to the opening; a restart mid-payment; the frames of a payment.

#include "ContentFixture.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/GameTypes.h"
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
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
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"

#include <cstddef>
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

class EconomySandboxTest : public QuorvaneTests::StoredGameFixture
{
protected:
    EconomySandboxTest() : StoredGameFixture("EconomySandbox") {}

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

    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    Quorvane::WorldResources::WorldResourcesHolder& Hands() { return *Hero().FindResourcesHolder(); }

    int Carried(const char* shortName)
    {
        int count = 0;
        for (const auto& item : Hands().StoredResources())
            if (item && item->ResourceType()->ShortNameForSaving() == shortName)
                ++count;
        return count;
    }

    int Stored(const char* shortName) { return Inventory().StoredResourcesCountOfType(Kind(shortName)); }

    engine::InputDriver& Keys() { return *(*t)->FindModule<engine::InputSystem>()->Driver(); }

    // The player holds the key that walks the hero to the right (the camera looks along the depth) until `until`
    // holds, then lets go and the hero comes to a stop; false when it never held.
    template <class F> bool WalkRightUntil(F until, float maxSeconds = 6.0f)
    {
        Keys().KeyDown(engine::KeyCode::D);
        bool reached = false;
        for (int frame = 0; frame < static_cast<int>(maxSeconds / t->FrameTime()) && !reached; ++frame)
        {
            t->Step();
            reached = until();
        }
        Keys().KeyUp(engine::KeyCode::D);
        return reached;
    }

    bool HeroIsPaying() { return Zone().InteractionZone()->DesiredCharacter() == &Hero(); }

    // The hero walks up to the zone and comes to rest before it, then steps onto its working point at once, so
    // that the payment runs from one start. (Coming to rest, his movement puts him back by a teleport, which a
    // zone he stands in reads as leaving and coming back.)
    bool WalkUpToTheZone()
    {
        const float edge = Zone().InteractionZone()->CharacterTrigger()->GetTransform().Position().x - 3.5f;
        if (!WalkRightUntil([&] { return Hero().Position().x > edge; }))
            return false;
        t->StepSeconds(0.5);
        return !HeroIsPaying();
    }

    void StepOntoTheZone()
    {
        Hero().Movement()->TeleportTo(Zone().InteractionZonePosition(), engine::Vector3{1.0f, 0.0f, 0.0f});
    }

    engine::Vector3 PointOf(const char* root)
    {
        return (*t)->Scenes().ActiveScene()->FindRoot(root)->GetTransform().Position();
    }

    bool ZoneShown()
    {
        Quorvane::InteractionZones::InteractionZone& interaction = *Zone().InteractionZone();
        return interaction.CharacterTrigger()->GetGameObject().ActiveSelf() &&
               interaction.Visual()->GetGameObject().ActiveSelf();
    }
};

TEST_F(EconomySandboxTest, TheStartLoadsTheInventoryLaysTheItemsAndShowsTheZone)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    ExpectQuiet("the scene's start");

    // The scene's kinds: the game catalogue's, in its order.
    std::vector<std::string> kinds;
    for (const auto& kind : On<Quorvane::Boot::DefaultSceneBootstrap>("Level").SceneResources())
        kinds.push_back(kind->ShortNameForSaving());
    EXPECT_EQ(kinds, (std::vector<std::string>{"wood", "stone", "gold_coin", "bread", "egg_potion", "log"}));

    EXPECT_EQ(Inventory().StoredResourcesCountOfType(Kind("wood")), 4);
    EXPECT_EQ(Inventory().StoredResourcesCountOfType(Kind("stone")), 5);
    EXPECT_EQ(Inventory().TotalStoredResourcesAmount(), 9);

    // His hand of three, the spend point the scene gave him riding on him, and three Wood within his reach.
    EXPECT_EQ(Hands().MaxResourcesCount(), 3);
    ASSERT_NE(Hero().MetaResourcesSpendPoint(), nullptr);
    EXPECT_EQ(Hero().MetaResourcesSpendPoint()->GetTransform().Parent(), &Hero().GetTransform());
    EXPECT_TRUE(Hero().MetaResourcesSpendPoint()->IsInitialized());
    const std::vector<WorldResource*> wood = LyingItems("wood");
    ASSERT_EQ(wood.size(), 3u);
    for (WorldResource* item : wood)
        EXPECT_LT(engine::Vec::Distance(item->Position(), Hero().Position()), 0.8f);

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
    const engine::Vector3 pile = PointOf("StonePile");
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
        const char* warning = nullptr;
    };
    const Case cases[] = {
        {"paid in part", R"({"_items":[{"Key":"eco_sandbox_zone_spzone_wood","Value":4}]})", nullptr, true, "4/5",
         "0/3"},
        {"a saved count above the target", R"({"_items":[{"Key":"eco_sandbox_zone_spzone_stone","Value":9}]})", nullptr,
         true, "0/5", "3/3",
         "ResourceSpendZone 'SpendZone' read 9 paid under 'eco_sandbox_zone_spzone_stone', which asks 3; it keeps 3"},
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
        if (c.warning)
        {
            EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 1) << t->DumpLogs();
            EXPECT_TRUE(t->HasLog(engine::LogLevel::Warning, c.warning)) << t->DumpLogs();
            t->Logs().Clear();
        }
        ExpectQuiet(c.name);
        Stop();
    }
}

// Frames of 1/64 s, so that the zone's interval of 1/8 s is exactly 8 frames.
constexpr float PayFrame = 1.0f / 64.0f;

TEST_F(EconomySandboxTest, TheHeroPaysHisWoodThenTheInventoryUntilTheZoneOpens)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    t->SetFrameTime(PayFrame);
    ExpectQuiet("the scene's start");

    // He stands on the Wood: his hand of three takes all of it.
    t->StepSeconds(1.0);
    EXPECT_EQ(Carried("wood"), 3);
    EXPECT_FALSE(Hands().HasMovingItems());
    EXPECT_EQ(LyingItems("wood").size(), 0u);

    // Over the Stone with a full hand: it stays where it lies.
    const float pile = PointOf("StonePile").x;
    ASSERT_TRUE(WalkRightUntil([&] { return Hero().Position().x > pile + 0.3f; }));
    t->StepSeconds(0.5);
    EXPECT_EQ(Hands().StoredResourcesCount(), 3);
    EXPECT_EQ(Carried("stone"), 0);
    EXPECT_EQ(LyingItems("stone").size(), 3u);

    // Into the zone, where he stops: a journal of what leaves his hands and the inventory and of what the zone
    // applies, by the frame of work counted from the one he started paying in (that frame is the first).
    std::vector<std::string> journal;
    int frame = 0;
    int started = -1;
    int lastCarried = Hands().StoredResourcesCount();
    int lastWood = Stored("wood");
    int lastStone = Stored("stone");
    ResourceSpendZone& zone = Zone();
    zone.InteractionZone()->CharacterStartedJob.Subscribe(
        [&](Quorvane::Characters::Character&)
        {
            if (started < 0)
                started = frame - 1;
        });
    // The paid counts as they stood at the first landing, which the scene scope then holds.
    int applied = 0;
    std::string paidAtFirstLanding;
    std::string savedAtFirstLanding;
    zone.ResourceSpent.Subscribe(
        [&](ResourceSpendZone&, WorldResourceType& kind)
        {
            journal.push_back(std::to_string(frame - started) + " applied " + kind.ShortNameForSaving());
            if (++applied == 1)
                paidAtFirstLanding = std::to_string(Paid("wood")) + " wood " + std::to_string(Paid("stone")) + " stone";
        });
    bool opened = false;
    zone.AllResourcesSpent.Subscribe([&](ResourceSpendZone&)
                                     { journal.push_back(std::to_string(frame - started) + " complete"); });
    ASSERT_TRUE(WalkUpToTheZone());
    StepOntoTheZone();
    for (; frame < 10 * 64 && !opened; ++frame)
    {
        t->Step();
        if (applied == 1 && savedAtFirstLanding.empty())
            savedAtFirstLanding = Entry("ECO_INT_DATA");
        const int carried = Hands().StoredResourcesCount();
        const int wood = Stored("wood");
        const int stone = Stored("stone");
        if (carried != lastCarried)
            journal.push_back(std::to_string(frame - started) + " hand " + std::to_string(carried));
        if (wood != lastWood || stone != lastStone)
            journal.push_back(std::to_string(frame - started) + " inventory " + std::to_string(wood) + " wood " +
                              std::to_string(stone) + " stone");
        lastCarried = carried;
        lastWood = wood;
        lastStone = stone;
        opened = !journal.empty() && journal.back().ends_with("complete");
    }
    ASSERT_TRUE(opened) << ::testing::PrintToString(journal);
    // The first landing comes in the frame of the second payment from the inventory, which runs before it: the
    // counts saved then include the units still flying.
    EXPECT_EQ(paidAtFirstLanding, "5 wood 2 stone");
    EXPECT_EQ(savedAtFirstLanding, R"({"_items":[{"Key":"eco_sandbox_zone_spzone_wood","Value":5},)"
                                   R"({"Key":"eco_sandbox_zone_spzone_stone","Value":2}]})");

    // One payment each 8 frames: his three Wood, then a unit of each unfilled kind from the inventory per payment.
    // Each unit is applied when it lands, half a second after it was taken (a frame sooner once the zone's flights
    // are already under way in the frame it is thrown); the zone completes with the last landing.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "8 hand 2",
                           "16 hand 1",
                           "24 hand 0",
                           "32 inventory 3 wood 4 stone",
                           "40 applied wood",
                           "40 inventory 2 wood 3 stone",
                           "47 applied wood",
                           "48 inventory 2 wood 2 stone",
                           "55 applied wood",
                           "63 applied stone",
                           "63 applied wood",
                           "71 applied stone",
                           "71 applied wood",
                           "79 applied stone",
                           "79 complete",
                       }));

    // The zone hides as its opener's; its paid counts are gone from the scene scope, the opener is marked opened
    // with the first variant, the only one the sandbox offers.
    t->StepSeconds(1.0);
    EXPECT_FALSE(ZoneShown());
    EXPECT_TRUE(Zone().SpendZoneUI()->GetComponent<Quorvane::Displayer::ScaleDisplayer>()->IsHidden());
    EXPECT_EQ(Row("wood"), "5/5");
    EXPECT_EQ(Row("stone"), "3/3");
    EXPECT_EQ(Stored("wood"), 2);
    EXPECT_EQ(Stored("stone"), 2);
    EXPECT_EQ(LyingItems("stone").size(), 3u);
    // The opened zone was the analytics' level 1: the next level's number is saved with the counts.
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"main_storage_wood","Value":2},)"
                                        R"({"Key":"main_storage_stone","Value":2},)"
                                        R"({"Key":"analytics_current_level","Value":2}]})");
    EXPECT_EQ(Entry("ECO_INT_DATA"), R"({"_items":[{"Key":"eco_sandbox_zone_variant","Value":0}]})");
    EXPECT_EQ(Entry("ECO_BOOL_DATA"), R"({"_items":[{"Key":"eco_sandbox_zone_opened","Value":true}]})");
    ExpectQuiet("the payment");

    // The next start finds it opened and keeps it hidden.
    Restart();
    EXPECT_FALSE(ZoneShown());
    EXPECT_EQ(Stored("wood"), 2);
    EXPECT_EQ(Stored("stone"), 2);
    ExpectQuiet("the start after the opening");
}

// A quit while units fly: they were saved as paid when they left the inventory, so the next start asks only
// for the rest and nothing is lost.
TEST_F(EconomySandboxTest, ARestartMidPaymentFindsEveryUnitTakenPaid)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    t->SetFrameTime(PayFrame);
    t->StepSeconds(1.0);
    ASSERT_EQ(Carried("wood"), 3);

    // The paid counts as the zone stood at each applied unit.
    int woodAtApply = -1;
    int stoneAtApply = -1;
    int applied = 0;
    Zone().ResourceSpent.Subscribe(
        [&](ResourceSpendZone&, WorldResourceType&)
        {
            ++applied;
            woodAtApply = Paid("wood");
            stoneAtApply = Paid("stone");
        });
    ASSERT_TRUE(WalkUpToTheZone());
    StepOntoTheZone();
    // Past the first landing, to a frame where more has been taken than the zone had when it last applied a unit.
    bool ahead = false;
    for (int frame = 0; frame < 10 * 64 && !ahead; ++frame)
    {
        t->Step();
        ahead = applied > 0 && Paid("wood") + Paid("stone") > woodAtApply + stoneAtApply;
    }
    ASSERT_TRUE(ahead);
    ASSERT_TRUE(ZoneShown());
    ASSERT_TRUE(Zone().IsMovingItems());
    const int woodLeft = Stored("wood");
    const int stoneLeft = Stored("stone");
    const int woodTaken = Paid("wood");
    const int stoneTaken = Paid("stone");

    Restart();
    // The zone shows and asks from every unit taken, the flying ones included; the inventory is as it was left.
    EXPECT_EQ(Paid("wood"), woodTaken);
    EXPECT_EQ(Paid("stone"), stoneTaken);
    EXPECT_EQ(Row("wood"), std::to_string(woodTaken) + "/5");
    EXPECT_EQ(Row("stone"), std::to_string(stoneTaken) + "/3");
    EXPECT_TRUE(ZoneShown());
    EXPECT_EQ(Stored("wood"), woodLeft);
    EXPECT_EQ(Stored("stone"), stoneLeft);
    std::string saved =
        R"({"_items":[{"Key":"eco_sandbox_zone_spzone_wood","Value":)" + std::to_string(woodTaken) + "}";
    if (stoneTaken > 0)
        saved += R"(,{"Key":"eco_sandbox_zone_spzone_stone","Value":)" + std::to_string(stoneTaken) + "}";
    EXPECT_EQ(Entry("ECO_INT_DATA"), saved + "]}");
    ExpectQuiet("the restart");
}

// While the hero pays, the frames in which nothing is taken, lands or starts (the flights in between) allocate
// nothing. Frames in which the store is written are left out: a save builds its texts.
TEST_F(EconomySandboxTest, FramesBetweenPaymentsAllocateNothing)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    t->SetFrameTime(PayFrame);
    t->StepSeconds(1.0);
    ASSERT_EQ(Carried("wood"), 3);
    bool eventful = false;
    bool opened = false;
    ResourceSpendZone& zone = Zone();
    zone.InteractionZone()->CharacterStartedJob.Subscribe([&](Quorvane::Characters::Character&) { eventful = true; });
    zone.ResourceSpent.Subscribe([&](ResourceSpendZone&, WorldResourceType&) { eventful = true; });
    zone.AllResourcesSpent.Subscribe([&](ResourceSpendZone&) { opened = true; });
    ASSERT_TRUE(WalkUpToTheZone());
    StepOntoTheZone();

    std::string allocating;
    std::string atEvents;
    int measured = 0;
    int taken = Hands().StoredResourcesCount() + Inventory().TotalStoredResourcesAmount();
    for (int frame = 0; frame < 10 * 64 && !opened; ++frame)
    {
        const int commits = store->CommitCount();
        eventful = false;
        engine::testing::AllocationCounter counter;
        t->Step();
        const std::size_t allocations = counter.Count();
        const int left = Hands().StoredResourcesCount() + Inventory().TotalStoredResourcesAmount();
        eventful = eventful || left != taken || opened;
        taken = left;
        if (store->CommitCount() != commits)
            continue;
        const std::string entry = " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
        if (eventful)
        {
            if (allocations != 0)
                atEvents += entry;
            continue;
        }
        ++measured;
        if (allocations != 0)
            allocating += entry;
    }
    ASSERT_TRUE(opened);
    EXPECT_GT(measured, 48);
    EXPECT_EQ(allocating, "");
    // What the eventful frames allocated, for the record: first uses (a trigger's first guest, a sound's first
    // play, a mover's new flight slots, an item's first turn in the physics world, a scope's new keys).
    RecordProperty("eventful_frames_allocating", atEvents);
}

} // namespace
