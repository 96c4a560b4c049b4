/*
 * Checks the raid catalogue and the hero's remark about his missing dragon. The catalogue tests
 * look up raids by order and key, then build small sets of raid data in memory, spoil one thing in
 * each and expect a particular exception and log line. The content faults run as one parameterised
 * test, in which each case supplies the damage and the error it must cause. The remark test runs a
 * full scene twice, without and with the flag it depends on.
 */
#include "engine/serialize/ContentError.h"
#include "game/combat/Raid/AllGameRaidsContainer.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Raid/RandomDragonMissDialogs.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane;
using engine::LogLevel;
using engine::Ref;

namespace
{

class RaidCatalogueTest : public QuorvaneTests::RaidsFixture
{
};

// Only the second raid is checked for its place in the group and its difficulty: index 1 shows
// that indices start at 0 and follow the listed order.
TEST_F(RaidCatalogueTest, TheForestGroupListsItsRaidsInOrderAndFindsThemByKey)
{
    Start();
    auto* catalogue = RaidsService().AllGameRaidsContainer();
    // These two are assertions, not expectations, because the lines after them dereference the
    // pointer and index the list.
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->AllRaids().size(), 2u);
    EXPECT_EQ(catalogue->AllRaids()[0]->UniqueRaidKey(), "raid_camp");
    EXPECT_EQ(catalogue->AllRaids()[1]->UniqueRaidKey(), "raid_watchtower");
    StaticRaidData* found = nullptr;
    ASSERT_TRUE(catalogue->TryGetRaidByKey("raid_watchtower", found));
    EXPECT_EQ(found->RaidGroup()->IndexOfRaid(found), 1);
    EXPECT_EQ(found->DifficultyData().Name, "Medium");
    // The key has a trailing space, so a lookup that trimmed its input would wrongly succeed here.
    EXPECT_FALSE(catalogue->TryGetRaidByKey("raid_camp ", found)) << "keys match exactly";
    // A raid that no group lists: its index is -1 rather than an exception, and HasRaid agrees.
    StaticRaidData outside;
    EXPECT_EQ(catalogue->AllRaidGroups()[0]->IndexOfRaid(&outside), -1);
    EXPECT_FALSE(catalogue->AllRaidGroups()[0]->HasRaid(&outside));
    EXPECT_TRUE(catalogue->IsRaidScene(*Raid().RaidScene()));
}

// The only raid is Hard while the catalogue describes only Easy, so initialisation finds no entry
// for it.
TEST(RaidCatalogue, ADifficultyWithoutItsLooksIsAConfigurationError)
{
    engine::testing::TestEngine t;
    Core::Raids::AllGameRaidsContainer catalogue;
    Core::Raids::StaticRaidGroupData group;
    Core::Raids::StaticRaidData raid;
    QuorvaneTests::SetField(raid, "_difficulty", Core::Raids::Difficulty::Hard);
    QuorvaneTests::SetField(group, "_raids", std::vector<Ref<Core::Raids::StaticRaidData>>{Ref(raid)});
    QuorvaneTests::SetField(catalogue, "_allRaidGroups",
                            std::vector<Ref<Core::Raids::StaticRaidGroupData>>{Ref(group)});
    QuorvaneTests::SetField(catalogue, "_difficulties",
                            std::vector<Core::Raids::DifficultyData>{{"Easy", Core::Raids::Difficulty::Easy, {}}});
    // An empty scene is enough: it only has to exist so that the service component has an object
    // to live on.
    t.LoadSceneFromJson(R"({"objects": []})");
    auto& service =
        t->Scenes().ActiveScene()->CreateGameObject("Raids").AddComponent<Core::Raids::GlobalGameRaidsPlayer>();
    // EXPECT_THROW checks only the type, so the inner block compares the message and rethrows to
    // let the outer check see the exception. If nothing is thrown, the inner check is skipped and
    // the outer one fails.
    EXPECT_THROW(
        {
            try
            {
                catalogue.InitializeRaidsData(service);
            }
            catch (const std::logic_error& error)
            {
                EXPECT_STREQ(error.what(), "No DifficultyData For Hard. Please Add Some!");
                throw;
            }
        },
        std::logic_error);
    // The log line and the exception are worded differently, so each needs its own check.
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "Add DifficultyData For Hard!"));
}

