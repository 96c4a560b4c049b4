/*
 * Drives a CameraController through the shared rig and checks which virtual camera goes live, how
 * the brain blends to it, and what becomes of the look-ahead point, the shake, the field of view
 * and the event subscriptions. A test calls the controller, reads what must hold at once, then
 * steps the engine and reads what the brain or a timed change has made of it. That order matters:
 * the default blend is set within the controller's call, while the active camera and IsBlending
 * are read after a step. The blend tests follow the hero first, because a first activation cuts
 * and would hide the blend under test.
 */
#include "engine/math/Quat.h"
#include "tests/game/core/Camera/CameraRigFixture.h"

namespace Quorvane::CameraStuff::Tests
{
namespace
{

using CameraControllerTest = CameraRigFixture;

TEST_F(CameraControllerTest, FirstFollowCutsThenSwitchesBlendOverTheDefaultTime)
{
    controller->FollowCharacterTarget(*hero, true);
    EXPECT_EQ(BlendTime(), 0.0f) << "no live camera yet";
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera().Get(), follow);
    EXPECT_FALSE(brain->IsBlending());

    // The follow camera is live by now, so this switch has something to blend from and gets the
    // default 2 s instead of a cut.
    controller->FollowTransformTarget(*target);
    EXPECT_EQ(BlendTime(), 2.0f);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera().Get(), showTarget);
    EXPECT_TRUE(brain->IsBlending());
    // The outgoing camera is disabled at once, even though the brain is still blending away from
    // it.
    EXPECT_FALSE(follow->Enabled());
}

TEST_F(CameraControllerTest, SwitchesAwayFromAnOrthographicCameraNeverBlend)
{
    controller->FollowCharacterTarget(*hero, true);
    engine.Step();
    auto& map = Camera("World Map", engine::Vector3{0, 50, 0});
    // The lens is edited through a local copy, so the orthographic flag reaches the camera only
    // with SetLens.
    engine::CameraLens lens = map.Lens();
    lens._orthographic = true;
    map.SetLens(lens);
    controller->ActivateCustomCamera(map, 1.0f, false);
    EXPECT_TRUE(controller->IsCustomCamera());
    // Outlasts the 1 s blend asked for above, so the next switch starts from the map camera alone.
    engine.StepSeconds(1.5);

    controller->FollowCharacterTarget(*hero, false);
    // The target camera is the perspective one here; having an orthographic camera on the outgoing
    // side is enough to force a cut.
    EXPECT_EQ(BlendTime(), 0.0f);
    EXPECT_FALSE(map.Enabled());
    EXPECT_FALSE(controller->IsCustomCamera());
    engine.Step();
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraControllerTest, ChangeCameraTypeToTheLiveTypeDoesNothing)
{
    controller->FollowCharacterTarget(*hero, true);
    engine.Step();
    int changes = 0;
    controller->CameraChanged().Subscribe([&](ICameraController&, engine::VirtualCamera&) { ++changes; });
    // A marker value: if the call below touched the default blend although the type is already
    // live, 7 would be gone.
    brain->SetDefaultBlend(engine::CameraBlendDefinition::EaseInOut(7.0f));

    controller->ChangeCameraType(CameraFollowType::FollowCharacterCamera);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(BlendTime(), 7.0f);

    // The type differs from the live one now, so the switch goes through: one event, and the
    // explicit 0.5 s replaces the 7 s marker.
    controller->ChangeCameraType(CameraFollowType::BridgeForwardCamera, 0.5f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller->CurrentCamera().Get(), bridge);
    EXPECT_EQ(bridge->Follow().Get(), &ghost->GetTransform()) << "takes over the live camera's follow target";
    EXPECT_EQ(BlendTime(), 0.5f);
}

