/*
 * Builds a small world in code and hands tests raw pointers into it. TileTest starts the engine
 * and loads an empty scene, Build wraps that scene in a TileBuilder, Setup makes a group of
 * pieces, and MakeTile wires setups and custom pieces into a reveal and a WorldTile. Private
 * fields are written through SetField, and nothing here initialises the tile, so a test can still
 * change fields before it calls Initialize and then Open. CountingLogic and RecordingHighlighter
 * take the place of game objects and record what the tile asks of them.
 */
#pragma once

// Tiles made in code: pieces placed at chosen spots around a start point at the origin, setups over them, a tile
// with blocking colliders and logic targets that count their switches.

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"
#include "game/economy/Tiles/Animations/AnimationType.h"
#include "game/economy/Tiles/Animations/CustomAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimationSetup.h"
#include "game/economy/Tiles/Animations/TileRestoreAnimation.h"
#include "game/economy/Tiles/WorldTile.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Tiles::WorldTile;
using Quorvane::Tiles::Animations::AnimationType;
using Quorvane::Tiles::Animations::CustomAnimation;
using Quorvane::Tiles::Animations::IAnimation;
using Quorvane::Tiles::Animations::SimpleTransformAnimation;
using Quorvane::Tiles::Animations::SimpleTransformAnimationSetup;
using Quorvane::Tiles::Animations::TileRestoreAnimation;

// An object on a tile whose logic the tile switches; it counts the switches.
class CountingLogic final : public engine::Component, public Quorvane::Triggers::ILogicEnableableDisableable
{
public:
    // The two events are only handed out: EnableLogic and DisableLogic change the counters and
    // never raise them, so a listener hears nothing from this class.
    Quorvane::Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return enabled; }
    Quorvane::Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return disabled; }
    void Initialize() override { ++initialized; }
    void EnableLogic() override
    {
        on = true;
        ++enables;
    }
    void DisableLogic() override
    {
        on = false;
        ++disables;
    }

    Quorvane::Triggers::LogicSwitchEvent enabled;
    Quorvane::Triggers::LogicSwitchEvent disabled;
    // Starts as on, so a target found off after the tile's Initialize was really switched off by
    // the tile and did not just keep its default.
    bool on = true;
    int initialized = 0;
    int enables = 0;
    int disables = 0;
};

// Camera tours as a test sees them: the requests in order.
class RecordingHighlighter final : public engine::Component, public Quorvane::CameraStuff::ICameraTargetHighlighter
{
public:
    struct Request
    {
        engine::Vector3 position;
        float additionalShowTime;
        float speedMultiplier;
        bool hasFov;
    };

    bool IsShowingTarget() const override { return !requests.empty(); }
    Quorvane::CameraStuff::ICameraController& CameraController() const override
    {
        // There is no controller to return a reference to, so a call throws and fails the test at
        // once.
        throw std::logic_error("the tile never asks for the camera controller");
    }
    void RegisterOpener(Quorvane::WorldJobs::Openers::WorldOpener&) override {}
    void ShowTarget(const engine::Vector3& position, float additionalShowTime, float cameraSpeedMultiplier,
                    engine::Ref<Quorvane::CameraStuff::LocalFOVData> customFov) override
    {
        // The custom view data is reduced to whether it was given, so a request stays valid
        // however long the caller keeps that data.
        requests.push_back({position, additionalShowTime, cameraSpeedMultiplier, static_cast<bool>(customFov)});
    }
    void SkipCameraShowing() override { requests.clear(); }

    std::vector<Request> requests;
};

// With these defaults a piece starts 2 below its place, unrotated and at full scale, and ends
// exactly at its place. Moved in the reveal tests relies on the offset of 2.
struct SetupOptions
{
    int priority = 0;
    float animationTime = 1.0f;
    AnimationType type = AnimationType::OnlyChilds;
    engine::Vector3 addToStartPosition{0.0f, -2.0f, 0.0f};
    engine::Vector3 addToTargetPosition{0.0f};
    engine::Vector3 addToStartRotation{0.0f};
    engine::Vector3 startScaleMultiplyer{1.0f};
    bool disableOnStart = false;
};

inline int EnabledCount(const std::vector<engine::BoxCollider*>& colliders)
{
    int count = 0;
    for (auto* collider : colliders)
        count += collider->Enabled() ? 1 : 0;
    return count;
}

// Builds pieces and tiles in the scene of a given engine.
class TileBuilder
{
public:
    // Only a reference is kept, so a builder must not outlive its scene. Returning one by value
    // from Build is cheap for the same reason.
    explicit TileBuilder(engine::Scene& scene) : _scene(scene) {}

    engine::Scene& Scene() { return _scene; }

