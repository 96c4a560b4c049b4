// Chained-chunk raids: the chain's make-up and numbering, where each chunk lands, which chunks are shown, what
// a chunk offers when, the enemies each chunk brings, and the configuration errors of the catalogue.

#include "ChunksFixture.h"
#include "engine/core/Log.h"
#include "game/characters/Characters/CharacterHealth.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

// Adds nothing to ChunksFixture but a suite name. The tests fill the catalogue first and build the
// chain after it; Chain returns with the first chunk to be played already attached.
class ChunkProgressionTest : public ChunksFixture
{
};

float Distance(const engine::Vector3& a, const engine::Vector3& b)
{
    return glm::length(a - b);
}

// Degrees of the turn that leads from a to b, 0 when they are equal.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b)
{
    return glm::degrees(glm::angle(glm::inverse(a) * b));
}

struct CountCase
{
    int count;
    std::vector<std::string> chain;
};

// The count includes the start and boss chunks, and combat chunks fill the rest: 4 gives two of
// them, 2 gives none. A count of 1 still gets both ends, so it builds the same chain as 2.
TEST_F(ChunkProgressionTest, TheChainHoldsAStartChunkCombatChunksAndABossChunkAndPlaysTheSecondAsNumberOne)
{
    const std::vector<CountCase> cases = {
        {4, {"StartChunk", "Combat", "Combat", "Boss"}},
        {3, {"StartChunk", "Combat", "Boss"}},
        {2, {"StartChunk", "Boss"}},
        {1, {"StartChunk", "Boss"}},
    };
    for (const CountCase& c : cases)
    {
        SCOPED_TRACE("count " + std::to_string(c.count));
        Catalogue({{"Combat", 1, 1}}, {"Boss", 1, 1});
        ChunkProgression& chain = Chain(c.count);
        std::vector<std::string> names;
        for (const engine::Ref<RaidChunk>& chunk : chain.AllChunks())
            names.push_back(TemplateName(*chunk));
        EXPECT_EQ(names, c.chain);
        ASSERT_EQ(chain.ActiveChunk(), chain.AllChunks()[1].Get()) << "the start chunk only leads in";
        auto& action = static_cast<HandChunkAction&>(*chain.ActiveChunk()->MainActions()[0]);
        EXPECT_EQ(action.activations, std::vector<int>{1});
        EXPECT_EQ(action.initialized, 1);
        // One past the active chunk: the index names the next chunk to attach.
        EXPECT_EQ(chain.CurrentChunkIndex(), 2);
        EXPECT_FALSE(tempGround->ActiveSelf());
        // The fixture's scene lives through all cases, so this chain is switched off before the
        // next one is built.
        chain.GetGameObject().SetActive(false);
    }
}

TEST_F(ChunkProgressionTest, EveryChunkIsInitialisedOnceWithItsTargetsAndRoadsWhenTheChainIsBuilt)
{
    Catalogue({{"Combat", 2, 1}}, {"Boss", 1});
    // The template is altered before Chain runs, since the chunks are made from it at that point.
    RaidChunk& combatTemplate = *container->CombatChunks()[0];
    engine::GameObject& roads = Scene().CreateGameObject("Roads", &combatTemplate.GetTransform());
    engine::GameObject& road = Scene().CreateGameObject("Road", &roads.GetTransform());
    // Tangents a third of the 10 unit length put the control points at 0, 3.33, 6.67 and 10, which
    // makes a straight, evenly paced curve.
    const engine::Vector3 third{0.0f, 0.0f, 10.0f / 3.0f};
    road.AddComponent<engine::SplineContainer>().AddSpline(
        engine::Spline({engine::BezierKnot{{0, 0, 0}, -third, third}, engine::BezierKnot{{0, 0, 10}, -third, third}}));
    road.AddComponent<engine::MeshFilter>();
    road.AddComponent<Quorvane::Splines::SplineRoad>();
    // A child without a SplineRoad, which the set-up of the roads has to pass over.
    Scene().CreateGameObject("Rock", &roads.GetTransform());
    SetField(combatTemplate, "_roadsParent", engine::Ref(roads.GetTransform()));

    ChunkProgression& chain = Chain(4);
    // Indices 1 and 2 are the combat chunks of start, combat, combat, boss. Chunk 2 is not
    // attached yet, so its counts show that set-up does not wait for that.
    for (int i : {1, 2})
    {
        const RaidChunk& chunk = *chain.AllChunks()[static_cast<std::size_t>(i)];
        EXPECT_EQ(Target(chunk, 0).initialized, 1);
        EXPECT_EQ(Target(chunk, 1).initialized, 1);
        auto* road =
            chunk.GetTransform().Find("Roads/Road")->GetGameObject().GetComponent<Quorvane::Splines::SplineRoad>();
        EXPECT_EQ(road->RebuildsCount(), 1);
    }
    EXPECT_FALSE(chain.AllChunks()[2]->GetGameObject().ActiveSelf()) << "a chunk waits hidden until attached";
}