TEST_F(CameraControllerTest, CustomCameraWithNoBlendIsInPlaceInTheSameFrame)
{
    controller->FollowCharacterTarget(*hero, true);
    engine.StepSeconds(0.5);
    auto& custom = Camera("Intro", engine::Vector3{50, 3, 0});

    controller->ActivateCustomCamera(custom, 0.0f, false);
    // Read before any step: with a blend time of 0 the activation itself must already have moved
    // the render camera, not the next frame.
    EXPECT_EQ(mainCamera->GetTransform().Position(), (engine::Vector3{50, 3, 0}));
    engine.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera().Get(), &custom);
    EXPECT_EQ(mainCamera->GetTransform().Position(), (engine::Vector3{50, 3, 0}));

    auto& other = Camera("Intro 2", engine::Vector3{-50, 3, 0});
    // Custom to custom, this time with 1 s, shows that the blend-free path above depends on the
    // time passed in and not on the camera being custom.
    controller->ActivateCustomCamera(other, 1.0f, false);
    EXPECT_FALSE(custom.Enabled()) << "the previous custom camera is switched off";
    engine.Step();
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraControllerTest, FollowingJumpsTheLookAheadPointAndThenLeadsAMovingHero)
{
    hero->GetTransform().SetPosition(engine::Vector3{10, 0, 10});
    controller->FollowCharacterTarget(*hero, true);
    // No step has run, so the point has jumped to the hero, 1 unit above its position, rather than
    // gliding there from the origin.
    EXPECT_EQ(ghost->Position(), (engine::Vector3{10, 1, 10}));

    // The direction has length 3 but the lead is 5 units, so the point settles at z = 10 + 5 = 15.
    // The 8 s give the gradual approach time to get within the tolerance.
    hero->direction = engine::Vector3{0, 0, 3};
    engine.StepSeconds(8.0);
    const engine::Vector3 ahead = ghost->Position();
    EXPECT_NEAR(ahead.x, 10.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 1.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 15.0f, 0.05f) << "5 units ahead along the heading";
}