// The raids' content faults that would run silently: each a content error naming the file, the object and the
// field, raised when the catalogue is loaded.
struct RaidContentFaultCase
{
    const char* name;
    // Receives the whole sound set by reference and spoils one thing in it; a case ignores the
    // objects it does not need.
    std::function<void(Core::Raids::StaticRaidData& first, Core::Raids::StaticRaidData& second,
                       Core::Raids::AllGameRaidsContainer& catalogue)>
        damage;
    std::string file;
    std::string object;
    std::string field;
    std::string problem;
};

class RaidContentFaultTest : public ::testing::TestWithParam<RaidContentFaultCase>
{
};

// Loads the same data twice, first sound and then damaged, so the error in the second load can
// come only from the damage.
TEST_P(RaidContentFaultTest, IsAContentErrorNamingFileObjectAndField)
{
    const RaidContentFaultCase& c = GetParam();
    engine::testing::TestEngine t;
    Core::Raids::StaticRaidData first;
    Core::Raids::StaticRaidData second;
    Core::Raids::StaticRaidGroupData group;
    Core::Raids::AllGameRaidsContainer catalogue;
    first.SetPath("raids/First");
    second.SetPath("raids/Second");
    group.SetPath("raids/Group");
    catalogue.SetPath("raids/Catalogue");
    // Both raids start with the same default key, so the second needs its own or the sound set
    // would already fail as a duplicate.
    QuorvaneTests::SetField(second, "_uniqueRaidKey", std::string("second_key"));
    QuorvaneTests::SetField(group, "_raids", std::vector<Ref<Core::Raids::StaticRaidData>>{Ref(first), Ref(second)});
    QuorvaneTests::SetField(catalogue, "_allRaidGroups",
                            std::vector<Ref<Core::Raids::StaticRaidGroupData>>{Ref(group)});
    ASSERT_NO_THROW(catalogue.OnLoaded()) << "the defaults are sound";
    c.damage(first, second, catalogue);
    try
    {
        catalogue.OnLoaded();
        // Reached only if the damaged catalogue loads without complaint. An exception of another
        // type is not caught below and fails the test as well.
        ADD_FAILURE() << "loaded";
    }
    catch (const engine::ContentError& error)
    {
        // The file follows from the path set above: raids/First is reported as
        // assets/raids/First.json.
        EXPECT_EQ(error.File(), c.file);
        EXPECT_EQ(error.ObjectPath(), c.object);
        EXPECT_EQ(error.Field(), c.field);
        EXPECT_EQ(error.Problem(), c.problem);
    }
    // The problem must reach the log too, not only the exception, so that it is seen even where
    // the exception is swallowed.
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, c.problem)) << "logged where found";
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits and underscores. Numbers appear in the messages in short form: -15.0f as
// -15, -0.5f as -0.5.
INSTANTIATE_TEST_SUITE_P(
    Raids, RaidContentFaultTest,
    ::testing::Values(
        RaidContentFaultCase{"ANegativeTravel",
                             [](auto& first, auto&, auto&)
                             { QuorvaneTests::SetField(first, "_timeToMoveToRaid", -15.0f); },
                             "assets/raids/First.json", "raids/First", "_timeToMoveToRaid",
                             "is -15 s; a raid's phase lasts 0 s or more"},
        RaidContentFaultCase{
            "ANegativeRaid", [](auto& first, auto&, auto&) { QuorvaneTests::SetField(first, "_raidTime", -0.5f); },
            "assets/raids/First.json", "raids/First", "_raidTime", "is -0.5 s; a raid's phase lasts 0 s or more"},
        RaidContentFaultCase{
            "ANegativeReturn", [](auto& first, auto&, auto&) { QuorvaneTests::SetField(first, "_returnTime", -1.0f); },
            "assets/raids/First.json", "raids/First", "_returnTime", "is -1 s; a raid's phase lasts 0 s or more"},
        RaidContentFaultCase{
            "TwoRaidsOfOneKey",
            [](auto&, auto& second, auto&)
            { QuorvaneTests::SetField(second, "_uniqueRaidKey", std::string("raid_key")); },
            "assets/raids/Second.json", "raids/Second", "_uniqueRaidKey",
            "is 'raid_key', the key of the raid 'raids/First' too; each raid of 'raids/Catalogue' needs a key of its "
            "own"},
        RaidContentFaultCase{"OneRaidListedTwice",
                             [](auto&, auto&, auto& catalogue)
                             {
                                 // The Ref is copied out before the list it comes from is
                                 // overwritten. Listing the group twice repeats both its raids;
                                 // the first repeat met is raids/First, and the error blames the
                                 // catalogue, not the raid.
                                 const Ref<Core::Raids::StaticRaidGroupData> group = catalogue.AllRaidGroups()[0];
                                 QuorvaneTests::SetField(
                                     catalogue, "_allRaidGroups",
                                     std::vector<Ref<Core::Raids::StaticRaidGroupData>>{group, group});
                             },
                             "assets/raids/Catalogue.json", "raids/Catalogue", "_allRaidGroups",
                             "lists the raid 'raids/First' twice; a raid belongs to one group, once"}),
    [](const ::testing::TestParamInfo<RaidContentFaultCase>& info) { return std::string(info.param.name); });

