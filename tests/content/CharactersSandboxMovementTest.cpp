// The characters sandbox from content, steered as a player steers it, through the engine's input driver: the
// on-screen joystick and the keys move the hero relative to the camera, he sprints after holding a straight course
// and stops sprinting at a sharp turn, and a blocker stops his input; the placed worker walks its patrol, is knocked
// back by a pushing hit and walks on, dies of a lethal one, and is bumped by the hero walking into it.

#include "ContentFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vec.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/Sandbox/SandboxPatrol.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/characters/Player/Joystick.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/core/Audio/GlobalAudioPlayer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::Boot::DefaultSceneBootstrap;
using Quorvane::Boot::SandboxPatrol;
using Quorvane::Characters::Character;
using Quorvane::Characters::CharacterMovementBase;
using Quorvane::Characters::Player;
using Quorvane::Characters::PlayerJoystickInput;

// Turns seconds into a number of frames in the loops below.
constexpr float Frame = engine::testing::TestEngine::DefaultFrameTime;
constexpr float Pi = 3.14159265f;

// It overrides nothing: being registered is enough to block the input.
class Blocker final : public engine::Component, public Quorvane::Characters::IInputBlockerSource
{
};

// Drops the height and scales to length one, so (3, 5, 4) becomes (0.6, 0, 0.8). A vector with no
// ground part comes back as zero instead of being divided by zero.
engine::Vector3 Flat(const engine::Vector3& v)
{
    const engine::Vector3 flat{v.x, 0.0f, v.z};
    const float length = engine::Vec::Magnitude(flat);
    return length > 0.0f ? flat / length : flat;
}

// Height is left out, so settling on the ground or a small step up does not count as walking.
float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b)
{
    return engine::Vec::Magnitude(engine::Vector3{a.x - b.x, 0.0f, a.z - b.z});
}

// The angle between two ground directions. [Units: degrees]
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b)
{
    // Rounding can push the dot product of two unit vectors slightly past 1, where `acos` gives
    // NaN; the clamp prevents that. A zero vector has a dot product of 0 and so reads as 90
    // degrees, which means a hero who never moved fails the "less than 2 degrees" checks.
    const float dot = std::clamp(engine::Vec::Dot(Flat(a), Flat(b)), -1.0f, 1.0f);
    return std::acos(dot) * 180.0f / Pi;
}

// Each test gets a freshly loaded scene with the hero and the worker already settled. Touches and
// keys go in through the input driver and take effect only when frames are stepped, so the helpers
// pair each touch change with a step.
class CharactersSandboxMovementTest : public QuorvaneTests::ContentFixture
{
protected:
    CharactersSandboxMovementTest()
    {
        t.LoadScene("CharactersSandbox");
        // The canvases lay out and the hero settles on the ground.
        t.StepSeconds(0.5);
        hero = &On<Player>("Hero");
        worker = &On<Character>("Worker");
        patrol = &On<SandboxPatrol>("Patrol");
        playerInput = &On<PlayerJoystickInput>("Characters");
        movement = hero->Movement();
        const engine::Transform& camera = Root("Main Camera").GetTransform();
        // The camera looks down at the ground, so its forward is flattened before it can serve as
        // a walking direction.
        cameraForward = Flat(camera.Forward());
        cameraYaw = camera.EulerAngles().y;
    }

