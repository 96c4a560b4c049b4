#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing
{

// Records the animation events that reach its object, with the scaled time they arrived at.
class EventRecorder final : public Component
{
public:
    struct Entry
    {
        std::string name;
        float time;
        float floatParameter;
        int intParameter;
        std::string stringParameter;
    };
    std::vector<Entry> entries;
    std::vector<std::string> accepted; // empty: every name

    bool OnMessage(std::string_view name, const MessageArgs& args) override
    {
        if (!accepted.empty() && std::find(accepted.begin(), accepted.end(), name) == accepted.end())
            return false;
        entries.push_back({std::string(name), Time::TimeSinceStart(), args.floatParameter, args.intParameter,
                           std::string(args.stringParameter)});
        return true;
    }
    int Count(std::string_view name) const
    {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }));
    }
};

// A test engine with the animation module and an empty scene, and a small rig: Root / Hips / (LegL, LegR,
// Spine / Arm).
class AnimationFixture : public ::testing::Test
{
protected:
    AnimationFixture()
    {
        engine->AddModule<AnimationSystem>();
        engine->Scenes().RegisterScene("Test", [](Scene&) {});
        engine.LoadScene("Test");
    }

    Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    GameObject& MakeRig(const std::string& name = "Rig")
    {
        GameObject& root = ActiveScene().CreateGameObject(name);
        GameObject& hips = ActiveScene().CreateGameObject("Hips", &root.GetTransform());
        ActiveScene().CreateGameObject("LegL", &hips.GetTransform());
        ActiveScene().CreateGameObject("LegR", &hips.GetTransform());
        GameObject& spine = ActiveScene().CreateGameObject("Spine", &hips.GetTransform());
        ActiveScene().CreateGameObject("Arm", &spine.GetTransform());
        return root;
    }

    // A clip holding one bone at a fixed local x position.
    AnimationClip& PoseClip(const std::string& name, const std::string& bone, float x, float length = 1.0f,
                            bool loop = true)
    {
        auto clip = std::make_unique<AnimationClip>(name, length, loop);
        clip->AddPositionKey(bone, 0.0f, Vector3{x, 0.0f, 0.0f});
        clip->AddPositionKey(bone, length, Vector3{x, 0.0f, 0.0f});
        clips.push_back(std::move(clip));
        return *clips.back();
    }

    AnimationClip& NewClip(const std::string& name, float length, bool loop)
    {
        clips.push_back(std::make_unique<AnimationClip>(name, length, loop));
        return *clips.back();
    }

    AnimatorController& NewController(const std::string& name = "Controller")
    {
        controllers.push_back(std::make_unique<AnimatorController>(name));
        return *controllers.back();
    }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<std::unique_ptr<AnimatorController>> controllers;
    TestEngine engine;
};

} // namespace engine::testing