TEST_F(ChunkProgressionTest, AnAttachedChunkTakesTheOriginsRotationWithItsStartPointOnTheOrigin)
{
    // Turned before the chain is built, because Chain attaches the first two chunks itself.
    startPoint->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Catalogue({{"Combat", 2}}, {"Boss", 1});
    ChunkProgression& chain = Chain(4);
    const RaidChunk& first = *chain.AllChunks()[0];
    const RaidChunk& second = *chain.AllChunks()[1];
    EXPECT_LT(Distance(first.StartPoint()->Position(), startPoint->GetTransform().Position()), 1e-4f);
    EXPECT_LT(AngleBetween(first.GetTransform().Rotation(), startPoint->GetTransform().Rotation()), 0.01f);
    // The start chunk has one end point, 10 wu ahead of its start: along +x once turned by 90°.
    EXPECT_LT(Distance(second.StartPoint()->Position(), engine::Vector3{110.0f, 0.0f, 0.0f}), 1e-3f);
    EXPECT_LT(AngleBetween(second.GetTransform().Rotation(), first.EndPoints()[0]->Rotation()), 0.01f);

    // The next one lands on the second target's own end point, turned 30° further.
    Target(second, 1).Complete();
    const RaidChunk& third = *chain.AllChunks()[2];
    const ConnectionPoint& chosen = *Target(second, 1).TargetConnectionPoint();
    EXPECT_LT(Distance(third.StartPoint()->Position(), chosen.Position()), 1e-3f);
    EXPECT_LT(AngleBetween(third.GetTransform().Rotation(), chosen.Rotation()), 0.01f);
    // Makes sure the chosen end point lies apart from the first one; otherwise a chain that
    // ignored the choice would pass too.
    EXPECT_GT(Distance(chosen.Position(), second.EndPoints()[0]->Position()), 1.0f);
}

TEST_F(ChunkProgressionTest, OnlyTheChunkBeingPlayedAndTheOneJustLeftAreShown)
{
    Catalogue({{"Combat", 1}}, {"Boss", 1});
    ChunkProgression& chain = Chain(5);
    const auto& all = chain.AllChunks();
    // These are the start chunk and the first combat chunk. The fixture's count and the chain's
    // own count have to agree.
    EXPECT_EQ(ShownCount(chain), 2);
    EXPECT_EQ(chain.ShownChunksCount(), 2);
    // A chain of 5 has chunks 0 to 4, so leaving chunk 3 attaches the boss and ends the loop with
    // nothing left to attach.
    for (int played = 1; played <= 3; ++played)
    {
        SCOPED_TRACE("leaving chunk " + std::to_string(played));
        Target(*all[static_cast<std::size_t>(played)], 0).Complete();
        EXPECT_EQ(chain.ActiveChunk(), all[static_cast<std::size_t>(played) + 1].Get());
        EXPECT_EQ(ShownCount(chain), 2);
        EXPECT_TRUE(all[static_cast<std::size_t>(played)]->GetGameObject().ActiveSelf()) << "the one just left";
        // The chunk before the one just left goes: leaving 1 attaches 2, keeps 1 and hides 0.
        EXPECT_FALSE(all[static_cast<std::size_t>(played) - 1]->GetGameObject().ActiveSelf());
    }
}

