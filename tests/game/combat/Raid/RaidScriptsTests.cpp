// Raid level scripts: extra enemies on replays and the dialog variant of the played raid.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"
#include "game/combat/Raid/RandomRaidDialog.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"
#include "tests/game/combat/Raid/RaidsFixture.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using engine::LogLevel;
using Quorvane::Characters::Character;
using Quorvane::Dialogs::DialogData;
using Quorvane::Environment::DialogOnceOnEnter;
using Quorvane::Environment::Raid::CreateAdditionalEnemiesOnNewRaids;
using Quorvane::Environment::Raid::RandomRaidDialog;

// Clones the template at the pose under the parent, as the scene's creator does.
class RecordingCharactersCreator final : public engine::Component, public Quorvane::Characters::ICharactersCreator
{
public:
    // Each call adds one entry to both lists, so created[i] was asked for under parents[i]. The
    // override data is left unnamed and has no effect on the clone.
    Character& CreateCharacter(const Character& characterTemplate, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent,
                               const Quorvane::Characters::CharacterOverrideCreationData*) override
    {
        Character& made = engine::Instantiate(characterTemplate, parent);
        made.GetTransform().SetPositionAndRotation(position, rotation);
        created.push_back(&made);
        parents.push_back(parent);
        return made;
    }
    void ConstructCharacter(Character&) override {}
    engine::Event<Character&>& CreatedNewCharacter() override { return _created; }

    std::vector<Character*> created;
    std::vector<engine::Transform*> parents;

private:
    // Handed out for subscribing but not raised by CreateCharacter, so a subscriber hears nothing
    // of the clones.
    engine::Event<Character&> _created;
};

// Builds a bare scene holding a recording creator and a template warrior, then lets Make add the
// component under test with its spawn points as children. PointOf turns an enemy's position back
// into the index of its point.
class ExtraEnemiesTest : public ::testing::Test
{
protected:
    ExtraEnemiesTest()
    {
        engine->Components().Register<Character>("Character");
        // The scene's builder is empty, so the scene starts without objects of its own. It has to
        // be loaded before the two lines that call Scene(), which dereferences the active scene.
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        creator = &Scene().CreateGameObject("Creator").AddComponent<RecordingCharactersCreator>();
        warrior = &Scene().CreateGameObject("Warrior").AddComponent<Character>();
    }
    // A destructor's body runs before the members are destroyed, so the flag is already up while
    // the engine member takes its scene and components down.
    ~ExtraEnemiesTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Spawn points 100 m apart along x, each turned a little more.
    CreateAdditionalEnemiesOnNewRaids& Make(int points)
    {
        engine::GameObject& object = Scene().CreateGameObject("MoreEnemies");
        auto& enemies = object.AddComponent<CreateAdditionalEnemiesOnNewRaids>();
        SetField(enemies, "_warriorPrefab", engine::Ref<Character>(*warrior));
        for (int i = 0; i < points; ++i)
        {
            // The points are children of the component's own object, which is also where the
            // spawned enemies go. Point 2 of three stands at x = 200 with a yaw of 20 degrees.
            engine::Transform& point =
                Scene().CreateGameObject("Point" + std::to_string(i), &object.GetTransform()).GetTransform();
            point.SetPositionAndRotation({100.0f * static_cast<float>(i), 1.0f, 5.0f},
                                         engine::Quat::Euler(0.0f, 10.0f * static_cast<float>(i), 0.0f));
        }
        return enemies;
    }

    // The spawn point an enemy stands by: the nearest one, within the offset around it on the ground plane.
    static int PointOf(const Character& enemy)
    {
        const engine::Vector3 position = enemy.GetTransform().Position();
        // The points are 100 apart and an enemy stands at most 2 from its own, so rounding can't
        // pick a neighbour: x = 201.5 gives 2.015, index 2, and dx = 1.5.
        const int index = static_cast<int>(std::lround(position.x / 100.0f));
        const float dx = position.x - 100.0f * static_cast<float>(index);
        const float dz = position.z - 5.0f;
        // The small extra on top of the 2 m allows for float rounding in positions of a few
        // hundred metres.
        EXPECT_LE(std::sqrt(dx * dx + dz * dz), 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(position.y, 1.0f) << "the offset stays in the horizontal plane";
        return index;
    }

    engine::testing::TestEngine engine;
    RecordingCharactersCreator* creator = nullptr;
    Character* warrior = nullptr;
};

TEST_F(ExtraEnemiesTest, EachCompletionAddsEnemiesWithTheDefaultsZeroThreeFiveSeven)
{
    for (const auto& [completed, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {2, 5}, {3, 7}})
    {
        SCOPED_TRACE(completed);
        // All rounds share one creator and one scene, where the earlier rounds' enemies stay.
        // Without clearing, the second round would count 0 + 3 and the third 3 + 5.
        creator->created.clear();
        creator->parents.clear();
        CreateAdditionalEnemiesOnNewRaids& enemies = Make(3);
        // Construct hands over the creator and the completion count that Initialize works from, so
        // it has to come first.
        enemies.Construct(*creator, completed);
        enemies.Initialize();
        EXPECT_EQ(enemies.AdditionalEnemiesCount(), expected);
        ASSERT_EQ(static_cast<int>(creator->created.size()), expected);
        for (engine::Transform* parent : creator->parents)
            EXPECT_EQ(parent, &enemies.GetTransform()) << "the extra enemies are the component's children";
    }
}

TEST_F(ExtraEnemiesTest, SevenEnemiesOverThreePointsTakeThePointsInTurnWithTheirRotations)
{
    CreateAdditionalEnemiesOnNewRaids& enemies = Make(3);
    enemies.Construct(*creator, 0);
    // Asks for seven directly. The 0 completions given to Construct would add nobody by
    // themselves.
    enemies.CreateAdditionalEnemies(7);
    ASSERT_EQ(creator->created.size(), 7u);
    std::vector<int> points;
    for (Character* enemy : creator->created)
        points.push_back(PointOf(*enemy));
    // Enemy i takes point i modulo 3. Were the children counted again after each spawn, enemy 3
    // would stand by enemy 0 instead of going back to point 0 in its turn.
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}))
        << "the enemies made first, now children too, are no spawn points";
    // The sixth enemy has index 5, and 5 modulo 3 is point 2, turned by 2 * 10 = 20 degrees.
    const engine::Vector3 yaw = creator->created[5]->GetTransform().EulerAngles();
    EXPECT_NEAR(yaw.y, 20.0f, 0.01f);
}

