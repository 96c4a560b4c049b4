// The player's dragon in the game's own scenes: where and when it appears after the egg has hatched, in which
// skin, whom it follows, and that following the hero costs a frame no allocation.

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Dragon/DragonFeedData.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Dragon/DragonSceneFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Core::SceneData;
using Quorvane::Core::SceneType;
namespace Visual = Quorvane::Characters::Visual;

using DragonSpawnTest = DragonSceneTest;

// eggRaised decides whether an earlier run hatched the egg, and spawns whether the second scene of
// the run must get a dragon.
struct TypeCase
{
    const char* name;
    SceneType type;
    bool eggRaised;
    bool spawns;
};

class DragonSpawnByTypeTest : public DragonSpawnTest, public ::testing::WithParamInterface<TypeCase>
{
};

// Enters the same scene twice in one run, the second time as the kind under test. This shows that
// the old dragon is forgotten on loading and that a new one depends on the scene type and the egg.
TEST_P(DragonSpawnByTypeTest, OnlyADefaultSceneGetsTheDragonAndOnly0Point1SecondsAfterItsLoad)
{
    const TypeCase& c = GetParam();
    // Without this earlier run the store is empty, so the egg counts as not yet hatched.
    if (c.eggRaised)
        Hatch(0);
    Start();
    auto* changer = ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
    ASSERT_NE(changer, nullptr);
    // The same gameplay scene, entered as a scene of the case's kind.
    auto scene = std::make_unique<SceneData>();
    // The scene name stays the same in all cases, so only the type can make the difference.
    SetField(*scene, "_sceneName", std::string("Sandbox2"));
    SetField(*scene, "_sceneType", c.type);
    t->StepSeconds(0.5);
    Character* previous = PlayerDragon().SpawnedDragon();
    EXPECT_EQ(previous != nullptr, c.eggRaised) << "the first scene of the run is a Default one";

    bool loaded = false;
    changer->SceneLoaded().Subscribe([&](const SceneData&) { loaded = true; });
    changer->LoadScene(*scene);
    // Loading takes a number of frames. The cap of 600 turns a load that never ends into a failed
    // assertion instead of an endless loop.
    for (int frame = 0; frame < 600 && !loaded; ++frame)
        t->Step();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(PlayerDragon().SpawnedDragon(), nullptr) << "the leaving scene's dragon is forgotten";

    // Stops two frames short of 0.1 s, and the next step of three frames ends one frame past it.
    // The margin on both sides absorbs the rounding of times to whole frames.
    t->StepSeconds(0.1 - 2 * t->FrameTime());
    EXPECT_EQ(PlayerDragon().SpawnedDragon(), nullptr) << "not before 0.1 s";
    t->StepSeconds(3 * t->FrameTime());
    Character* dragon = PlayerDragon().SpawnedDragon();
    EXPECT_EQ(dragon != nullptr, c.spawns);
    t->StepSeconds(1.0);
    // Comparing addresses also covers the cases without a dragon: null must still be null a second
    // later.
    EXPECT_EQ(PlayerDragon().SpawnedDragon(), dragon) << "one dragon a load";
}

