// The chained-chunk sandbox as the game loads it from content: a chain of three chunks (the way in, a fight,
// the boss chunk) over the catalogue asset. Once the fight chunk's enemy is dead and the hero has stood in one
// of its two zones for its time, the boss chunk attaches at that zone's end, two chunks are shown, and the boss
// chunk's two enemies walk across the joint to the hero over the rebuilt navigation.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkProgression.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkRaidTarget.h"
#include "game/combat/Raid/ProceduralGeneration/ConnectionPoint.h"
#include "game/combat/Raid/ProceduralGeneration/RaidChunk.h"
#include "game/combat/Raid/ProceduralGeneration/SpawnCharactersChunkAction.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Splines/Contracts/SplineRoad.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::Characters::Character;
using Quorvane::Raid::ProceduralGeneration::ChunkProgression;
using Quorvane::Raid::ProceduralGeneration::ChunkRaidTarget;
using Quorvane::Raid::ProceduralGeneration::RaidChunk;
using Quorvane::Raid::ProceduralGeneration::SpawnCharactersChunkAction;

// Distance over the ground plane with height dropped: points that differ by (3, 5, 4) are 5 apart.
// A check that cares about height has to test y itself.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b)
{
    return glm::length(engine::Vector3{a.x - b.x, 0.0f, a.z - b.z});
}

class ChunkRaidSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    // Both tests begin five frames after the load, with the chain already set up. The first test
    // asserts that the two pointers were found.
    ChunkRaidSandboxTest()
    {
        t.LoadScene("ChunkRaidSandbox");
        t.Step(5);
        engine::Scene& scene = *t->Scenes().ActiveScene();
        chain = scene.FindRoot("Chunks")->GetComponent<ChunkProgression>();
        hero = scene.FindRoot("Hero")->GetComponent<Character>();
    }

    // Takes the action from the chunk's object or its children and dereferences it unchecked, so
    // it may be called only for a chunk that has one; the tests pass the fight and boss chunks.
    static SpawnCharactersChunkAction& Enemies(const RaidChunk& chunk)
    {
        return *chunk.GetGameObject().GetComponentInChildren<SpawnCharactersChunkAction>();
    }

    int ShownCount() const
    {
        int shown = 0;
        for (const engine::Ref<RaidChunk>& chunk : chain->AllChunks())
            shown += chunk->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Borrowed from the loaded scene, which owns the components.
    ChunkProgression* chain = nullptr;
    Character* hero = nullptr;
};

TEST_F(ChunkRaidSandboxTest, TheChainOfThreeStartsInTheFightChunkWithOneEnemyAndItsGatesOpen)
{
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(hero, nullptr);
    std::vector<std::string> names;
    for (const engine::Ref<RaidChunk>& chunk : chain->AllChunks())
        names.push_back(chunk->GetGameObject().Name());
    // The order matters as well as the names: both tests reach the fight chunk as index 1, and the
    // second takes the boss chunk as index 2.
    EXPECT_EQ(names, (std::vector<std::string>{"StartChunk", "CombatChunk", "BossChunk"}));
    RaidChunk& fight = *chain->AllChunks()[1];
    EXPECT_EQ(chain->ActiveChunk(), &fight);
    EXPECT_EQ(ShownCount(), 2);
    EXPECT_EQ(Enemies(fight).SpawnedCharacters().size(), 1u);
    ASSERT_NE(fight.MainGates(), nullptr);
    EXPECT_TRUE(fight.MainGates()->Door()->Opened());
    EXPECT_FALSE(t->Scenes().ActiveScene()->FindRoot("TempGround")->ActiveSelf());
    // Its road was swept once along its straight spline, when the chain set the chunk up.
    auto* road = fight.GetTransform().Find("Roads/Road")->GetGameObject().GetComponent<Quorvane::Splines::SplineRoad>();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->RebuildsCount(), 1);
    ASSERT_NE(road->BuiltMesh(), nullptr);
    EXPECT_EQ(road->BuiltMesh()->VertexCount(), 10 * 4 * 4);
    ExpectQuiet("the sandbox's start");
}

