// The cart prefab as scenes place it: wired to its body, wheels, blocker and speed data, pushed by a character.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Environment/CartBody.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Environment::CarryableCart;

class CartPrefabTest : public ContentFixture
{
protected:
    CartPrefabTest() { t.LoadSceneFromJson(R"({"objects": []})", "Yard", "Yard.json"); }
    // Runs before the base fixture's members are destroyed, so the unloading flag is already set
    // when the scene goes down.
    ~CartPrefabTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }
};

TEST_F(CartPrefabTest, APushedCartRollsAheadOfItsPusherWithItsWheelsTurningAndItsBlockerOff)
{
    engine::GameObject& root = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Level/Cart"));
    auto* cart = root.GetComponent<CarryableCart>();
    ASSERT_NE(cart, nullptr);
    ASSERT_NE(cart->HoldPoint(), nullptr);
    engine::GameObject& pusherObject = Scene().CreateGameObject("Worker");
    auto& movement = pusherObject.AddComponent<NeutralMovement>();
    auto& pusher = pusherObject.AddComponent<Character>();
    // Unlike the pushers of CartFixture.h this one has no animator wired, just the movement whose
    // multipliers the cart changes.
    SetField(pusher, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(movement));
    // Starts the cart without an owner first, so that the change of the blocker below is due to
    // the owner.
    t.Step();
    EXPECT_TRUE(root.GetComponent<engine::BoxCollider>()->Enabled()) << "a free cart blocks";

    cart->SetOwner(pusher);
    // Puts the cart in place at once, so the wheels are measured over the walk and not over the
    // way there.
    cart->TeleportToTargetPosition();
    EXPECT_FALSE(root.GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_FLOAT_EQ(movement.MovementSpeedMultiplier().TotalMultiplier(), 0.8f) << "the prefab's speed data";
    const engine::Transform& wheel = *root.GetTransform().Find("WheelLeft");
    for (int frame = 1; frame <= 10; ++frame)
    {
        // Ten frames of 0.05 carry the pusher to z = 0.5. The cart keeps 1.3 ahead of him and ends
        // at 1.8, and its wheels turn by 0.5 x 190 = 95 degrees; the angle is compared without its
        // direction.
        pusherObject.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 0.05f * static_cast<float>(frame)});
        t.Step();
    }
    EXPECT_NEAR(root.GetTransform().Position().z, 0.5f + 1.3f, 1e-3f) << "in front of him, at its distance";
    EXPECT_NEAR(engine::Quat::Angle(wheel.LocalRotation(), engine::Quat::Identity), 95.0f, 0.5f)
        << "half a unit rolled at 190 degrees a unit";
    // Gives the body time to finish its tilt; the pushed pose of the prefab is level.
    t.StepSeconds(1.0);
    const engine::Transform& body = *root.GetTransform().Find("Body");
    EXPECT_NEAR(engine::Quat::Angle(body.LocalRotation(), engine::Quat::Identity), 0.0f, 0.01f) << "lifted level";
    ExpectQuiet("pushed cart");
}

} // namespace
} // namespace QuorvaneTests
