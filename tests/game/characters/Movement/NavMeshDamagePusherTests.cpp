/*
 * Checks how a knock-back moves a character that walks on a nav mesh, how long it lasts, and that
 * its end sends the character on to the destination it last had. Some tests call Push with an
 * exact direction and power; others deal damage and let the hit reach the pusher through the
 * character's health. They then step the engine and watch IsPushing, while a journal on
 * DestinationChanged records what is sent to the movement. Death, the logic switch, frames of zero
 * time and a character without nav mesh movement are covered too.
 */
#include "CharacterNavMeshMovementFixture.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "tests/game/characters/support/NeutralMovement.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace QuorvaneTests::NavMovement
{
namespace
{

using Quorvane::Combat::Weapons::AttackData;

const engine::Vector3 East{1.0f, 0.0f, 0.0f};
// Serves as both the lower and the upper bound of a duration, which pins a push to exactly one
// step.
constexpr float OneFrame = NavCharacterTest::Frame;

// Records the destinations a movement announces from the moment the journal is built, so what was
// sent earlier does not count. The subscription holds a pointer to the journal, which therefore
// must not be moved and has to live while the movement can still raise the event.
class DestinationJournal
{
public:
    explicit DestinationJournal(CharacterNavMeshMovement& movement)
    {
        movement.DestinationChanged.Subscribe(
            [this](CharacterNavMeshMovement&, const engine::Vector3& position, const engine::Vector3& forward)
            {
                positions.push_back(position);
                forwards.push_back(forward);
            });
    }

    // Both lists grow together: the same index belongs to the same announcement.
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> forwards;
};

bool IsFinite(const engine::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

struct PushCase
{
    const char* name;
    engine::Vector3 direction;
    float power;
    // The knock-back ends within [earliest, latest] seconds after the hit.
    float earliest;
    float latest;
    // The farthest it gets along the direction, while its agent steers back to where it stood. [Units: wu]
    float leastPushed;
    float mostPushed;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const PushCase& c)
{
    return out << c.name;
}

class PushDurationTest : public NavCharacterTest, public ::testing::WithParamInterface<PushCase>
{
};

// A push lasts |velocity| / 5 s at most and ends once the eased velocity falls to 1: with the ease-in-out fall
// that is when 90 % of 10 (80 % of 5) is gone, 1.59 s (0.71 s) in. Power 1 or less, or no direction, ends on the
// first frame. Each end sends the character on to the destination it last had.
TEST_P(PushDurationTest, APushEndsOnceItsEasedVelocityFallsToOneAndTheWorkerWalksOn)
{
    const PushCase& c = GetParam();
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-6.0f, 0.0f, 0.0f}, true);
    const engine::Vector3 start = worker.movement->Position();
    DestinationJournal journal(*worker.movement);
    worker.pusher->Push(c.direction, c.power);
    ASSERT_TRUE(worker.pusher->IsPushing());
    int frames = 0;
    float pushed = 0.0f;
    // The cap turns a push that never ends into a failed upper bound instead of an endless loop.
    while (worker.pusher->IsPushing() && frames < 600)
    {
        engine.Step(1);
        ++frames;
        // The maximum is kept because the agent steers back during the push, so the distance at
        // the end can be smaller than the farthest one.
        pushed = std::max(pushed, HorizontalDistance(worker.movement->Position(), start));
    }
    const float seconds = static_cast<float>(frames) * Frame;
    EXPECT_GE(seconds, c.earliest);
    EXPECT_LE(seconds, c.latest);
    EXPECT_GE(pushed, c.leastPushed);
    EXPECT_LE(pushed, c.mostPushed);
    // The distance has no sign, so the direction is checked separately, and only for the cases
    // that are expected to move at all.
    if (c.leastPushed > 0.0f)
    {
        EXPECT_GT(worker.movement->Position().x, start.x) << "pushed the wrong way";
    }
    // An assertion that stops the test, since the next line reads the first entry.
    ASSERT_EQ(journal.positions.size(), 1u) << "the end re-issues the remembered destination";
    EXPECT_EQ(journal.positions[0], start) << "never sent anywhere, it goes back to where it stood";
}

// With power 10 the limit is 10 / 5 = 2 s, and the push is over at about 1.59 s, inside 1.55 to
// 1.65. A push of power 1 moves for a single frame, and power 0.5 covers half that distance, so
// its bounds are half as large.
INSTANTIATE_TEST_SUITE_P(Cases, PushDurationTest,
                         ::testing::Values(PushCase{"PowerTen", East, 10.0f, 1.55f, 1.65f, 4.0f, 10.0f},
                                           PushCase{"PowerFive", East, 5.0f, 0.66f, 0.75f, 0.8f, 2.5f},
                                           PushCase{"PowerOne", East, 1.0f, OneFrame, OneFrame, 0.01f, 0.05f},
                                           PushCase{"PowerHalf", East, 0.5f, OneFrame, OneFrame, 0.005f, 0.025f},
                                           PushCase{"PowerZero", East, 0.0f, OneFrame, OneFrame, 0.0f, 0.001f},
                                           PushCase{"NoDirection", engine::Vector3{0.0f}, 10.0f, OneFrame, OneFrame,
                                                    0.0f, 0.001f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavCharacterTest, AHitWithPushPowerKnocksTheWorkerBackAndItWalksOnToTheSamePoint)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-8.0f, 0.0f, 0.0f}, true);
    DestinationJournal journal(*worker.movement);
    const engine::Vector3 goal{8.0f, 0.0f, 0.0f};
    // Makes the first journal entry. The end of the knock-back has to add the second, with the
    // same point and facing.
    worker.movement->MoveTo(goal, East);
    engine.StepSeconds(1.0);
    const float before = HorizontalDistance(worker.movement->Position(), goal);
    // Struck from the way it walks: the default attack pushes with 5.
    const engine::Vector3 origin = worker.movement->Position() + engine::Vector3{1.0f, 1.0f, 0.0f};
    // The push leads away from the origin. That point lies one unit ahead of the worker, so he is
    // thrown back and his distance to the goal grows; its height adds nothing to the horizontal
    // push.
    worker.character->Health().ApplyDamage(10, origin, AttackData::Default());
    ASSERT_TRUE(worker.pusher->IsPushing());
    float farthest = before;
    while (worker.pusher->IsPushing())
    {
        engine.Step(1);
        farthest = std::max(farthest, HorizontalDistance(worker.movement->Position(), goal));
    }
    EXPECT_GT(farthest - before, 0.5f) << "not knocked back";
    ASSERT_EQ(journal.positions.size(), 2u);
    EXPECT_EQ(journal.positions[1], goal);
    EXPECT_EQ(journal.forwards[1], East);
    ASSERT_TRUE(StepUntil([&] { return worker.movement->IsStandingAtAndFacing(goal, East); }, 12.0f));
}