TEST_F(ChunkProgressionTest, ATargetOfAChunkNoLongerPlayedOrOfTheBossChunkAttachesNothing)
{
    Catalogue({{"Combat", 2}}, {"Boss", 1});
    ChunkProgression& chain = Chain(4);
    const auto& all = chain.AllChunks();
    RaidChunk& combat = *all[1];
    Target(combat, 0).Complete();
    ASSERT_EQ(chain.ActiveChunk(), all[2].Get());
    // Index 3 means the boss chunk is still to come, so a wrongly accepted target would have
    // something to attach.
    ASSERT_EQ(chain.CurrentChunkIndex(), 3);

    // The left chunk still raises its selection, with a chunk left to attach: the chain is not moved by it.
    Target(combat, 1).Complete();
    EXPECT_EQ(chain.ActiveChunk(), all[2].Get());
    EXPECT_EQ(chain.CurrentChunkIndex(), 3);
    EXPECT_TRUE(combat.GetGameObject().ActiveSelf());
    EXPECT_FALSE(all[3]->GetGameObject().ActiveSelf());

    // The boss chunk's target ends nothing here: the scene's boss fight ends the raid.
    Target(*all[2], 0).Complete();
    ASSERT_EQ(chain.ActiveChunk(), all[3].Get());
    Target(*all[3], 0).Complete();
    EXPECT_EQ(chain.ActiveChunk(), all[3].Get());
    // Equal to the chain's length, so no chunk is left to attach.
    EXPECT_EQ(chain.CurrentChunkIndex(), 4);
    EXPECT_EQ(ShownCount(chain), 2);
    EXPECT_TRUE(all[2]->GetGameObject().ActiveSelf());
}

TEST_F(ChunkProgressionTest, AChunkOffersItsTargetsOnlyOnceEveryMainActionIsDoneAndAtOnceWithoutAny)
{
    Catalogue({{"TwoActions", 2, 2}}, {"Boss", 2, 0});
    ChunkProgression& chain = Chain(3);
    RaidChunk& combat = *chain.ActiveChunk();
    auto& first = static_cast<HandChunkAction&>(*combat.MainActions()[0]);
    auto& second = static_cast<HandChunkAction&>(*combat.MainActions()[1]);
    EXPECT_FALSE(Target(combat, 0).offered);
    EXPECT_FALSE(Target(combat, 1).offered);

    first.Complete();
    // A plain tally of reports would reach two here and offer the targets too early.
    first.Complete();
    EXPECT_FALSE(Target(combat, 0).offered) << "one action of two done, even if it reports twice";
    second.Complete();
    EXPECT_TRUE(Target(combat, 0).offered);
    EXPECT_TRUE(Target(combat, 1).offered);

    // Taking one withdraws the other; the boss chunk, without actions, offers its targets at once.
    Target(combat, 1).Complete();
    EXPECT_FALSE(Target(combat, 0).offered);
    // The name combat still refers to the chunk just left, while ActiveChunk has moved on to the
    // boss.
    RaidChunk& boss = *chain.ActiveChunk();
    EXPECT_EQ(TemplateName(boss), "Boss");
    EXPECT_TRUE(Target(boss, 0).offered);
    EXPECT_TRUE(Target(boss, 1).offered);
}

