/*
 * Guards against heap allocations in the per-frame work of the bone add-ons. Two characters, a
 * hero with the real direction movement and a worker with a steered one, get the same set of
 * add-ons and stand face to face. The scene first runs long enough for lists and buffers to grow
 * to their working size. Then bumps and changes of speed are triggered over and over while
 * allocations are counted, and the count must be zero.
 */
#include "BonesFixture.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Animation/BoneMovementRotation.h"
#include "game/characters/Animation/BumpAnimation.h"
#include "game/characters/Animation/CharacterHandHoldAnimation.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Animation/SpineRotation.h"
#include "game/characters/Animation/StopAnimation.h"
#include "game/characters/Animation/TransformMoveToLocalTarget.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/economy/WorldResources/CharacterResourceHolder.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "tests/game/characters/support/DirectionMovementRig.h"

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Characters;
using Quorvane::WorldResources::CharacterResourceHolder;
using Quorvane::WorldResources::WorldResource;
using Quorvane::WorldResources::WorldResourcesHolder;

class SteadyBonesTest : public BonesFixture
{
protected:
    // Gives a bone a clamp that is symmetric about its pose, from -limit to +limit degrees.
    BoneRotation Bone(engine::Transform& bone, float limit)
    {
        BoneRotation rotation;
        SetField(rotation, "_boneToRotate", engine::Ref<engine::Transform>(&bone));
        SetField(rotation, "_minAngle", -limit);
        SetField(rotation, "_maxAngle", limit);
        return rotation;
    }
    // Every add-on that bends a bone, on a character at `position`.
    void Dress(Made& made, engine::Vector3 position)
    {
        // The character is placed before Start, so its add-ons initialise where it will stand.
        made.character->GetTransform().SetPosition(position);
        made.character->GetGameObject().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        engine::Transform& neck = PosedBone(*made.model, "Neck", engine::Vector3{0.0f, 1.0f, 0.0f});
        engine::Transform& head = PosedBone(neck.GetGameObject(), "Head", engine::Vector3{0.0f, 0.2f, 0.0f});
        engine::Transform& spine = PosedBone(*made.model, "Spine", engine::Vector3{0.0f, 0.6f, 0.0f});
        engine::Transform& chest = PosedBone(spine.GetGameObject(), "Chest", engine::Vector3{0.0f, 0.2f, 0.0f});

        auto& look = AddOn<HeadLookAt>(made);
        SetField(look, "_head", engine::Ref<engine::Transform>(&head));
        SetField(look, "_interestingStuffLayer", engine::LayerMask(engine::LayerMask::Everything));
        // The characters stand 2 units apart, well within this radius of 4, and the mask above
        // leaves out no layer, so each can become the other's look target.
        SetField(look, "_searchRadius", 4.0f);
        // Short times make searches and changes of target come round many times within the
        // measured 3 seconds, so their cost falls inside the count too.
        SetField(look, "_timeBetweenSearchingForNewTargets", 0.2f);
        SetField(look, "_lookAtTimeRange", engine::Vector2{0.3f, 0.5f});
        auto& spineLean = AddOn<SpineRotation>(made);
        StopAnimation stop;
        SetField(stop, "_maxStopAnimationRotation", engine::Vector3{15.0f, 0.0f, 0.0f});
        SetField(spineLean, "_stopAnimation", stop);
        SetField(spineLean, "_spineBoneRotation", Bone(spine, 20.0f));
        auto& lean = AddOn<BoneMovementRotation>(made);
        // The spine is also bent by the SpineRotation above and the chest by the bump below, so
        // several add-ons write to the same bone in one frame.
        SetField(lean, "_boneRotations", std::vector<BoneRotation>{Bone(spine, 10.0f), Bone(chest, 10.0f)});
        auto& bump = AddOn<BumpAnimation>(made);
        SetField(bump, "_boneToRotate", engine::Ref<engine::Transform>(&chest));
        auto& holder = made.character->GetGameObject().AddComponent<CharacterResourceHolder>();
        SetField(*made.character, "_resourcesHolder", engine::Ref<WorldResourcesHolder>(&holder));
        auto& hand = AddOn<CharacterHandHoldAnimation>(made);
        auto& ik =
            Scene().CreateGameObject("Rig", &made.model->GetTransform()).AddComponent<engine::TwoBoneIKConstraint>();
        SetField(hand, "_ikConstraint", engine::Ref<engine::TwoBoneIKConstraint>(&ik));
        // A strap on the chest following the tilting spine.
        auto& strap = Scene().CreateGameObject("Strap", &chest).AddComponent<TransformMoveToLocalTarget>();
        SetField(strap, "_targetToReach", engine::Ref<engine::Transform>(&spine));
        // Start comes last because it hands the character the list that the AddOn calls have
        // filled. An add-on made after it would not be in that list.
        Start(made);
    }
    // Gives the character something to hold, so that the hand-hold add-on has work to do. The
    // function returns void because ASSERT_TRUE needs that, and a failure leaves only this helper,
    // not the calling test.
    void Carry(Character& character)
    {
        engine::GameObject& go = Scene().CreateGameObject("Log");
        auto& collider = go.AddComponent<engine::SphereCollider>();
        auto& item = go.AddComponent<WorldResource>();
        SetField(item, "_collider", engine::Ref<engine::SphereCollider>(collider));
        ASSERT_TRUE(character.ResourcesHolder().TryAddResource(item));
    }
};

