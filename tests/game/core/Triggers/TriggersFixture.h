#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/StoredTriggerT.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// Binds whatever its callback binds; lets a test register a stand-in service in ProjectServices.
class CallbackProjectBinder final : public Quorvane::Core::Binders::ServiceBinder<Quorvane::IProjectService>
{
public:
    template <class T, class I> void Bind(T& service) { BindAs<T, I>(service); }
    std::function<void(CallbackProjectBinder&)> bind;

protected:
    void BindServices() override { bind(*this); }
};

// Writes every event of one trigger as "Event:Object", in the order they are raised.
template <class TTrigger> class TriggerJournal
{
public:
    explicit TriggerJournal(TTrigger& trigger)
    {
        using Quorvane::Triggers::LogicSwitchEvent;
        auto typed = [this](const char* name) { return [this, name](auto& item) { Write(name, item); }; };
        trigger.ItemEntered().Subscribe(typed("ItemEntered"));
        trigger.ItemEnteredBase().Subscribe(typed("ItemEnteredBase"));
        trigger.FirstItemEntered().Subscribe(typed("FirstItemEntered"));
        trigger.FirstItemEnteredBase().Subscribe(typed("FirstItemEnteredBase"));
        trigger.ItemExited().Subscribe(typed("ItemExited"));
        trigger.ItemExitedBase().Subscribe(typed("ItemExitedBase"));
        trigger.LastItemExited().Subscribe(typed("LastItemExited"));
        trigger.LastItemExitedBase().Subscribe(typed("LastItemExitedBase"));
        trigger.LogicBecameEnabled().Add(LogicSwitchEvent::ActionType::Of(_onEnabled));
        trigger.LogicBecameDisabled().Add(LogicSwitchEvent::ActionType::Of(_onDisabled));
    }
    TriggerJournal(const TriggerJournal&) = delete;
    TriggerJournal& operator=(const TriggerJournal&) = delete;

    std::vector<std::string> entries;

private:
    void Write(const char* event, const engine::Object& object)
    {
        entries.push_back(std::string(event) + ":" + object.Name());
    }

    std::function<void(engine::Object&)> _onEnabled = [this](engine::Object& o) { Write("LogicBecameEnabled", o); };
    std::function<void(engine::Object&)> _onDisabled = [this](engine::Object& o) { Write("LogicBecameDisabled", o); };
};

using Journal = std::vector<std::string>;

// A test engine with a physics world and an empty active scene. Items are placed far apart and away from the zones,
// so that a test decides by hand what enters (Enter/Exit), unless it moves them through a zone itself.
class TriggersTest : public ::testing::Test
{
protected:
    TriggersTest()
    {
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine->Scenes().RegisterScene("Other", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }

    // The run ends as the application quits: teardown raises nothing into the test's own objects.
    ~TriggersTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    // A box trigger of the given size with a trigger component of kind TTrigger.
    template <class TTrigger>
    TTrigger& MakeZone(const std::string& name, float size = 2.0f, engine::Transform* parent = nullptr)
    {
        engine::GameObject& zone = ActiveScene().CreateGameObject(name, parent);
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3{size});
        box.SetIsTrigger(true);
        return zone.AddComponent<TTrigger>();
    }

    // An item of kind TItem with a small sphere collider, far from the zones and from the other items.
    template <class TItem> TItem& MakeItem(const std::string& name, engine::Scene* scene = nullptr)
    {
        engine::GameObject& item = (scene ? *scene : ActiveScene()).CreateGameObject(name);
        item.GetTransform().SetPosition(engine::Vector3{50.0f * static_cast<float>(++_items), 0.0f, 50.0f});
        item.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        return item.AddComponent<TItem>();
    }

    // What the physics reports when the item's collider starts or stops touching the zone.
    static void Enter(engine::Component& trigger, engine::Component& item)
    {
        trigger.OnTriggerEnter(*item.GetGameObject().GetComponent<engine::Collider>());
    }
    static void Exit(engine::Component& trigger, engine::Component& item)
    {
        trigger.OnTriggerExit(*item.GetGameObject().GetComponent<engine::Collider>());
    }

    static void MoveTo(engine::Component& item, float x)
    {
        item.GetTransform().SetPosition(engine::Vector3{x, 0.0f, 0.0f});
    }

    // Registers `service` under I in a new first ProjectServices.
    template <class I, class T> void BindProjectService(T& service)
    {
        engine::GameObject& project = engine->Scenes().PersistentScene().CreateGameObject("Project");
        auto& locator = project.AddComponent<Quorvane::Core::ProjectServices>();
        auto& binder = project.AddComponent<CallbackProjectBinder>();
        binder.bind = [&service](CallbackProjectBinder& b) { b.Bind<T, I>(service); };
        SetField(locator, "_serviceBinders",
                 std::vector<engine::Ref<Quorvane::Core::Binders::ServiceBinder<Quorvane::IProjectService>>>{
                     engine::Ref<Quorvane::Core::Binders::ServiceBinder<Quorvane::IProjectService>>(binder)});
        locator.Initialize();
    }

    engine::testing::TestEngine engine;

private:
    int _items = 0;
};

} // namespace QuorvaneTests
