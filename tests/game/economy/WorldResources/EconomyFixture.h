#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/VerticalItemStacker.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::WorldResources::ItemsMoverCurved;
using Quorvane::WorldResources::ItemStacker;
using Quorvane::WorldResources::WorldResource;
using Quorvane::WorldResources::WorldResourcesHolder;
using Quorvane::WorldResources::WorldResourceType;

// A holder with a curved mover and the stacker the test gives it (a vertical one by default).
class TestHolder final : public WorldResourcesHolder
{
public:
    ItemsMoverCurved<WorldResource> mover;
    std::unique_ptr<ItemStacker> stacker = std::make_unique<Quorvane::WorldResources::VerticalItemStacker>();

protected:
    Quorvane::WorldResources::ItemsMover<WorldResource>& GetItemMover() override { return mover; }
    ItemStacker& GetItemStacker() override { return *stacker; }
    void OnInitialized() override {}
};

// Writes the holder's events as "Added:Item" and "Removed:Item".
struct HolderJournal
{
    explicit HolderJournal(WorldResourcesHolder& holder)
    {
        holder.WorldResourceAdded().Subscribe([this](WorldResourcesHolder&, WorldResource& item)
                                              { entries.push_back("Added:" + item.GetGameObject().Name()); });
        holder.WorldResourceRemoved().Subscribe([this](WorldResourcesHolder&, WorldResource& item)
                                                { entries.push_back("Removed:" + item.GetGameObject().Name()); });
    }
    std::vector<std::string> entries;
};

// A test engine with a physics world and an empty active scene, and kinds made in code. A frame is 1/8 s, so that
// flight progress adds up exactly: a 0.5 s flight lands on its 4th frame.
class EconomyTest : public ::testing::Test
{
protected:
    static constexpr float Frame = 0.125f;

    EconomyTest()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
    }
    ~EconomyTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    // A kind whose items are `extentsY` half high, centred at `centerY`.
    WorldResourceType& MakeKind(const std::string& name, float extentsY = 0.5f, float centerY = 0.0f)
    {
        auto& kind = *_kinds.emplace_back(std::make_unique<WorldResourceType>());
        kind.SetName(name);
        WorldResourceType::BoundsData bounds;
        bounds.center = engine::Vector3{0.0f, centerY, 0.0f};
        bounds.extents = engine::Vector3{0.5f, extentsY, 0.5f};
        SetField(kind, "_meshBounds", bounds);
        SetField(kind, "_shortNameForSaving", name);
        return kind;
    }

    // An item lying in the world with its collider, of `kind` (none: a bare item).
    WorldResource& MakeItem(const std::string& name, WorldResourceType* kind = nullptr,
                            engine::Vector3 position = engine::Vector3{0.0f, 0.0f, 10.0f})
    {
        engine::GameObject& go = ActiveScene().CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        auto& item = go.AddComponent<WorldResource>();
        SetField(item, "_collider", engine::Ref<engine::SphereCollider>(collider));
        SetField(item, "_resourceType", engine::Ref<WorldResourceType>(kind));
        return item;
    }

    // A holder at the origin whose items pile under a child node "Pile"; `configure` runs before it initialises.
    template <class F> TestHolder& MakeHolder(int capacity, F configure)
    {
        engine::GameObject& go = ActiveScene().CreateGameObject("Holder");
        go.SetActive(false);
        engine::GameObject& pile = ActiveScene().CreateGameObject("Pile", &go.GetTransform());
        auto& holder = go.AddComponent<TestHolder>();
        SetField(holder, "_resourcesParent", engine::Ref<engine::Transform>(pile.GetTransform()));
        SetField(holder, "_maxResourcesCount", capacity);
        holder.stacker->SetOrigin(&pile.GetTransform());
        configure(holder, pile.GetTransform());
        go.SetActive(true);
        return holder;
    }
    TestHolder& MakeHolder(int capacity = 3)
    {
        return MakeHolder(capacity, [](TestHolder&, engine::Transform&) {});
    }

    static engine::Vector3 Local(const WorldResource& item) { return item.GetTransform().LocalPosition(); }

    engine::testing::TestEngine engine;

private:
    std::vector<std::unique_ptr<WorldResourceType>> _kinds;
};

} // namespace QuorvaneTests