TEST_F(SteadyBonesTest, FramesOfEveryAddOnAtWorkAllocateNothing)
{
    Made hero = MakeCharacter("Hero", false);
    // The hero is made without the steered movement, and the rig fits the real one in its place.
    QuorvaneTests::DirectionMovementRig::Fit(Scene(), *hero.character, movementData, movementData);
    // Ground for the hero to stand on, so that his movement runs as it does in play.
    engine::GameObject& floor = Scene().CreateGameObject("Floor");
    // The box is 1 high, so with its centre at -0.5 its top lies at y = 0, where the hero stands.
    floor.GetTransform().SetPosition(engine::Vector3{0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{40.0f, 1.0f, 40.0f});
    Dress(hero, engine::Vector3{0.0f});
    Made worker = MakeCharacter("Worker");
    // The fixture's movement pointer holds the steered movement made last. The hero got none, so
    // this one is the worker's.
    BoneTestMovement& workerMovement = *movement;
    Dress(worker, engine::Vector3{0.0f, 0.0f, 2.0f});
    // The worker stands at z = 2 and is turned to look back along -z towards the hero.
    worker.character->GetTransform().SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    workerMovement.WalkAtFullSpeed();
    // Set after WalkAtFullSpeed, which overwrites the whole vector. The motion of (0, 1, 4) is a
    // climb of about 14 degrees, so the spine has a slope to lean for.
    workerMovement.positionDelta.y = 1.0f;

    engine.StepSeconds(2.0); // the looks find each other, the lists and buffers settle
    Carry(*hero.character);
    Carry(*worker.character);
    // The first frame with a carried item runs before the count, so one-time costs of picking it
    // up are left out.
    engine.Step();

    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            // Each round is 20 frames, which makes 60 frames or 3 seconds in all. Repeating it
            // also catches a list that grows a little with every bump or event.
            for (int round = 0; round < 3; ++round)
            {
                // The event is raised by hand and the steered velocity stays as it is, so the stop
                // reaction runs on top of the slope lean.
                workerMovement.DecelerationStarted.Raise(workerMovement);
                hero.character->Bump(worker.character->Position(), engine::Vector3{0.0f, 0.0f, -4.0f},
                                     worker.character);
                worker.character->Bump(hero.character->Position(), engine::Vector3{0.0f, 0.0f, 4.0f}, hero.character);
                // Ten frames are half a second, in which the bump and the stop play before the
                // next event arrives.
                engine.Step(10);
                workerMovement.AccelerationStarted.Raise(workerMovement);
                engine.Step(10);
            }
        });
    EXPECT_EQ(allocations, 0u);
}

} // namespace
} // namespace QuorvaneTests
