#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::Character;
using Quorvane::Characters::ICharacterDataUser;
using Quorvane::Characters::MovementData;

// A movement the test steers: last frame's velocity, heading, ramp and ground, with the data the fixture gives
// it (a forward speed of 4).
class BoneTestMovement final : public NeutralMovement
{
public:
    engine::Vector3 positionDelta{0.0f};
    engine::Vector3 moveDirection{0.0f};
    float accelerationMultiplier = 0.0f;
    bool grounded = true;

    engine::Vector3 PositionDelta() const override { return positionDelta; }
    engine::Vector3 MoveDirection() const override { return moveDirection; }
    float AccelerationMultiplier() const override { return accelerationMultiplier; }
    bool IsGrounded() const override { return grounded; }

    // Full speed along +z.
    void WalkAtFullSpeed(float speed = 4.0f)
    {
        positionDelta = engine::Vector3{0.0f, 0.0f, speed};
        moveDirection = engine::Vector3{0.0f, 0.0f, 1.0f};
        accelerationMultiplier = 1.0f;
    }
};

// Runs its action in every frame's update, before the after-animation work: the tests' animator, putting bones
// back to their pose as a real one would.
class EachFrame final : public engine::Component
{
public:
    std::function<void()> action;

protected:
    void Update() override
    {
        if (action)
            action();
    }
};

// A test engine with a physics world and an empty scene. Characters are made in code: a root with the character
// and (unless told otherwise) a steered movement turning a child "Body"; add-ons go on a child "Model" and into
// the character's list, and `Start` constructs and initialises the character. Bones given to `PosedBone` are put
// back to their pose every frame before the add-ons run. A frame is 1/20 s.
class BonesFixture : public ::testing::Test
{
protected:
    static constexpr float Frame = 0.05f;

    BonesFixture()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
        SetField(movementData, "_forwardMoveSpeed", 4.0f);
        animator = &Scene().CreateGameObject("Animator").AddComponent<EachFrame>();
        animator->action = [this]
        {
            for (const auto& [bone, pose] : poses)
                bone->SetLocalRotation(pose);
        };
    }
    ~BonesFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    struct Made
    {
        Character* character = nullptr;
        engine::GameObject* model = nullptr;
        std::vector<engine::Ref<ICharacterDataUser>> users;
    };

    Made MakeCharacter(const std::string& name, bool withMovement = true)
    {
        Made made;
        engine::GameObject& root = Scene().CreateGameObject(name);
        made.character = &root.AddComponent<Character>();
        engine::GameObject& body = Scene().CreateGameObject("Body", &root.GetTransform());
        made.model = &Scene().CreateGameObject("Model", &body.GetTransform());
        if (withMovement)
        {
            auto& moving = root.AddComponent<BoneTestMovement>();
            SetField(moving, "_movementData", engine::Ref<MovementData>(&movementData));
            SetField(moving, "_rotationMesh", engine::Ref<engine::Transform>(&body.GetTransform()));
            SetField(*made.character, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(&moving));
            movement = &moving;
        }
        return made;
    }
    template <class T> T& AddOn(Made& made)
    {
        T& addOn = made.model->AddComponent<T>();
        made.users.emplace_back(&addOn);
        return addOn;
    }
    void Start(Made& made)
    {
        SetField(*made.character, "_characterDataUsers", made.users);
        made.character->Construct({}, {}, {}, {});
        made.character->Initialize();
    }

    // A bone below `parent` at `position`, posed at `pose` every frame.
    engine::Transform& PosedBone(engine::GameObject& parent, const std::string& name,
                                 engine::Vector3 position = engine::Vector3{0.0f},
                                 engine::Quaternion pose = engine::Quat::Identity)
    {
        engine::Transform& bone = Scene().CreateGameObject(name, &parent.GetTransform()).GetTransform();
        bone.SetLocalPosition(position);
        bone.SetLocalRotation(pose);
        poses.emplace_back(&bone, pose);
        return bone;
    }

    // Degrees between the bone's local rotation and its pose.
    float AngleFromPose(const engine::Transform& bone) const
    {
        for (const auto& [posed, pose] : poses)
            if (posed == &bone)
                return engine::Quat::Angle(bone.LocalRotation(), pose);
        return -1.0f;
    }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    MovementData movementData;
    engine::testing::TestEngine engine;
    EachFrame* animator = nullptr;
    BoneTestMovement* movement = nullptr;
    std::vector<std::pair<engine::Transform*, engine::Quaternion>> poses;
};

} // namespace QuorvaneTests