TEST_F(NavCharacterTest, AHitFromStraightAboveMovesNothingAndEndsAtOnce)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f}, true);
    DestinationJournal journal(*worker.movement);
    const engine::Vector3 start = worker.movement->Position();
    // Between this origin and the worker there is no horizontal offset, hence no direction to push
    // in. The knock-back still begins and ends on the next frame, which is why one destination is
    // announced.
    worker.character->Health().ApplyDamage(10, start + engine::Vector3{0.0f, 2.0f, 0.0f}, AttackData::Default());
    engine.Step(1);
    EXPECT_FALSE(worker.pusher->IsPushing());
    EXPECT_LT(HorizontalDistance(worker.movement->Position(), start), 0.001f);
    EXPECT_EQ(journal.positions.size(), 1u);
}

// A paused game steps frames of zero time: a push with no speed used to divide 0 by 0 there, and the NaN went
// into the agent's position.
TEST_F(NavCharacterTest, OnAPausedFrameAPushWithNoSpeedEndsAtOnceAndAPushWithSpeedWaits)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f}, true);
    DestinationJournal journal(*worker.movement);
    const engine::Vector3 start = worker.movement->Position();
    engine.SetFrameTime(0.0f);
    engine.Step(1);
    worker.pusher->Push(engine::Vector3{0.0f}, 5.0f);
    engine.Step(1);
    EXPECT_FALSE(worker.pusher->IsPushing());
    EXPECT_TRUE(IsFinite(worker.movement->Position()));
    EXPECT_EQ(worker.movement->Position(), start);
    EXPECT_EQ(journal.positions.size(), 1u);

    // This push has a speed of 5 to lose, but no time passes in which to lose it. It must neither
    // end nor move the worker during ten such frames.
    worker.pusher->Push(East, 5.0f);
    engine.Step(10);
    EXPECT_TRUE(worker.pusher->IsPushing()) << "no time passed";
    EXPECT_EQ(worker.movement->Position(), start);
    engine.SetFrameTime(Frame);
    // Power 5 keeps pushing for about 0.71 s, so after 0.5 s the worker is still on his way out
    // and clearly displaced.
    engine.StepSeconds(0.5);
    EXPECT_GT(worker.movement->Position().x - start.x, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return !worker.pusher->IsPushing(); }, 2.0f));
    EXPECT_TRUE(IsFinite(worker.movement->Position()));
}

