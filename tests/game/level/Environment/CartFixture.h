/*
 * Builds carts and their pushers in an empty scene and reads back what a cart does to both, as a
 * base for the cart tests. MakeCart() wires a cart by writing its fields and leaves it unstarted;
 * MakePusher() makes a character to hand to it as owner. A test then moves the pusher's transform
 * and steps the engine, and the helpers read his speed factors, his animation, the wheel's spin
 * and the angle the cart still has to turn. The speed data is shared by the carts of a test, while
 * box, body and wheel belong to the cart made last.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Environment/CartBody.h"
#include "game/level/Environment/CartSpeedData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// A cart of a body that tilts 10° forward when pushed, two wheels and a blocking box, 1.2 units in front of its
// pusher; pushers are bare characters with a movement and an animator, turned and moved by hand. Frames are
// 1/60 s.
class CartTest : public ::testing::Test
{
protected:
    using CarryableCart = Quorvane::Environment::CarryableCart;
    using Character = Quorvane::Characters::Character;

    static constexpr float Frame = 1.0f / 60.0f;
    // Both the cart's offset field and AngleToTarget() use this distance; they have to agree for
    // the angle to mean anything.
    static constexpr float Offset = 1.2f;

    CartTest()
    {
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Not yet started: the test may change its fields first.
    CarryableCart& MakeCart(bool withBody = true)
    {
        engine::GameObject& root = Scene().CreateGameObject("Cart");
        auto& cart = root.AddComponent<CarryableCart>();
        box = &root.AddComponent<engine::BoxCollider>();
        engine::GameObject& bodyObject = Scene().CreateGameObject("Body", &root.GetTransform());
        body = &bodyObject.AddComponent<Quorvane::CartBody>();
        SetField(*body, "_equippedRotation", engine::Vector3{10.0f, 0.0f, 0.0f});
        // A child of the body, so it tilts with the body when the cart is pushed.
        engine::GameObject& hold = Scene().CreateGameObject("HoldPoint", &bodyObject.GetTransform());
        std::vector<engine::Ref<engine::Transform>> wheels;
        for (const char* name : {"WheelLeft", "WheelRight"})
            wheels.emplace_back(&Scene().CreateGameObject(name, &root.GetTransform()).GetTransform());
        wheel = wheels[0].Get();
        // Without this the body object still hangs below the cart, but the cart's field stays
        // empty.
        if (withBody)
            SetField(cart, "_body", engine::Ref<Quorvane::CartBody>(*body));
        SetField(cart, "_speedData", engine::Ref<Quorvane::Environment::CartSpeedData>(*speedData));
        SetField(cart, "_offsetFromTarget", engine::Vector3{0.0f, 0.0f, Offset});
        SetField(cart, "_holdPoint", engine::Ref<engine::Transform>(hold.GetTransform()));
        SetField(cart, "_wheels", wheels);
        SetField(cart, "_colliders", std::vector<engine::Ref<engine::Collider>>{engine::Ref<engine::Collider>(*box)});
        return cart;
    }

    Character& MakePusher(const std::string& name, const engine::Vector3& position = engine::Vector3{0.0f})
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& movement = object.AddComponent<NeutralMovement>();
        auto& animator = object.AddComponent<Quorvane::Characters::CharacterAnimator>();
        auto& character = object.AddComponent<Character>();
        SetField(character, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(movement));
        SetField(character, "_characterAnimator", engine::Ref<Quorvane::Characters::CharacterAnimator>(animator));
        return character;
    }

    static bool Pushing(const Character& character)
    {
        using Quorvane::Helpers::AnimationsCharacter;
        // Pushing shows as an override of the idle animation, so this asks the animator what it
        // would play for Idle.
        return character.GetCharacterAnimator()->GetOverriddenOrDefaultAnimation(AnimationsCharacter::Idle) ==
               AnimationsCharacter::IdlePushing;
    }
    static float SpeedFactor(const Character& character)
    {
        return character.Movement()->MovementSpeedMultiplier().TotalMultiplier();
    }
    static float TurnFactor(const Character& character)
    {
        return character.Movement()->RotationSpeedMultiplier().TotalMultiplier();
    }
    // The wheel's spin about its own x axis, in degrees.
    float WheelSpin() const
    {
        // A turn about x has the sine and cosine of half its angle in x and w, hence the doubling:
        // for 30 degrees they are 0.2588 and 0.9659, atan2 gives 15 degrees, and doubled that is
        // 30 again. It holds for turns about x alone.
        const engine::Quaternion& q = wheel->LocalRotation();
        return 2.0f * std::atan2(q.x, q.w) * 57.29578f;
    }
    // How far the cart is turned from its target: the look from its place in front of the owner back at him, in
    // degrees.
    static float AngleToTarget(const CarryableCart& cart)
    {
        const Character& owner = *cart.Owner();
        // For an owner at the origin facing +z the place is (0, 0, 1.2) and the look back runs
        // along -z, so a cart on target is turned half round. The cart must have an owner.
        const engine::Vector3 place = owner.TransformPoint(engine::Vector3{0.0f, 0.0f, Offset});
        return engine::Quat::Angle(cart.GetTransform().Rotation(),
                                   engine::Quat::LookRotation(owner.Position() - place));
    }

    // Declared before the engine and so destroyed after it: the carts refer to this data as long
    // as the engine's scene exists.
    std::unique_ptr<Quorvane::Environment::CartSpeedData> speedData =
        std::make_unique<Quorvane::Environment::CartSpeedData>();
    engine::testing::TestEngine engine;
    Quorvane::CartBody* body = nullptr;
    engine::BoxCollider* box = nullptr;
    engine::Transform* wheel = nullptr;
};

} // namespace QuorvaneTests