TEST_F(ChunkRaidSandboxTest, AfterTheFightAndAZoneTheBossChunkAttachesThereAndItsEnemiesWalkAcrossTheJointToTheHero)
{
    RaidChunk& fight = *chain->AllChunks()[1];
    RaidChunk& boss = *chain->AllChunks()[2];
    // Killed directly, so the test doesn't depend on how a fight would go.
    Enemies(fight).SpawnedCharacters()[0]->Health().Kill();
    t.Step(2);

    // The hero steps into the right zone and stays there for its 2 s.
    ChunkRaidTarget& right = *fight.InteractionTargets()[1];
    ChunkRaidTarget& left = *fight.InteractionTargets()[0];
    engine::Transform* zone = right.GetTransform().Find("Zone");
    ASSERT_NE(zone, nullptr);
    hero->TeleportToPoint(*zone);
    // At 60 frames a second this allows 4 s, twice the time the zone needs, and it stops in the
    // frame that completes the target.
    for (int frame = 0; frame < 240 && !right.TargetCompleted(); ++frame)
        t.Step();
    ASSERT_TRUE(right.TargetCompleted());
    EXPECT_FALSE(left.TargetCompleted());

    // No step runs between the completion and these checks, so the chain has to switch chunks,
    // attach the boss chunk and close the gates within that same frame.
    EXPECT_EQ(chain->ActiveChunk(), &boss);
    EXPECT_LT(GroundDistance(boss.StartPoint()->Position(), right.TargetConnectionPoint()->Position()), 1e-3f);
    // Two of three are shown and the next check finds the first one hidden, so the shown pair is
    // the fight and the boss chunk.
    EXPECT_EQ(ShownCount(), 2);
    EXPECT_FALSE(chain->AllChunks()[0]->GetGameObject().ActiveSelf()) << "the way in is hidden";
    EXPECT_FALSE(fight.MainGates()->Door()->Opened()) << "the gates closed behind the hero";

    // The boss chunk's ground is in the navigation now.
    auto* navigation = t->FindModule<engine::NavigationWorld>();
    ASSERT_NE(navigation, nullptr);
    engine::NavMeshHit hit;
    // Given in the boss chunk's own space and converted, so the point follows the chunk to
    // whichever zone it was attached at.
    const engine::Vector3 deepInBoss = boss.GetTransform().TransformPoint({0.0f, 0.0f, 15.0f});
    EXPECT_TRUE(navigation->SamplePosition(deepInBoss, 0.5f, -1, hit));

    SpawnCharactersChunkAction& guards = Enemies(boss);
    // Has to stop the test on a wrong count: with an empty list the arrival loop below would
    // succeed at once.
    ASSERT_EQ(guards.SpawnedCharacters().size(), 2u) << "chunk number 2 brings two";
    const engine::Vector3 joint = right.TargetConnectionPoint()->Position();
    const engine::Vector3 ahead = boss.GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
    // The dot product measures how far a guard stands past the joint along the chunk's forward
    // direction, ignoring any sideways offset. Starting beyond 5 proves that the later check,
    // below 1, can pass only after a real walk.
    for (const engine::Ref<Character>& guard : guards.SpawnedCharacters())
        EXPECT_GT(glm::dot(guard->GetTransform().Position() - joint, ahead), 5.0f) << "they start deep in the chunk";

    bool arrived = false;
    for (int frame = 0; frame < 60 * 15 && !arrived; ++frame)
    {
        t.Step();
        // Starts true in each frame and turns false at a guard that is too far, so both must be
        // near in the same frame: distances of 2.0 and 3.0 keep the loop going, for at most 900
        // frames or 15 s.
        arrived = true;
        for (const engine::Ref<Character>& guard : guards.SpawnedCharacters())
            arrived =
                arrived && GroundDistance(guard->GetTransform().Position(), hero->GetTransform().Position()) < 2.5f;
    }
    EXPECT_TRUE(arrived);
    for (const engine::Ref<Character>& guard : guards.SpawnedCharacters())
    {
        const engine::Vector3 at = guard->GetTransform().Position();
        // Allows up to one unit past the joint: a guard at -2 or 0.5 passes, one at 1.5 has not
        // come across.
        EXPECT_LT(glm::dot(at - joint, ahead), 1.0f) << "at the hero, on the fight chunk's side of the joint";
        // Arrival was judged without height, so a guard that sank or floated on the way would show
        // only here.
        EXPECT_NEAR(at.y, 0.0f, 0.3f) << "on the ground";
    }
    ExpectQuiet("the chain's run");
}

} // namespace