TEST_F(CameraControllerTest, ShakeStartsAtFullPowerDecaysAndIsReplacedByTheNextOne)
{
    controller->FollowCharacterTarget(*hero, true);
    engine.Step();
    auto& noise = *follow->GetGameObject().GetComponent<engine::CameraNoise>();
    EXPECT_EQ(noise.FrequencyGain(), 5.0f);

    controller->Shake().StartShake(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(noise.AmplitudeGain(), 2.0f);
    // Half of the 1 s has passed, so half of the power is left: 2 * 0.5 = 1.
    engine.StepSeconds(0.5);
    EXPECT_NEAR(noise.AmplitudeGain(), 1.0f, 0.05f);

    // Starts while the first shake still has about 1 left. The powers must not add up, and the
    // first shake's end must not cut this one short.
    controller->Shake().StartShake(ShakeData{4.0f, 2.0f});
    EXPECT_FLOAT_EQ(noise.AmplitudeGain(), 4.0f) << "the second shake restarts at its own full power";
    engine.StepSeconds(1.0);
    EXPECT_NEAR(noise.AmplitudeGain(), 2.0f, 0.1f) << "over the second shake's time";
    // 2.5 s in total, past the 2 s of the second shake. The gain must land on exactly 0 and stay
    // there, which the further second confirms.
    engine.StepSeconds(1.5);
    EXPECT_EQ(noise.AmplitudeGain(), 0.0f);
    engine.StepSeconds(1.0);
    EXPECT_EQ(noise.AmplitudeGain(), 0.0f);
}

TEST_F(CameraControllerTest, ShakeWithoutPowerOrTimeChangesNothing)
{
    controller->FollowCharacterTarget(*hero, true);
    CameraShake& shake = controller->Shake();
    shake.StartShake(3.0f, 2.0f);
    // No power, no time and negative power. The running shake of 3 over 2 s must keep both its
    // values through all three.
    for (const ShakeData ignored : {ShakeData{0.0f, 1.0f}, ShakeData{1.0f, 0.0f}, ShakeData{-1.0f, 1.0f}})
    {
        shake.StartShake(ignored);
        EXPECT_EQ(shake.Amplitude(), 3.0f);
        EXPECT_EQ(shake.ShakeTime(), 2.0f);
    }
    shake.StopShakeImmediate();
    engine.Step();
    EXPECT_EQ(follow->GetGameObject().GetComponent<engine::CameraNoise>()->AmplitudeGain(), 0.0f);
}

TEST_F(CameraControllerTest, EveryOwnCameraStartsAtTheDefaultFieldOfView)
{
    // Nothing is stepped, so the 40 from the rig's default data must be in place as soon as
    // Initialize has run.
    for (const engine::VirtualCamera* camera : {follow, showTarget, bridge, cutscene})
        EXPECT_EQ(camera->Lens()._fieldOfView, 40.0f);
}

TEST_F(CameraControllerTest, FieldOfViewRetargetedMidChangeStartsFromTheCurrentValue)
{
    auto& custom = Camera("Custom", engine::Vector3{0, 0, 0});
    custom.SetFieldOfView(70.0f);
    controller->FollowCharacterTarget(*hero, true);
    engine.Step();

    hero->StartSprint();
    engine.StepSeconds(0.2); // half of the sprint change: eased 0.5
    EXPECT_NEAR(follow->Lens()._fieldOfView, 50.0f, 0.3f);
    EXPECT_NEAR(bridge->Lens()._fieldOfView, 50.0f, 0.3f);

    // Interrupts the sprint change at about 50. The way back takes the default data's 0.2 s, so
    // after 0.1 s it is at 50 - 10 * 0.5 = 45; a restart from 60 would show 50.
    hero->EndSprint();
    engine.StepSeconds(0.1); // half of the default change, from about 50 rather than from 40
    EXPECT_NEAR(follow->Lens()._fieldOfView, 45.0f, 0.3f);
    engine.StepSeconds(0.2);
    EXPECT_EQ(follow->Lens()._fieldOfView, 40.0f);
    EXPECT_EQ(custom.Lens()._fieldOfView, 70.0f) << "custom cameras keep their own lens";
}

TEST_F(CameraControllerTest, SprintChangesTheFieldOfViewOnlyWhileTheFollowCameraIsLive)
{
    controller->FollowCharacterTarget(*hero, true);
    engine.Step();
    hero->StartSprint();
    engine.StepSeconds(0.5);
    EXPECT_EQ(follow->Lens()._fieldOfView, 60.0f);

    // From here the sprint events arrive while another camera is live, so the follow camera's lens
    // has to stay frozen at 60.
    controller->FollowTransformTarget(*target);
    hero->EndSprint();
    engine.StepSeconds(0.5);
    EXPECT_EQ(follow->Lens()._fieldOfView, 60.0f) << "the sprint's end is ignored while another camera is live";
    hero->StartSprint();
    hero->EndSprint();
    engine.StepSeconds(0.5);
    EXPECT_EQ(follow->Lens()._fieldOfView, 60.0f);

    // The end of the sprint was missed in between. Following again must bring the lens back to 40
    // by itself, or the sprint view would stick.
    controller->FollowCharacterTarget(*hero, false);
    engine.StepSeconds(0.5);
    EXPECT_EQ(follow->Lens()._fieldOfView, 40.0f);
}

TEST_F(CameraControllerTest, OnlyTheFollowedCharacterIsListenedTo)
{
    StubMovement& other = Scene().CreateGameObject("Other").AddComponent<StubMovement>();
    controller->FollowCharacterTarget(*hero, true);
    controller->FollowCharacterTarget(other, false);
    // The repeated call is deliberate: following the same character twice must leave one
    // subscription per event, not two.
    controller->FollowCharacterTarget(other, false);
    EXPECT_EQ(hero->SprintingStarted.SubscribersCount(), 0);
    EXPECT_EQ(other.SprintingStarted.SubscribersCount(), 1);
    EXPECT_EQ(other.SprintingEnded.SubscribersCount(), 1);
    // Sprints the character that is no longer followed; a leftover subscription would widen the
    // lens towards 60.
    hero->StartSprint();
    engine.StepSeconds(0.5);
    EXPECT_EQ(follow->Lens()._fieldOfView, 40.0f);
}

TEST_F(CameraControllerTest, CutsceneCameraTakesOverTheLiveCameraWithoutBlend)
{
    controller->FollowCharacterTarget(*hero, true);
    engine.Step();
    controller->ActivateCutsceneCamera();
    EXPECT_EQ(BlendTime(), 0.0f);
    EXPECT_EQ(cutscene->Follow().Get(), &ghost->GetTransform());
    // Compared before any step, so the cutscene camera has taken the live camera's position within
    // the call itself.
    EXPECT_EQ(cutscene->GetTransform().Position(), follow->GetTransform().Position());

    // Clears the targets taken at activation and parks the camera elsewhere, so the checks below
    // can tell a copied position from one that was still there, and a null target from one taken
    // again.
    cutscene->SetFollow(nullptr);
    cutscene->SetLookAt(nullptr);
    cutscene->GetTransform().SetPosition(engine::Vector3{7, 7, 7});
    engine.Step();
    controller->FollowCharacterTarget(*hero, false);
    // Longer than the 2 s default blend, so the follow camera is settled when its position is
    // copied.
    engine.StepSeconds(3.0);
    controller->MoveCutsceneCameraToCurrentActive();
    EXPECT_EQ(cutscene->GetTransform().Position(), follow->GetTransform().Position());
    EXPECT_EQ(cutscene->Follow().Get(), nullptr) << "targets are not taken";
    EXPECT_EQ(controller->CurrentCamera().Get(), follow) << "nothing is activated";
}

TEST_F(CameraControllerTest, DestroyingTheControllerDropsItsSubscribers)
{
    controller->FollowCharacterTarget(*hero, true);
    engine::Object::Destroy(controller->GetGameObject());
    // The subscriber count is read only after a step has followed the Destroy call.
    engine.Step();
    EXPECT_EQ(hero->SprintingStarted.SubscribersCount(), 0);
    hero->StartSprint(); // must not reach the destroyed controller
}

} // namespace
} // namespace Quorvane::CameraStuff::Tests