TEST_F(ChunkProgressionTest, ChunkNumberKBringsKEnemiesAndOffersItsWayOnOnceTheyAreDead)
{
    // No hand-driven actions, so the spawn action is main action 0, as the cast below relies on.
    ChunkShape fight{"Fight", 1, 0, true};
    ChunkShape boss{"Boss", 1, 0, true};
    Catalogue({fight}, boss);
    ChunkProgression& chain = Chain(4);
    // In a chain of 4, numbers 1 and 2 are fights and 3 is the boss, which brings its enemies by
    // the same rule.
    for (int number = 1; number <= 3; ++number)
    {
        SCOPED_TRACE("chunk " + std::to_string(number));
        RaidChunk& chunk = *chain.ActiveChunk();
        auto& spawn = static_cast<SpawnCharactersChunkAction&>(*chunk.MainActions()[0]);
        ASSERT_EQ(static_cast<int>(spawn.SpawnedCharacters().size()), number);
        EXPECT_EQ(spawn.AliveCharactersCount(), number);
        for (int i = 0; i < number; ++i)
        {
            Character& spawned = *spawn.SpawnedCharacters()[static_cast<std::size_t>(i)];
            EXPECT_EQ(&spawned.GetTransform().Parent()->GetGameObject(), &spawn.GetGameObject());
            // Spawn points in turn, within the offset on the ground plane.
            const engine::Transform& point = *chunk.GetTransform().Find("Spawn" + std::to_string(i % 2));
            // Two spawn points are used in turn by i % 2: in chunk 3, enemies 0 and 2 share Spawn0
            // and enemy 1 stands at Spawn1.
            const engine::Vector3 offset = spawned.GetTransform().Position() - point.Position();
            EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
            EXPECT_LE(glm::length(offset), 2.0f + 1e-4f);
        }
        EXPECT_FALSE(Target(chunk, 0).offered);
        // Killed one by one, with the check before each kill, so completion comes with the last
        // death and not sooner. No frame is stepped in between.
        for (int i = 0; i < number; ++i)
        {
            EXPECT_FALSE(spawn.IsCompleted());
            spawn.SpawnedCharacters()[static_cast<std::size_t>(i)]->Health().Kill();
        }
        EXPECT_TRUE(spawn.IsCompleted());
        EXPECT_TRUE(Target(chunk, 0).offered);
        // Makes the next chunk active for the next round. On the boss chunk it attaches nothing.
        Target(chunk, 0).Complete();
    }
    EXPECT_EQ(static_cast<int>(creator->created.size()), 1 + 2 + 3);
}