// The last row has the Default type but no hatched egg, which separates the two conditions. The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DragonSpawnByTypeTest,
                         ::testing::Values(TypeCase{"Default", SceneType::Default, true, true},
                                           TypeCase{"Raid", SceneType::Raid, true, false},
                                           TypeCase{"Technical", SceneType::Technical, true, false},
                                           TypeCase{"DefaultBeforeTheEggHatched", SceneType::Default, false, false}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

// saved is the number written to the store, and skin the asset it must resolve to.
struct LookCase
{
    const char* name;
    int saved;
    const char* skin;
};

class DragonLookTest : public DragonSpawnTest, public ::testing::WithParamInterface<LookCase>
{
};

TEST_P(DragonLookTest, AfterARestartTheDragonStandsByTheHeroInTheSavedSkinFollowingHim)
{
    const LookCase& c = GetParam();
    Hatch(c.saved);
    Start();
    t->StepSeconds(0.15);
    Character* dragon = PlayerDragon().SpawnedDragon();

    ASSERT_NE(dragon, nullptr);
    EXPECT_TRUE(PlayerDragon().EggRaised());
    // A number without a skin is not corrected in the progress: a saved 7 still reads as 7, and
    // only the skin lookup falls back to Green.
    EXPECT_EQ(PlayerDragon().DragonVisual(), c.saved) << "kept as saved";
    EXPECT_EQ(&PlayerDragon().GetDragonVisual(), &Skin(c.skin));
    // The cast gives null for any other kind of visual, so the next line also checks the type.
    auto* visual = dynamic_cast<Visual::DragonVisual*>(dragon->Visual());
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->DragonData(), &Skin(c.skin));
    auto* ai = dynamic_cast<Quorvane::AI::Dragon::DragonAI*>(dragon->GetCharacterAI());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->SearchState().FollowTarget(), &Hero().GetTransform());
    // Made by the scene's creator, so the scene knows it.
    const auto& all = (*t)->Scenes()
                          .ActiveScene()
                          ->FindRoot("Characters")
                          ->GetComponent<Quorvane::Characters::LevelCharacters>()
                          ->AllCharacters();
    EXPECT_NE(std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.Get() == dragon; }), all.end());
    t->StepSeconds(2.0);
    EXPECT_LT(glm::distance(dragon->Position(), Hero().Position()), 6.0f);
    // This scene's main canvas has neither the feed window nor the spent canvas: said once, as the hero came near.
    int zoneWarnings = 0;
    for (const std::string& warning : t->Messages(engine::LogLevel::Warning))
        zoneWarnings += warning.find("DragonFeedZone") != std::string::npos ? 1 : 0;
    // The count must be exact: none would mean the missing canvases went unnoticed, and more than
    // one that the warning repeats while the hero stays near.
    EXPECT_EQ(zoneWarnings, 1) << t->DumpLogs();
    EXPECT_TRUE(t->HasLogContaining(engine::LogLevel::Warning,
                                    "DragonFeedZone 'Dragon' found no floating windows and no spent-resources canvas "
                                    "on the MainCanvas"));
}

// 0 to 2 each have their own skin. 7 and -1 lie on either side of that range and must both end at
// Green.
INSTANTIATE_TEST_SUITE_P(Looks, DragonLookTest,
                         ::testing::Values(LookCase{"Green", 0, "Green"}, LookCase{"Red", 1, "Red"},
                                           LookCase{"Black", 2, "Black"}, LookCase{"UnknownFallsBack", 7, "Green"},
                                           LookCase{"NegativeFallsBack", -1, "Green"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// Three seconds pass first, so that loading, spawning and other one-time work is over before
// counting starts. The counter covers only what happens after its construction, here 120 frames.
TEST_F(DragonSpawnTest, ASteadyFrameWithTheDragonFollowingTheHeroAllocatesNothing)
{
    Hatch(1);
    Start();
    t->StepSeconds(3.0);
    ASSERT_NE(PlayerDragon().SpawnedDragon(), nullptr);
    const engine::testing::AllocationCounter counter;
    t->Step(120);
    EXPECT_EQ(counter.Count(), 0u);
}

// The feed progress is held by a project service that outlives the scene, which is why the
// reference stays usable across the load. A zone that left its listeners behind would be called
// after its own destruction.
TEST_F(DragonSpawnTest, TheLeavingScenesFeedListenersGoWithIt)
{
    Hatch(0);
    Start();
    t->StepSeconds(0.5);
    Quorvane::Dragon::DragonFeedProgress& feed = PlayerDragon().DragonFeedProgress();
    ASSERT_GT(feed.DragonFed.SubscribersCount(), 0) << "the dragon's feed zone listens";
    auto* changer = ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
    // Reloads the current scene, so the old and the new dragon are of the same kind and only the
    // listener count tells them apart.
    changer->LoadScene(*changer->CurrentScene());
    for (int frame = 0; frame < 600 && changer->IsLoadingScene(); ++frame)
        t->Step();
    // Checked as soon as loading ends, before the 0.1 s spawn delay has passed. No new zone
    // listens yet, so any subscriber left would belong to the old scene.
    EXPECT_EQ(feed.DragonFed.SubscribersCount(), 0);
    EXPECT_EQ(feed.ReachedNextSubLevel.SubscribersCount(), 0);
    EXPECT_EQ(feed.ReachedNewMainLevel.SubscribersCount(), 0);
    t->StepSeconds(0.5);
    EXPECT_EQ(feed.DragonFed.SubscribersCount(), 1) << "the new scene's dragon only";
    int dragons = 0;
    // Entries can be empty, so each is tested before its name is read. Exactly one dragon may be
    // listed after the reload.
    for (const auto& character : (*t)->Scenes()
                                     .ActiveScene()
                                     ->FindRoot("Characters")
                                     ->GetComponent<Quorvane::Characters::LevelCharacters>()
                                     ->AllCharacters())
        dragons += character && character->GetGameObject().Name() == "Dragon" ? 1 : 0;
    EXPECT_EQ(dragons, 1);
}

} // namespace
} // namespace QuorvaneTests