TEST_F(NavCharacterTest, ALethalHitEndsTheKnockBackAndTheWorkerStopsWhereItFell)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-8.0f, 0.0f, 0.0f}, true);
    worker.movement->MoveTo(engine::Vector3{8.0f, 0.0f, 0.0f}, East);
    engine.StepSeconds(1.0);
    ASSERT_TRUE(worker.movement->IsMoving());
    // Struck from behind, so a knock-back that outlived the worker would carry him further along
    // his way.
    const engine::Vector3 origin = worker.movement->Position() - East;
    worker.character->Health().ApplyDamage(1000, origin, AttackData::Default());
    // No frame is stepped between the hit and these checks: the death has to end the push and
    // switch off pusher and agent within the call that deals the damage.
    EXPECT_FALSE(worker.character->Health().IsAlive());
    EXPECT_FALSE(worker.pusher->IsPushing());
    EXPECT_FALSE(worker.pusher->Enabled());
    EXPECT_FALSE(worker.agent->Enabled()) << "death switches the movement's logic off";
    const engine::Vector3 fallen = worker.movement->Position();
    engine.StepSeconds(1.0);
    EXPECT_EQ(worker.movement->Position(), fallen);
}

TEST_F(NavCharacterTest, TheLogicSwitchPausesAKnockBackAndNeverStartsOne)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f}, true);
    EXPECT_FALSE(worker.pusher->Enabled()) << "off except during a knock-back";
    // Switching the logic on without a push in progress must leave the pusher off.
    worker.pusher->OnLogicEnabled();
    EXPECT_FALSE(worker.pusher->Enabled());
    worker.pusher->Push(East, 5.0f);
    // Turns the updates off but keeps the push, so Enabled and IsPushing disagree until the logic
    // comes back.
    worker.pusher->OnLogicDisabled();
    EXPECT_FALSE(worker.pusher->Enabled());
    // 60 frames are more than the 0.71 s such a push takes, so it would be over had its time kept
    // running.
    engine.Step(60);
    EXPECT_TRUE(worker.pusher->IsPushing()) << "a paused knock-back does not run out";
    worker.pusher->OnLogicEnabled();
    EXPECT_TRUE(worker.pusher->Enabled());
    // Still pushing after the first step: the paused frames were not added to the elapsed time.
    engine.Step(1);
    EXPECT_TRUE(worker.pusher->IsPushing());
    ASSERT_TRUE(StepUntil([&] { return !worker.pusher->IsPushing(); }, 2.0f));
}

TEST_F(NavCharacterTest, APusherIsItsOwnPushableAndStandsWhereItsCharacterStands)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{3.0f, 0.0f, -2.0f}, true);
    Quorvane::Characters::IPushableProvider& provider = *worker.pusher;
    EXPECT_EQ(provider.Pushable(), worker.pusher);
    EXPECT_EQ(worker.pusher->Position(), worker.character->Position());
    worker.pusher->SetDestinationAndRotation(engine::Vector3{-4.0f, 0.0f, 4.0f}, East);
    // Too weak to last beyond one frame. The worker must then reach the destination that was given
    // through the pusher, not the spot he was pushed from.
    worker.pusher->Push(East, 0.5f);
    engine.Step(1);
    ASSERT_TRUE(StepUntil([&] { return worker.movement->IsStandingAtAndFacing({-4.0f, 0.0f, 4.0f}, East); }, 12.0f));
}

namespace
{
// A movement that is not a CharacterNavMeshMovement, which is all the next test needs from it.
class PlainMovement final : public QuorvaneTests::NeutralMovement
{
};
} // namespace

TEST_F(NavCharacterTest, APusherOnACharacterWithoutNavMeshMovementLogsAndStaysInert)
{
    engine::GameObject& root = Scene().CreateGameObject("Hero");
    auto& movement = root.AddComponent<PlainMovement>();
    auto& character = root.AddComponent<Character>();
    auto& pusher = root.AddComponent<NavMeshDamagePusher>();
    SetField(character, "_movement", engine::Ref<CharacterMovementBase>(movement));
    // Lists the pusher among the character's data users by hand; the error is expected once
    // Initialize has run.
    SetField(character, "_characterDataUsers",
             std::vector<engine::Ref<ICharacterDataUser>>{engine::Ref<ICharacterDataUser>(pusher)});
    character.Construct({}, {}, {}, {});
    character.Initialize();
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "NavMeshDamagePusher placed on character without CharacterNavMeshMovement!"));
    const engine::Vector3 start = character.Position();
    // Tries both ways into a push, a hit and a direct call. Neither may start one, and the
    // position must stay exactly the same.
    character.Health().ApplyDamage(10, start - East, AttackData::Default());
    pusher.Push(East, 10.0f);
    EXPECT_FALSE(pusher.IsPushing());
    engine.Step(10);
    EXPECT_EQ(character.Position(), start);
}

} // namespace QuorvaneTests::NavMovement