    // The name must exist in the scene. The expectation puts the name in the report, but it does
    // not stop the function before the dereference.
    engine::GameObject& Root(const char* name)
    {
        engine::GameObject* found = t->Scenes().ActiveScene()->FindRoot(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    engine::InputDriver& Driver() { return *input->Driver(); }

    // The ring's centre on the screen, in pixels from the bottom-left corner (the input canvas covers the screen
    // at its reference size).
    engine::Vector2 RingCentre()
    {
        // The ring's position is used as pixels without conversion, which holds only while the
        // canvas matches the screen.
        auto* canvas = On<DefaultSceneBootstrap>("Level").InputCanvas();
        EXPECT_NE(canvas, nullptr);
        engine::Transform* ring = canvas->GetTransform().Find("JoystickArea/Ring");
        EXPECT_NE(ring, nullptr);
        const engine::Vector3 centre = ring->Position();
        return {centre.x, centre.y};
    }

    // A touch on the ring's centre dragged `pixels` toward `degrees` clockwise from the screen's up.
    void TouchAndDrag(float degrees, float pixels = 110.0f)
    {
        const engine::Vector2 centre = RingCentre();
        // Sine goes to x and cosine to y, so 0 degrees drags straight up and 90 degrees drags 110
        // pixels to the right.
        const float radians = degrees * Pi / 180.0f;
        // Press and drag fall in separate frames, so the joystick sees the touch begin at the
        // centre before it moves away.
        Driver().TouchDown(0, centre);
        t.Step();
        Driver().TouchMove(0, centre + engine::Vector2{std::sin(radians), std::cos(radians)} * pixels);
        t.Step();
    }
    void DragTo(float degrees, float pixels = 110.0f)
    {
        const float radians = degrees * Pi / 180.0f;
        Driver().TouchMove(0, RingCentre() + engine::Vector2{std::sin(radians), std::cos(radians)} * pixels);
        t.Step();
    }
    void Release()
    {
        // The step after the touch ends lets the game see the release before the caller goes on.
        Driver().TouchUp(0, RingCentre());
        t.Step();
    }

    static bool FullBodyIs(Character& character, const char* state)
    {
        // Layer 0 is the full-body layer. A character without an animator is in no state, so the
        // answer is false.
        engine::Animator* animator = character.Visual()->Animator();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // The state is compared by whole name only, so a prefix is tested against this list of names.
    // "Death_" fits all six and "Death_Forward" three; a prefix that fits none gives false
    // whatever is playing.
    static bool FullBodyStartsWith(Character& character, const std::string& prefix)
    {
        engine::Animator* animator = character.Visual()->Animator();
        if (!animator)
            return false;
        // `rfind(prefix, 0) == 0` looks for the prefix at position 0 only, which makes it a
        // "starts with" test. A death state missing from this list would not be recognised.
        for (const char* death : {"Death_Left_1", "Death_Right_1", "Death_Forward_1", "Death_Forward_2",
                                  "Death_Forward_3", "Death_Backward_1"})
            if (std::string(death).rfind(prefix, 0) == 0 && animator->GetCurrentAnimatorStateInfo(0).IsName(death))
                return true;
        return false;
    }

    // Steps until the condition holds, at most `seconds`; false when it never did.
    bool StepUntil(const std::function<bool()>& condition, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame)
        {
            // Tested before the step, so a condition that already holds costs no frame, and the
            // scene stays on the very frame where it came true.
            if (condition())
                return true;
            t.Step();
        }
        // The last step of the loop has not been tested yet, so the condition gets one more look.
        return condition();
    }

    // Puts the hero where he has room to walk along the camera's forward, and lets him land.
    void PlaceHeroInTheOpen()
    {
        movement->TeleportTo(engine::Vector3{-10.0f, 0.0f, -10.0f}, cameraForward);
        t.StepSeconds(0.3);
    }

    // Stops the patrol and the worker where it stands.
    void HoldWorker()
    {
        // The patrol goes first, so that it cannot send the worker on again after the stop.
        patrol->SetEnabled(false);
        worker->Movement()->ForceStopMovement();
        t.StepSeconds(0.3);
    }

    // The scene owns these objects; the constructor looks them up once and the tests only borrow
    // them.
    Player* hero = nullptr;
    Character* worker = nullptr;
    SandboxPatrol* patrol = nullptr;
    PlayerJoystickInput* playerInput = nullptr;
    CharacterMovementBase* movement = nullptr;
    engine::Vector3 cameraForward{0.0f};
    float cameraYaw = 0.0f;
};

TEST_F(CharactersSandboxMovementTest, TheStartWiresTheInputToTheHeroUnderACameraTurnedFortyFiveDegrees)
{
    ExpectQuiet("the scene's start");
    EXPECT_NEAR(cameraYaw, 45.0f, 0.01f);
    EXPECT_NEAR(Root("Main Camera").GetTransform().EulerAngles().x, 50.0f, 0.01f) << "it looks down";
    EXPECT_EQ(playerInput->MainPlayer(), hero);
    EXPECT_TRUE(playerInput->InputIsEnabled());
    EXPECT_TRUE(playerInput->JoystickIsVisible());
    ASSERT_NE(playerInput->InputCanvas(), nullptr);
    EXPECT_EQ(playerInput->InputCanvas(), On<DefaultSceneBootstrap>("Level").InputCanvas());
    EXPECT_TRUE(movement->CanSpring()) << "the sandbox switches the sprint on";
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_NEAR(hero->Position().y, 0.0f, 0.05f) << "he stands on the ground";

    // His profile, on him and in the project's progression.
    ASSERT_NE(hero->Data(), nullptr);
    EXPECT_EQ(hero->Data()->Name(), "You");
    EXPECT_EQ(hero->Data()->Power(), 400);
    EXPECT_EQ(hero->Data()->ShieldAmount(), 100);
    auto* progression = Quorvane::Core::ProjectServices::GetService<Quorvane::Characters::GlobalPlayerProgression>();
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(progression->CurrentPlayerMainData(), hero->Data());
    EXPECT_EQ(progression->CurrentPlayerWeaponLevel(), 0) << "nothing saved yet";
}

TEST_F(CharactersSandboxMovementTest, AJoystickDragUpWalksTheHeroAlongTheCameraForwardAndReleasingStopsHim)
{
    PlaceHeroInTheOpen();
    // Taken after the hero has landed, so the teleport is no part of the distance walked.
    const engine::Vector3 start = hero->Position();
    TouchAndDrag(0.0f);
    t.StepSeconds(1.0);
    const engine::Vector3 walked = hero->Position() - start;
    EXPECT_GT(HorizontalDistance(hero->Position(), start), 3.0f);
    EXPECT_LT(AngleBetween(walked, cameraForward), 2.0f) << "screen up is the camera's forward on the ground";
    // Standing on it within the controller's skin.
    EXPECT_NEAR(hero->Position().y, 0.0f, 0.1f) << "on the ground";
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_TRUE(movement->IsMoving());
    EXPECT_TRUE(FullBodyIs(*hero, "Moving"));

    // He gets 0.6 s to slow down. Only then is his place noted and compared half a second later,
    // so the slide to a halt is not mistaken for walking.
    Release();
    t.StepSeconds(0.6);
    const engine::Vector3 stopped = hero->Position();
    t.StepSeconds(0.5);
    EXPECT_LT(HorizontalDistance(hero->Position(), stopped), 0.01f) << "he stands";
    EXPECT_TRUE(FullBodyIs(*hero, "Idle"));
    ExpectQuiet("the drag and the release");
}

TEST_F(CharactersSandboxMovementTest, HoldingWWalksTheSameWaySprintsAfterTheWaitAndASharpTurnEndsTheSprint)
{
    PlaceHeroInTheOpen();
    // A cast to a reference throws if the hero has another kind of movement, so the test ends here
    // and not at a null pointer.
    auto& direction = dynamic_cast<Quorvane::Characters::CharacterDirectionMovement&>(*movement);
    const float timeToSprint = direction.Sprint().TimeToStartSprint();
    // The walk below lasts this time less 0.2 s, so a shorter wait would leave nothing to step.
    ASSERT_GT(timeToSprint, 0.2f);
    int started = 0;
    int ended = 0;
    // The events call a member function on an object, so each counter is an object pointing at its
    // own integer. Both live on this stack frame and are removed from the events at the end,
    // before they go out of scope.
    struct Counter
    {
        int* count;
        void On(CharacterMovementBase&) { ++*count; }
    } startCounter{&started}, endCounter{&ended};
    movement->SprintingStarted.Add<&Counter::On>(startCounter);
    movement->SprintingEnded.Add<&Counter::On>(endCounter);

    const engine::Vector3 start = hero->Position();
    Driver().KeyDown(engine::KeyCode::W);
    // Stops 0.2 s short of the wait, to show that the sprint does not come early.
    t.StepSeconds(timeToSprint - 0.2f);
    EXPECT_LT(AngleBetween(hero->Position() - start, cameraForward), 2.0f) << "W walks along the camera's forward";
    EXPECT_FALSE(movement->IsSprinting()) << "not before the wait";
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(FullBodyIs(*hero, "Moving"));

    // The 0.6 s cover the 0.2 s still missing and leave 0.4 s to spare.
    EXPECT_TRUE(StepUntil([&] { return movement->IsSprinting(); }, 0.6f)) << "he sprints after the wait";
    // Time for the animator to reach the sprinting state, and for a wrongly repeated start event
    // to show in the count.
    t.StepSeconds(0.4);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(FullBodyIs(*hero, "Sprinting"));
    EXPECT_LT(AngleBetween(hero->Position() - start, cameraForward), 2.0f);

    // The joystick takes over from the keys, 35 degrees off the course at once: more than a frame's allowance.
    TouchAndDrag(35.0f);
    // The key goes up only after the joystick is dragged, so the hero has a direction throughout.
    // The sprint therefore ends because of the turn and not because the input stopped.
    Driver().KeyUp(engine::KeyCode::W);
    t.Step();
    EXPECT_FALSE(movement->IsSprinting());
    EXPECT_EQ(ended, 1);
    t.StepSeconds(0.5);
    EXPECT_FALSE(FullBodyIs(*hero, "Sprinting"));
    // Measured from a new point, since the way from `start` would mix the old course with the new
    // one. The angle may lie between 32 and 38 degrees.
    const engine::Vector3 before = hero->Position();
    t.StepSeconds(0.3);
    EXPECT_NEAR(AngleBetween(hero->Position() - before, cameraForward), 35.0f, 3.0f) << "he walks the new way";
    Release();
    movement->SprintingStarted.Remove<&Counter::On>(startCounter);
    movement->SprintingEnded.Remove<&Counter::On>(endCounter);
    ExpectQuiet("the walk, the sprint and the turn");
}

TEST_F(CharactersSandboxMovementTest, WithABlockerRegisteredNeitherTheKeysNorTheJoystickMoveTheHero)
{
    PlaceHeroInTheOpen();
    engine::GameObject& blockers = t->Scenes().ActiveScene()->CreateGameObject("Blockers");
    Blocker& blocker = blockers.AddComponent<Blocker>();
    playerInput->AddInputBlocker(blocker);
    EXPECT_FALSE(playerInput->InputIsEnabled());

    const engine::Vector3 start = hero->Position();
    // The key is tried alone for half a second, then together with the joystick, against the same
    // starting point.
    Driver().KeyDown(engine::KeyCode::W);
    t.StepSeconds(0.5);
    TouchAndDrag(0.0f);
    t.StepSeconds(0.5);
    EXPECT_LT(HorizontalDistance(hero->Position(), start), 0.01f);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_TRUE(FullBodyIs(*hero, "Idle"));

    // Key and touch are both still held, so the hero must set off again without a new press.
    playerInput->RemoveInputBlocker(blocker);
    t.StepSeconds(0.5);
    EXPECT_GT(HorizontalDistance(hero->Position(), start), 1.0f) << "the input steers again once the blocker is gone";
    Release();
    Driver().KeyUp(engine::KeyCode::W);
    ExpectQuiet("the blocked input");
}

TEST_F(CharactersSandboxMovementTest, TheWorkerReachesEachPatrolPointFacingItsWayBeforeTheNext)
{
    ASSERT_TRUE(patrol->Enabled());
    // Four arrivals over three points take the index through its wrap, where (2 + 1) % 3 = 0, and
    // back to the first target.
    for (int lap = 0; lap < 4; ++lap)
    {
        SCOPED_TRACE(lap);
        // Index, place and facing are copied before the wait, because `CurrentPoint()` refers to
        // the next point once the index moves on.
        const std::size_t index = patrol->CurrentIndex();
        const engine::Transform& point = *patrol->CurrentPoint();
        const engine::Vector3 target = point.Position();
        const engine::Vector3 facing = point.Forward();
        ASSERT_TRUE(StepUntil([&] { return patrol->CurrentIndex() != index; }, 15.0f)) << "it never got there";
        EXPECT_EQ(patrol->CurrentIndex(), (index + 1) % 3);
        // `StepUntil` returns on the frame where the index changed, so place and facing are those
        // of the arrival. The worker must have turned to the point's direction before the patrol
        // moved on.
        EXPECT_LT(HorizontalDistance(worker->Position(), target), 0.3f);
        EXPECT_LT(AngleBetween(worker->GetTransform().Forward(), facing), 10.0f);
    }
    ExpectQuiet("the patrol");
}

TEST_F(CharactersSandboxMovementTest, APushingHitKnocksTheWorkerBackAndItWalksOnToTheSamePoint)
{
    const std::size_t index = patrol->CurrentIndex();
    const engine::Vector3 target = patrol->CurrentPoint()->Position();
    // Long enough to be walking. The two assertions make sure that the worker is moving and has
    // not reached its point yet, or the push would be measured against the wrong target.
    t.StepSeconds(0.8);
    ASSERT_TRUE(worker->Movement()->IsMoving());
    ASSERT_EQ(patrol->CurrentIndex(), index) << "still on its way";

    // From straight ahead of it, so that the push sends it back the way it came.
    const engine::Vector3 ahead = Flat(worker->GetTransform().Forward());
    const engine::Vector3 before = worker->Position();
    const float distanceBefore = HorizontalDistance(before, target);
    // The hit's origin lies 1.5 ahead of the worker, so the push points backward. Ten points of
    // damage leave it alive.
    worker->Health().ApplyDamage(10, before + ahead * 1.5f, Quorvane::Combat::Weapons::AttackData::Default());
    t.StepSeconds(0.3);
    EXPECT_GT(HorizontalDistance(worker->Position(), target), distanceBefore + 0.2f) << "knocked back";
    // The dot product measures the shift along the old heading: a shove of 0.5 straight back gives
    // -0.5. Together with the distance above, it tells a push backward from one sideways.
    EXPECT_LT(engine::Vec::Dot(worker->Position() - before, ahead), -0.2f);
    EXPECT_TRUE(worker->Health().IsAlive());

    // The index must not have moved during the push, so its first change means that the worker
    // reached the interrupted point.
    ASSERT_TRUE(StepUntil([&] { return patrol->CurrentIndex() != index; }, 15.0f));
    EXPECT_LT(HorizontalDistance(worker->Position(), target), 0.3f) << "it walked on to the same point";
    ExpectQuiet("the push");
}

TEST_F(CharactersSandboxMovementTest, ALethalHitPlaysADeathAndStopsTheWorker)
{
    t.StepSeconds(0.8);
    ASSERT_TRUE(worker->Movement()->IsMoving());
    // The same kind of hit from ahead, with damage far beyond the worker's health.
    worker->Health().ApplyDamage(1000, worker->Position() + Flat(worker->GetTransform().Forward()),
                                 Quorvane::Combat::Weapons::AttackData::Default());
    t.StepSeconds(0.5);
    EXPECT_FALSE(worker->Health().IsAlive());
    EXPECT_FALSE(worker->IsLogicEnabled());
    // Any of the listed deaths will do; the test does not fix which one is picked.
    EXPECT_TRUE(FullBodyStartsWith(*worker, "Death_"));
    // Noted half a second after the hit, so the first push is over and any later sliding shows.
    const engine::Vector3 fallen = worker->Position();
    t.StepSeconds(1.5);
    EXPECT_LT(HorizontalDistance(worker->Position(), fallen), 0.01f) << "it lies where it fell";
    EXPECT_FALSE(patrol->Enabled()) << "the patrol gave up on it";
    EXPECT_TRUE(FullBodyStartsWith(*worker, "Death_"));
    ExpectQuiet("the death");
}

TEST_F(CharactersSandboxMovementTest, TheHeroWalkingIntoTheWorkerBumpsItAndItsHeadTurnsToHim)
{
    HoldWorker();
    // The hero comes from the worker's right, along the camera's forward.
    const engine::Vector3 workerAt = worker->Position();
    // Three units back along the camera's forward, so that holding W leads him straight into the
    // worker.
    movement->TeleportTo(workerAt - cameraForward * 3.0f, cameraForward);
    t.StepSeconds(0.2);
    int bumps = 0;
    Character* bumper = nullptr;
    // Subscribed after the teleport and its settling time, so only what follows is counted. The
    // handler writes to locals by reference.
    worker->Bumped.Subscribe(
        [&](Character&, const engine::Vector3&, const engine::Vector3&, Quorvane::Characters::IPositionProvider* by)
        {
            ++bumps;
            // A cast across from the interface to the character; it gives null if something other
            // than a character did the bumping.
            bumper = dynamic_cast<Character*>(by);
        });

    const engine::Transform& head = *worker->Visual()->GetTransform().Find("Hips/Spine/Head");
    const engine::Vector3 towardHero = Flat(hero->Position() - head.Position());
    // The body's angle to the hero before he walks is the yardstick. The worker is held, so a head
    // that merely followed the body would stay near this value.
    const float bodyAngle = AngleBetween(worker->GetTransform().Forward(), towardHero);
    Driver().KeyDown(engine::KeyCode::W);
    ASSERT_TRUE(StepUntil([&] { return bumps > 0; }, 2.0f)) << "no bump";
    EXPECT_EQ(bumper, hero) << "bumped by the hero";
    Driver().KeyUp(engine::KeyCode::W);
    // Gives the head time to turn after the bump.
    t.StepSeconds(1.5);
    // The direction is worked out again from where the hero now stands. The head must be at least
    // 15 degrees closer to it than the body was.
    const float headAngle = AngleBetween(head.Forward(), Flat(hero->Position() - head.Position()));
    EXPECT_LT(headAngle, bodyAngle - 15.0f) << "the head turned toward him (body " << bodyAngle << ")";
    ExpectQuiet("the bump");
}

TEST_F(CharactersSandboxMovementTest, HisStepsSoundOfStoneOnThePathAndOfGrassPastIt)
{
    // The service is registered under its interface; the cast reaches the concrete player, whose
    // source list and index the test reads.
    auto* audio = dynamic_cast<Quorvane::Audio::GlobalAudioPlayer*>(
        Quorvane::Core::ProjectServices::GetService<Quorvane::Audio::IGlobalAudioPlayer>());
    ASSERT_NE(audio, nullptr) << "the project binds the game's audio player";
    // He starts at the near end of the stone path, which runs along the camera's forward.
    const engine::Transform& path = Root("StonePath").GetTransform();
    ASSERT_LT(AngleBetween(path.Forward(), cameraForward), 1.0f);
    // He starts 2.6 units behind the path's centre, facing along it, so one straight walk covers
    // the stone and then the grass.
    movement->TeleportTo(path.Position() - path.Forward() * 2.6f, cameraForward);
    t.StepSeconds(0.3);

    // Each step takes the player's next source; its clip tells the surface.
    std::vector<std::string> steps;
    // Read after the teleport has settled, so sounds started before the walk are left out.
    int next = audio->NextAudioSourceIndex();
    Driver().KeyDown(engine::KeyCode::W);
    // The sources are read after every frame, because they are reused in turn and a later sound
    // would replace the clip.
    for (int frame = 0; frame < static_cast<int>(1.6f / Frame); ++frame)
    {
        t.Step();
        // Catches up with every source taken in this frame, going round the ring of 32: from 31
        // with the player's index now at 1, it reads 31 and 0 and stops.
        for (; next != audio->NextAudioSourceIndex(); next = (next + 1) % 32)
        {
            const engine::AudioSource& source = *audio->AudioSources()[static_cast<std::size_t>(next)];
            steps.push_back(source.Clip() ? source.Clip()->Path() : "none");
        }
    }
    Driver().KeyUp(engine::KeyCode::W);
    ASSERT_GE(steps.size(), 4u) << "he walked and sprinted past the path's far end";
    const std::string stone = "audio/clips/FootstepStone";
    const std::string grass = "audio/clips/FootstepGrass";
    EXPECT_EQ(steps.front(), stone);
    EXPECT_EQ(steps.back(), grass);
    // Stone, then only grass once he has left the path.
    std::size_t firstGrass = 0;
    // Counts the unbroken run of stone at the start. Everything after it must be grass, so stone,
    // grass, stone fails even though the first and last steps might look right.
    while (firstGrass < steps.size() && steps[firstGrass] == stone)
        ++firstGrass;
    for (std::size_t i = firstGrass; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], grass) << "step " << i;
    ExpectQuiet("the steps");
}

TEST_F(CharactersSandboxMovementTest, SteadyFramesOfTheHeroWalkingAndTheWorkerPatrollingAllocateNothing)
{
    // Along the screen's right, clear of the patrol, so that he meets no one: what only starts (a character
    // first entering his trigger) is no steady frame.
    const engine::Vector3 right = Flat(Root("Main Camera").GetTransform().Right());
    // Open ground to the screen's right, matching the 90-degree drag below.
    movement->TeleportTo(engine::Vector3{-13.0f, 0.0f, 1.0f}, right);
    t.StepSeconds(0.3);
    TouchAndDrag(90.0f);
    // He walks, sprints and raises his dust; the worker is on its way.
    t.StepSeconds(1.5);
    // The measuring starts only when both are in full motion, since starting to sprint or walk may
    // allocate once.
    ASSERT_TRUE(movement->IsSprinting());
    ASSERT_TRUE(worker->Movement()->IsMoving());
    std::string allocating;
    for (int frame = 0; frame < 60; ++frame)
    {
        // A new counter for each frame, so every count belongs to one step.
        engine::testing::AllocationCounter counter;
        t.Step();
        // The count is read before the text is extended, so the allocations made by building the
        // report are not charged to the game.
        if (counter.Count() != 0)
            allocating += " frame " + std::to_string(frame) + ": " + std::to_string(counter.Count()) + ";";
    }
    // Compared as text, so a failure lists the frames at fault, for example " frame 12: 3;".
    EXPECT_EQ(allocating, "");
    // Still sprinting on the ground after the 60 frames, so the quiet frames were frames of real
    // movement.
    EXPECT_TRUE(movement->IsSprinting());
    EXPECT_TRUE(movement->IsGrounded());
    Release();
    ExpectQuiet("the steady walk");
}

} // namespace