TEST_F(ChunkProgressionTest, AChunksGatesOpenWhenItIsPlayedAndCloseBehindTheHeroWhenTheNextOneAttaches)
{
    ChunkShape fight{"Fight", 1};
    fight.gates = true;
    ChunkShape boss{"Boss", 1};
    boss.gates = true;
    Catalogue({fight}, boss);
    ChunkProgression& chain = Chain(3);
    RaidChunk& played = *chain.ActiveChunk();
    // The boss chunk, set up but not attached yet, so its door has to be shut.
    RaidChunk& waiting = *chain.AllChunks()[2];
    ASSERT_NE(played.MainGates(), nullptr);
    EXPECT_TRUE(played.MainGates()->Door()->Opened());
    // The blocker is the reverse of the door: inactive while it is open, active once it is shut.
    EXPECT_FALSE(played.GetTransform().Find("Gates/Blocker")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(waiting.MainGates()->Door()->Opened());

    Target(played, 0).Complete();
    EXPECT_FALSE(played.MainGates()->Door()->Opened());
    EXPECT_TRUE(played.GetTransform().Find("Gates/Blocker")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(waiting.MainGates()->Door()->Opened());
}

TEST_F(ChunkProgressionTest, ASpawnActionWithNothingToBringCompletesAtOnce)
{
    ChunkShape fight{"Fight", 1, 0, true};
    Catalogue({fight}, {"Boss", 1});
    // Set on the template, so the chunk made from it has a spawn action asking for no enemies.
    // Without an instant finish no death could ever complete it.
    SetField(static_cast<SpawnCharactersChunkAction&>(*container->CombatChunks()[0]->MainActions()[0]),
             "_spawnMultiplier", 0);
    ChunkProgression& chain = Chain(3);
    RaidChunk& chunk = *chain.ActiveChunk();
    EXPECT_TRUE(creator->created.empty());
    EXPECT_TRUE(static_cast<SpawnCharactersChunkAction&>(*chunk.MainActions()[0]).IsCompleted());
    EXPECT_TRUE(Target(chunk, 0).offered);
    // Nothing to bring is a valid set-up, unlike the missing spawn points in the next test, which
    // log an error.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();
}

TEST_F(ChunkProgressionTest, ASpawnActionWithoutSpawnPointsLogsAnErrorNamingItSpawnsNothingAndCompletes)
{
    ChunkShape fight{"Fight", 1, 0, true};
    Catalogue({fight}, {"Boss", 1});
    // Chunk number 1 still wants one enemy here; only the places to put it are gone.
    SetField(static_cast<SpawnCharactersChunkAction&>(*container->CombatChunks()[0]->MainActions()[0]), "_spawnPoints",
             std::vector<engine::Ref<engine::Transform>>{});
    ChunkProgression& chain = Chain(3);
    RaidChunk& chunk = *chain.ActiveChunk();
    auto& spawn = static_cast<SpawnCharactersChunkAction&>(*chunk.MainActions()[0]);
    EXPECT_TRUE(creator->created.empty());
    EXPECT_TRUE(spawn.IsCompleted());
    EXPECT_TRUE(Target(chunk, 0).offered) << "the chunk is not locked behind enemies that never came";
    // The boss entry has no spawn action, so the one error comes from this chunk.
    ASSERT_EQ(engine.CountLogs(engine::LogLevel::Error), 1) << engine.DumpLogs();
    const std::string message = engine.Messages(engine::LogLevel::Error)[0];
    EXPECT_NE(message.find("SpawnCharactersChunkAction 'Enemies'"), std::string::npos) << message;
    EXPECT_NE(message.find("_spawnPoints"), std::string::npos) << message;
}

TEST_F(ChunkProgressionTest, AnEmptyCatalogueListTheChainDrawsFromIsAConfigurationErrorNamingIt)
{
    const std::vector<std::string> lists = {"_startChunks", "_combatChunks", "_bossChunks"};
    for (const std::string& list : lists)
    {
        SCOPED_TRACE(list);
        // Refilled for each case so that just one list is empty. A chain of 3 draws from all
        // three: start, combat, boss.
        Catalogue({{"Combat", 1}}, {"Boss", 1});
        SetField(*container, list, std::vector<engine::Ref<RaidChunk>>{});
        engine::GameObject& object = Scene().CreateGameObject("Chain");
        // Put together by hand instead of with Chain, so that the exception from the first step
        // can be caught here.
        auto& chain = object.AddComponent<ChunkProgression>();
        SetField(chain, "_startPoint", engine::Ref(startPoint->GetTransform()));
        SetField(chain, "_chunksContainer", engine::Ref(*container));
        SetField(chain, "_chunksToSpawnCount", 3);
        try
        {
            engine.Step();
            ADD_FAILURE() << "an empty list went unnoticed";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(list), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("ChunkProgression 'Chain'"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(chain.AllChunks().empty()) << "nothing is made before the check";
        // Keeps the failed chain out of the next case's engine step.
        object.SetActive(false);
    }

    // A chain of two draws no combat chunk: an empty combat list is fine there.
    Catalogue({}, {"Boss", 1});
    ChunkProgression& chain = Chain(2);
    EXPECT_EQ(chain.AllChunks().size(), 2u);
}

} // namespace
} // namespace QuorvaneTests