    // A setup on an object of its own with one child per position (world positions, the setup at the origin).
    SimpleTransformAnimationSetup& Setup(const std::string& name, const std::vector<engine::Vector3>& children,
                                         const SetupOptions& options = {})
    {
        engine::GameObject& root = _scene.CreateGameObject(name);
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            // Children are named after the setup and their index, so the second piece of "Row" is
            // "Row_1". The order tests compare these names.
            engine::GameObject& child = _scene.CreateGameObject(name + "_" + std::to_string(i));
            child.GetTransform().SetParent(&root.GetTransform());
            // Set after the parent, because a local position is relative to it; with the root at
            // the origin it equals the world position the caller gave.
            child.GetTransform().SetLocalPosition(children[i]);
        }
        auto& setup = root.AddComponent<SimpleTransformAnimationSetup>();
        SetField(setup, "_priority", options.priority);
        SetField(setup, "_animationTime", options.animationTime);
        SetField(setup, "_animationType", options.type);
        SetField(setup, "_addToStartPosition", options.addToStartPosition);
        SetField(setup, "_addToTargetPosition", options.addToTargetPosition);
        SetField(setup, "_addToStartRotation", options.addToStartRotation);
        SetField(setup, "_startScaleMultiplyer", options.startScaleMultiplyer);
        SetField(setup, "_disableObjectsOnStart", options.disableOnStart);
        return setup;
    }

    // The pointers lead to components that belong to the scene, so the struct can be copied freely
    // but is of use only while that scene is loaded.
    struct Tile
    {
        WorldTile* tile = nullptr;
        TileRestoreAnimation* reveal = nullptr;
        std::vector<engine::BoxCollider*> colliders;
        std::vector<CountingLogic*> targets;
    };

    // A tile with two blocking colliders and two logic targets over the given setups and custom pieces.
    Tile MakeTile(const std::vector<SimpleTransformAnimationSetup*>& setups,
                  const std::vector<CustomAnimation*>& customs = {}, float timeToDisableCollider = 1.0f)
    {
        Tile made;
        engine::GameObject& root = _scene.CreateGameObject("Tile");
        engine::GameObject& start = _scene.CreateGameObject("StartPoint");
        // The start point stays at the origin, so a piece's distance in the ordering tests can be
        // read straight from its coordinates.
        start.GetTransform().SetParent(&root.GetTransform());
        made.reveal = &root.AddComponent<TileRestoreAnimation>();
        std::vector<engine::Ref<SimpleTransformAnimationSetup>> setupRefs;
        for (auto* setup : setups)
            setupRefs.emplace_back(*setup);
        std::vector<engine::Ref<CustomAnimation>> customRefs;
        for (auto* custom : customs)
            customRefs.emplace_back(*custom);
        SetField(*made.reveal, "_animationStartPoint", engine::Ref<engine::Transform>(start.GetTransform()));
        SetField(*made.reveal, "_simpleTransformAnimations", setupRefs);
        SetField(*made.reveal, "_customAnimation", customRefs);
        SetField(*made.reveal, "_timeToDisableCollider", timeToDisableCollider);

        made.tile = &root.AddComponent<WorldTile>();
        std::vector<engine::Ref<engine::Collider>> colliders;
        std::vector<engine::Ref<Quorvane::Triggers::ILogicEnableableDisableable>> targets;
        // Two of each, so that a test can tell switching all of them from switching only the
        // first.
        for (int i = 0; i < 2; ++i)
        {
            auto& blocker = _scene.CreateGameObject("Blocker" + std::to_string(i)).AddComponent<engine::BoxCollider>();
            made.colliders.push_back(&blocker);
            colliders.emplace_back(blocker);
            auto& target = _scene.CreateGameObject("Target" + std::to_string(i)).AddComponent<CountingLogic>();
            made.targets.push_back(&target);
            // CountingLogic derives from both Component and the interface; the cast picks the
            // interface part that the reference is declared for.
            targets.emplace_back(static_cast<Quorvane::Triggers::ILogicEnableableDisableable*>(&target));
        }
        SetField(*made.tile, "_openAnimation",
                 engine::Ref<Quorvane::Tiles::Animations::TileOpenAnimation>(*made.reveal));
        SetField(*made.tile, "_blockColliders", colliders);
        SetField(*made.tile, "_enableDisableTargets", targets);
        // Returned uninitialised on purpose of the call order: the sound and particle tests still
        // set fields on the tile or its reveal before Initialize reads them.
        return made;
    }

private:
    engine::Scene& _scene;
};

// A fresh engine with physics and one empty scene, stepping 0.05 s frames.
class TileTest : public ::testing::Test
{
protected:
    // Twenty frames make one second, which is how the tests turn times into frame numbers: 0.35 s
    // is frame 7.
    static constexpr float Frame = 0.05f;

    TileTest()
    {
        // Component types and modules are in place before the scene is loaded, so objects made in
        // it find physics and audio ready. The null audio backend lets sources play without a
        // sound device.
        engine::RegisterEngineTypes(engine->Components());
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->AddModule<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
    }

    // Dereferences the active scene, so it is valid only once the constructor has loaded "Test".
    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }
    TileBuilder Build() { return TileBuilder(Scene()); }

    // The member shares its name with the namespace. Inside the tests engine:: still finds the
    // namespace, since lookup before :: ignores variables; the dot reaches the test harness and
    // the arrow the engine it runs.
    engine::testing::TestEngine engine;
};

} // namespace QuorvaneTests