TEST_F(ExtraEnemiesTest, WithoutSpawnPointsItWarnsAndSpawnsNobody)
{
    CreateAdditionalEnemiesOnNewRaids& enemies = Make(0);
    enemies.Construct(*creator, 2);
    enemies.Initialize();
    // The count follows from the 2 completions alone, so it reads 5 although there is no place to
    // put anyone.
    EXPECT_EQ(enemies.AdditionalEnemiesCount(), 5);
    EXPECT_TRUE(creator->created.empty());
    EXPECT_TRUE(engine.HasLog(LogLevel::Warning, "No Spawn Points For Additional Enemies!")) << engine.DumpLogs();
}

class RandomRaidDialogTest : public RaidsFixture
{
protected:
    RandomRaidDialogTest()
    {
        for (int i = 0; i < 3; ++i)
            variants.push_back(std::make_shared<DialogData>());
    }

    // A dialog prop told its variant by the raid camp's completions, played.
    DialogOnceOnEnter& PlayWith(int completed, int variantsCount)
    {
        // The completion count and the played raid are set before the step below, so they are in
        // place when the new components run their first frame. The count is stored under the
        // raid's key with "_completed" added.
        StaticRaidData& raid = Raid();
        Global().SaveInt(raid.UniqueRaidKey() + "_completed", completed);
        RaidsService().SetCurrentPlayerPlayingRaid(&raid);
        engine::Scene& scene = *(*t)->Scenes().ActiveScene();
        engine::GameObject& object = scene.CreateGameObject("CampDialog" + std::to_string(completed));
        auto& prop = object.AddComponent<DialogOnceOnEnter>();
        // Gives the prop a dialog that is not among the variants, so a test can tell a prop that
        // was left alone from one that was told its variant.
        prop.SetDialogToPlay(&initial);
        auto& random = object.AddComponent<RandomRaidDialog>();
        SetField(random, "_dialogPlayer", engine::Ref(prop));
        std::vector<engine::Ref<DialogData>> listed;
        for (int i = 0; i < variantsCount; ++i)
            listed.emplace_back(variants[static_cast<std::size_t>(i)].get());
        SetField(random, "_dialogVariants", listed);
        // Both fields of the random dialog must be filled before this step, which is the first
        // frame its object lives through.
        t->Step();
        return prop;
    }

    // The component's list is filled with plain pointers taken from these, so the fixture has to
    // keep them alive while frames are stepped.
    std::vector<std::shared_ptr<DialogData>> variants;
    DialogData initial;
};

TEST_F(RandomRaidDialogTest, TheVariantIsTheCompletionCountModuloTheVariants)
{
    Start();
    // With three variants, 2 completions give index 2 and 4 wrap round to 4 modulo 3 = 1. Each
    // pass adds another prop to the same scene, named by its count.
    for (const auto& [completed, index] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {4, 1}})
    {
        SCOPED_TRACE(completed);
        EXPECT_EQ(PlayWith(completed, 3).DialogToPlay(), variants[static_cast<std::size_t>(index)].get());
    }
}

TEST_F(RandomRaidDialogTest, WithoutVariantsItNamesTheObjectAndThePropKeepsItsDialog)
{
    Start();
    // An empty list leaves nothing to take the count modulo of. The object's name ends in the 2
    // passed here, which is why the error names CampDialog2.
    DialogOnceOnEnter& prop = PlayWith(2, 0);
    EXPECT_EQ(prop.DialogToPlay(), &initial);
    EXPECT_TRUE(t->HasLogContaining(LogLevel::Error, "RandomRaidDialog 'CampDialog2' has no _dialogVariants"))
        << t->DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