class DragonMissTest : public QuorvaneTests::RaidsFixture
{
protected:
    // A fresh remark component in the running scene, with one dialog.
    Raid::RandomDragonMissDialogs& AddRemarks()
    {
        // The dialog list is filled before the caller's next step, so the component has it when it
        // starts. With a single entry, a random choice can have only one result.
        auto& object = (*t)->Scenes().ActiveScene()->CreateGameObject("DragonRemarks");
        auto& remarks = object.AddComponent<Raid::RandomDragonMissDialogs>();
        QuorvaneTests::SetField(remarks, "_randomMissDragonDialogs",
                                std::vector<Ref<Dialogs::DialogData>>{Ref(dialog)});
        return remarks;
    }
    int Bubbles()
    {
        return Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>()->ShownBubblesCount();
    }

    // Compared by address in the test, so the component must hand back this very object.
    Dialogs::DialogData dialog;
};

// Without the flag nothing is scheduled or played; with it the dialog is scheduled at once but
// plays only after the delay.
TEST_F(DragonMissTest, TheHeroMissesHisDragonTwoSecondsInOnlyOnceItsEggWasRaised)
{
    // The unraised pass goes first, before the flag has been seeded at all. Each pass has its own
    // Start and Stop, and the seed is planted before Start so that the scene begins with it.
    for (bool raised : {false, true})
    {
        SCOPED_TRACE(raised);
        if (raised)
            SeedGlobalBool("egg_raised", true);
        Start();
        Raid::RandomDragonMissDialogs& remarks = AddRemarks();
        t->Step();
        EXPECT_EQ(remarks.ScheduledDialog(), raised);
        // The two waits bracket the 2 s mark: at about 1.9 s nothing has played yet, at about 2.1
        // s it must have.
        t->StepSeconds(1.9);
        EXPECT_EQ(remarks.PlayedDialog(), nullptr);
        t->StepSeconds(0.2);
        EXPECT_EQ(remarks.PlayedDialog(), raised ? &dialog : nullptr);
        Stop();
    }
}

} // namespace
