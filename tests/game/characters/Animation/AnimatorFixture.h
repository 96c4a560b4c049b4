#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Animation/CharacterAnimatorEvents.h"
#include "game/characters/Animation/CharacterDirectionAnimator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::CharacterAnimatorEvents;
using Quorvane::Characters::CharacterMovementBase;
using Quorvane::Characters::MovementData;
using Quorvane::Characters::Animations::CharacterDirectionAnimator;
using Quorvane::Helpers::AnimationsCharacter;

// A movement whose last-frame velocity and speed the test sets; it turns through a child of its own.
class StubMovement final : public QuorvaneTests::NeutralMovement
{
public:
    engine::Vector3 velocity{0.0f};
    float lastFrameSpeed = 0.0f;

    engine::Vector3 MoveDirection() const override { return velocity; }
    engine::Vector3 PositionDelta() const override { return velocity; }
    float LastFrameSpeed() const override { return lastFrameSpeed; }
    void SetRotationMesh(engine::Transform& mesh) { _rotationMesh.Reset(&mesh); }

    // Walks along +z at `speed` units per second.
    void Walk(float speed)
    {
        velocity = engine::Vector3{0.0f, 0.0f, speed};
        lastFrameSpeed = speed;
    }
    void Stand()
    {
        velocity = engine::Vector3{0.0f};
        lastFrameSpeed = 0.0f;
    }
};

// A character model with the engine's animator over a small controller: the full-body locomotion states and
// their override states, a tree cut whose clip marks the action at its middle and its end, and an upper-body
// layer. The driver is a direction animator over a stub movement with a forward speed of 4. A frame is 1/20 s.
class AnimatorFixture : public ::testing::Test
{
protected:
    static constexpr float Frame = 0.05f;

    AnimatorFixture()
    {
        engine->AddModule<engine::AnimationSystem>();
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);

        controller = std::make_unique<engine::AnimatorController>("Character");
        for (const char* name : {"VelocityX", "VelocityZ"})
            controller->AddParameter(name, engine::AnimatorParameterType::Float);
        for (const char* name : {"TreeCutSpeedMultiplier", "DefaultAttackSpeedMultiplier", "LegAttackSpeedMultiplier"})
            controller->AddParameter(name, engine::AnimatorParameterType::Float, 1.0f);
        const int body = controller->AddLayer("FullBody");
        for (const char* name : {"Idle", "Moving", "Sprinting", "Idle_Combat", "Moving_Combat", "IdlePushing",
                                 "MovingPushing", "Waving", "Death_Left_1"})
            controller->AddState(body, name, &Loop(name));
        engine::AnimationClip& chop = NewClip("TreeCut", 1.0f, true);
        chop.AddEvent(0.5f, "OnAnimationActionCompleted");
        chop.AddEvent(1.0f, "OnAnimationEnded");
        controller->AddState(body, "TreeCut", &chop);
        controller->SetDefaultState(body, "Idle");
        const int upper = controller->AddLayer("UpperBody", 0.0f);
        controller->AddState(upper, "Idle", &Loop("UpperIdle"));
        controller->AddState(upper, "TreeCut", &chop);
        controller->SetDefaultState(upper, "Idle");

        movementData = std::make_unique<MovementData>();
        SetField(*movementData, "_forwardMoveSpeed", 4.0f);

        engine::GameObject& root = Scene().CreateGameObject("Worker");
        engine::GameObject& mesh = Scene().CreateGameObject("Mesh", &root.GetTransform());
        Scene().CreateGameObject("Hips", &mesh.GetTransform());
        movement = &root.AddComponent<StubMovement>();
        movement->SetRotationMesh(mesh.GetTransform());
        movement->SetMovementData(movementData.get());
        animator = &mesh.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller.get());
        events = &mesh.AddComponent<CharacterAnimatorEvents>();
        driver = &root.AddComponent<CharacterDirectionAnimator>();
        driver->SetAnimatorAndEvents(animator, events);
        driver->SetMovement(movement);
        driver->Initialize();
        engine.Step();
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    engine::AnimationClip& NewClip(const std::string& name, float length, bool loop)
    {
        clips.push_back(std::make_unique<engine::AnimationClip>(name, length, loop));
        return *clips.back();
    }
    engine::AnimationClip& Loop(const std::string& name)
    {
        engine::AnimationClip& clip = NewClip(name, 1.0f, true);
        clip.AddPositionKey("Hips", 0.0f, engine::Vector3{0.0f});
        return clip;
    }

    // What the engine animator shows on a layer: the state it cross-fades to, else its current state.
    int Shown(int layer = 0) const
    {
        const engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(layer);
        return next.IsValid() ? next.shortNameHash : animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    }

    static int Hash(const char* name) { return AnimationsCharacter::GetHash(name); }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    std::unique_ptr<engine::AnimatorController> controller;
    std::unique_ptr<MovementData> movementData;
    engine::testing::TestEngine engine;
    StubMovement* movement = nullptr;
    engine::Animator* animator = nullptr;
    CharacterAnimatorEvents* events = nullptr;
    CharacterDirectionAnimator* driver = nullptr;
};

} // namespace QuorvaneTests
