/*
 * Shared ground for the pool tests: a component that records what a pool does to it, and a fixture
 * that starts an engine, loads an empty scene and places a template and a parent in it. The item
 * reaches its pool through its release event alone, so the same type serves pools that listen and
 * pools that don't.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Quorvane::Pool
{

// A pooled item that counts what the pool does to it.
class TestPooledItem final : public engine::Component,
                             public IInitializable,
                             public IResetable,
                             public IReleaseable<TestPooledItem>
{
public:
    // The count goes up before the hook runs, so a hook sees its own call already included.
    void Initialize() override
    {
        ++initializeCalls;
        if (onInitialize)
            onInitialize(*this);
    }
    void ResetData() override
    {
        ++resetCalls;
        // Taken at the moment of the reset, which shows whether the pool resets an item before or
        // after switching it on.
        activeWhenReset = GetGameObject().ActiveSelf();
    }
    ReleasedEvent<TestPooledItem>& Released() override { return _released; }
    // Changes nothing on the item itself; without a listener the call has no effect.
    void Release() override { _released.Raise(*this); }

    int initializeCalls = 0;
    int resetCalls = 0;
    bool activeWhenReset = false;
    std::function<void(TestPooledItem&)> onInitialize;

private:
    ReleasedEvent<TestPooledItem> _released;
};

// A headless engine with the test item registered, a scene, a template item and a parent for pooled items.
class PoolsFixture : public ::testing::Test
{
protected:
    // The scene must be active before Create is called. Template and parent get different
    // positions so that tests can tell a kept world pose from a kept local one.
    PoolsFixture()
    {
        _engine->Components().Register<TestPooledItem>("TestPooledItem");
        _engine->Scenes().RegisterScene("Pools", [](engine::Scene&) {});
        _engine.LoadScene("Pools");
        _template = &Create("Item").AddComponent<TestPooledItem>();
        _template->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        _parent = &Create("PoolParent").GetTransform();
        _parent->SetPosition({10.0f, 0.0f, 0.0f});
    }

    engine::GameObject& Create(const std::string& name, engine::Transform* parent = nullptr)
    {
        return _engine->Scenes().ActiveScene()->CreateGameObject(name, parent);
    }

    engine::testing::TestEngine _engine;
    // Points into the scene, which owns the object; the engine keeps it alive for the length of a
    // test.
    TestPooledItem* _template = nullptr;
    engine::Transform* _parent = nullptr;
};

} // namespace Quorvane::Pool
