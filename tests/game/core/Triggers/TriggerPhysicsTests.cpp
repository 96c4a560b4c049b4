// Real colliders moving through a real trigger collider: what the physics world reports reaches the trigger's
// events in order, for a scene written as content.

#include "TriggersFixture.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <gtest/gtest.h>
#include <memory>

using namespace QuorvaneTests;
using Quorvane::Characters::Player;
using Quorvane::Triggers::PlayerTrigger;

namespace
{

// Rides on the hero and writes down what the zone it is given tells.
class ZoneWatcher final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Component::Reflect(visitor);
        visitor("_zone", _zone);
    }

    // Hands over the entries and leaves the journal empty, so each expectation covers just the
    // events since the previous call.
    Journal Take() { return std::exchange(_journal->entries, {}); }

protected:
    // The journal subscribes to the zone in its constructor, so it can be built only once _zone
    // has been filled from the scene's fields. It is held by pointer because there is no zone to
    // give it when the component itself is constructed.
    void Awake() override { _journal = std::make_unique<TriggerJournal<PlayerTrigger>>(*_zone); }

private:
    engine::Ref<PlayerTrigger> _zone;
    std::unique_ptr<TriggerJournal<PlayerTrigger>> _journal;
};

// The hero starts outside at x = -5, while the resource item lies at the zone's centre from the
// start. The "zone" id is what lets the watcher on the hero refer to the trigger.
constexpr const char* SandboxScene = R"({"objects": [
    {"name": "Zone", "id": "zone", "components": [
        {"type": "BoxCollider", "fields": {"_isTrigger": true, "_size": [2, 2, 2]}},
        {"type": "PlayerTrigger"},
        {"type": "ColliderVisualization"}]},
    {"name": "Hero", "transform": {"position": [-5, 0, 0]}, "components": [
        {"type": "SphereCollider", "fields": {"_radius": 0.25}},
        {"type": "Player"},
        {"type": "ZoneWatcher", "fields": {"_zone": {"ref": "zone"}}}]},
    {"name": "Log", "transform": {"position": [0, 0, 0]}, "components": [
        {"type": "SphereCollider", "fields": {"_radius": 0.25}},
        {"type": "WorldResource"}]}]})";

class TriggerPhysicsTest : public TriggersTest
{
protected:
    // Component types must be registered before the scene is loaded, since the JSON names them by
    // type. The closing steps let the physics report what overlaps at the start, so a test begins
    // with that already handled.
    TriggerPhysicsTest()
    {
        auto& registry = engine->Components();
        engine::RegisterEngineTypes(registry);
        Quorvane::Core::CoreRegistration::RegisterComponents(registry);
        registry.Register<Player>("Player");
        registry.Register<Quorvane::WorldResources::WorldResource>("WorldResource");
        registry.Register<ZoneWatcher>("ZoneWatcher");
        engine::Scene& scene = engine.LoadSceneFromJson(SandboxScene, "Sandbox", "Sandbox.json");
        zone = scene.FindRoot("Zone")->GetComponent<PlayerTrigger>();
        hero = scene.FindRoot("Hero")->GetComponent<Player>();
        watcher = scene.FindRoot("Hero")->GetComponent<ZoneWatcher>();
        engine.Step(2);
    }

    // Sets the position at once instead of sweeping the hero along the path, then steps so that
    // the physics can notice the change and report it.
    void HeroTo(float x)
    {
        MoveTo(*hero, x);
        engine.Step(2);
    }

    PlayerTrigger* zone = nullptr;
    Player* hero = nullptr;
    ZoneWatcher* watcher = nullptr;
};

TEST_F(TriggerPhysicsTest, TheHeroWalkingThroughTheZoneEntersOnceAndLeavesOnce)
{
    EXPECT_EQ(zone->EnteredItemsCount(), 0) << "the resource item lying inside is not a hero";
    HeroTo(-0.8f);
    EXPECT_EQ(watcher->Take(), (Journal{"ItemEntered:Hero", "ItemEnteredBase:Hero", "FirstItemEntered:Hero",
                                        "FirstItemEnteredBase:Hero"}));
    // Moves within the zone must stay silent: the collider keeps touching it at -0.8, 0 and 0.8.
    HeroTo(0.0f);
    HeroTo(0.8f);
    EXPECT_TRUE(watcher->Take().empty());
    EXPECT_EQ(&zone->FirstEnteredItem(), hero);
    HeroTo(5.0f);
    EXPECT_EQ(watcher->Take(),
              (Journal{"ItemExited:Hero", "ItemExitedBase:Hero", "LastItemExited:Hero", "LastItemExitedBase:Hero"}));
    EXPECT_EQ(zone->EnteredItemsCount(), 0);
}

TEST_F(TriggerPhysicsTest, AZoneSwitchedBackOnStartsEmptyAndFillsFromThePhysics)
{
    HeroTo(0.0f);
    watcher->Take();
    // No engine step follows before the check, so the exits are raised by DisableLogic itself,
    // ahead of the event that says the logic is off.
    zone->DisableLogic();
    EXPECT_EQ(watcher->Take(), (Journal{"ItemExited:Hero", "ItemExitedBase:Hero", "LastItemExited:Hero",
                                        "LastItemExitedBase:Hero", "LogicBecameDisabled:Zone"}));
    engine.Step(2);
    zone->EnableLogic();
    // Switching on does not look up who is inside; the hero, who never moved, is counted again
    // only after the physics steps below.
    EXPECT_EQ(watcher->Take(), (Journal{"LogicBecameEnabled:Zone"}));
    EXPECT_EQ(zone->EnteredItemsCount(), 0);
    engine.Step(2);
    EXPECT_EQ(watcher->Take(), (Journal{"ItemEntered:Hero", "ItemEnteredBase:Hero", "FirstItemEntered:Hero",
                                        "FirstItemEnteredBase:Hero"}));
}

TEST_F(TriggerPhysicsTest, AHeroSwitchedOffInsideLeavesOnceThoughBothHisLogicAndHisColliderGo)
{
    HeroTo(0.0f);
    watcher->Take();
    // The exit is expected at once, before any step. The steps after it give the physics the
    // chance to report the lost collider too, and that must not raise a second exit.
    hero->GetGameObject().SetActive(false);
    EXPECT_EQ(watcher->Take(),
              (Journal{"ItemExited:Hero", "ItemExitedBase:Hero", "LastItemExited:Hero", "LastItemExitedBase:Hero"}));
    engine.Step(2);
    EXPECT_TRUE(watcher->Take().empty());
    EXPECT_EQ(zone->EnteredItemsCount(), 0);
}

} // namespace
