/*
 * Runs a squad roster over an in-memory save store and checks both its live state and the exact
 * text and id counter it saves. The tests put entries in the store, start the roster, hire or
 * change members, then compare the store's contents and the logged warnings. A restart loads a new
 * roster from the same entries, so what survives it was really saved. Entries meant for loading
 * must be in the store before the start, because repairs of ids, counter and fields happen there.
 * The two parameterised suites run tables of edge values through that same path.
 */
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSavingText.h"
#include "tests/game/combat/Squad/RosterFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using engine::LogLevel;
using Quorvane::Combat::PlayerSquad::SquadMemberData;
using Quorvane::Combat::PlayerSquad::SquadSavingText;

namespace
{

// Closes two objects: the first brace at the end ends the hero's member, the second ends the whole
// roster object that Text opens. Text must therefore put this last.
const std::string PlayerData =
    R"("PlayerData":{"_name":"","_optionalUniqueKey":"","_uniqueID":0,"_level":0,"_data":"","_head":"","_gainedXP":0,"_health":0}})";

// One member's text as the roster writes it.
std::string M(const std::string& name, int id, int level, const std::string& data, const std::string& head, int xp = 0,
              int health = 100, const std::string& key = "")
{
    // Nothing is escaped or checked here: a name with quotes must be passed already escaped, and
    // ids, levels or health below zero go in as given, which is how the tests build damaged
    // rosters. The field order is part of the expected text, since whole strings are compared.
    return R"({"_name":")" + name + R"(","_optionalUniqueKey":")" + key + R"(","_uniqueID":)" + std::to_string(id) +
           R"(,"_level":)" + std::to_string(level) + R"(,"_data":")" + data + R"(","_head":")" + head +
           R"(","_gainedXP":)" + std::to_string(xp) + R"(,"_health":)" + std::to_string(health) + "}";
}

// Joins the members as raw JSON pieces, so a piece need not be a member: "7" puts a bare number in
// the list. No members gives an empty array, still followed by the hero's part.
std::string Text(const std::vector<std::string>& members)
{
    std::string list;
    for (const std::string& member : members)
        list += (list.empty() ? "" : ",") + member;
    return R"({"AllSquadMembers":[)" + list + "]," + PlayerData;
}

// Keeps the order of the input, so a comparison with the result checks the order as well as the
// ids.
std::vector<int> Ids(const std::vector<std::shared_ptr<SquadMemberData>>& members)
{
    std::vector<int> ids;
    for (const auto& member : members)
        ids.push_back(member->UniqueID());
    return ids;
}

} // namespace

// --- Exact texts and round trip ---

TEST_F(RosterTest, AFirstStartHasAnEmptyRosterAndSelectionAndNextIdZeroAndWritesNothing)
{
    Start();
    EXPECT_TRUE(roster->AllSquadMembers().empty());
    EXPECT_TRUE(roster->SelectedSquadMembers().empty());
    EXPECT_EQ(roster->NextUniqueId(), 0);
    // No entry at all differs from an entry with an empty list: a start without saved data must
    // not create one.
    EXPECT_EQ(Saved(), "<none>");
    EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
}

TEST_F(RosterTest, TheSavedTextIsExactlyTheFixedFormForNoOneAMemberAndEscapedNames)
{
    // Filled beforehand to prove that Write replaces what the string holds and does not append to
    // it.
    std::string out = "left over";
    SquadSavingText::Write({}, out);
    EXPECT_EQ(out, Text({})) << "an empty roster still ends with the hero's empty member";

    Start();
    Hire("Bran");
    // Written out in full, without M and Text, so that a mistake in those helpers can't hide a
    // change of the saved form.
    EXPECT_EQ(
        Saved(),
        R"({"AllSquadMembers":[{"_name":"Bran","_optionalUniqueKey":"","_uniqueID":0,"_level":1,"_data":"melee_1","_head":"head_a","_gainedXP":0,"_health":100}],"PlayerData":{"_name":"","_optionalUniqueKey":"","_uniqueID":0,"_level":0,"_data":"","_head":"","_gainedXP":0,"_health":0}})")
        << "after a hire: level 1 on the first variant, health still the creation node's";

    // This name holds a real line break, while the raw literal below expects a backslash followed
    // by the letter n. Quotes and backslashes likewise gain a backslash in the saved text.
    Hire("Ser \"Quote\" \\ Back\nslash");
    EXPECT_EQ(Saved(), Text({M("Bran", 0, 1, "melee_1", "head_a"),
                             M(R"(Ser \"Quote\" \\ Back\nslash)", 1, 1, "melee_1", "head_a")}));
}

TEST_F(RosterTest, ARosterReadsBackAsWrittenAndWritesTheSameTextAgain)
{
    Start();
    Member bran = Hire("Bran");
    // Takes id 1 from the counter, but the member joins the roster only when it is stored below.
    // Being an unknown id then, it is appended after Bran.
    Member story = roster->CreateOnlySquadMemberData("Ulla", "rescued_ulla", NodeNamed("wizard_apprentice"),
                                                     LookNamed("wizard_black_look"));
    story->UpgradeToNextLevel(NodeNamed("wizard_black"));
    roster->UpdateOrAddSquadMemberData(story);
    // The upgrade has to come before the experience, because an upgrade sets the gained experience
    // back to 0 and the 70 would be lost.
    bran->UpgradeToNextLevel(NodeNamed("melee_2b"));
    bran->AddExperience(70);
    // Bran's id is already known, so he is replaced in place and stays first. This call also saves
    // his new node and experience; changing the member object alone is not relied on for that.
    roster->UpdateOrAddSquadMemberData(bran);
    const std::string written = Saved();

    Restart();
    ASSERT_EQ(roster->AllSquadMembers().size(), 2u);
    const SquadMemberData& first = *roster->AllSquadMembers()[0];
    EXPECT_EQ(first.Name(), "Bran");
    EXPECT_EQ(first.Level(), 2);
    EXPECT_EQ(first.DataName(), "melee_2b");
    // Compares addresses: the loaded member must point at the tree's own node, found again through
    // the saved name, and not at an equal copy.
    EXPECT_EQ(first.CurrentProgressData(), &NodeNamed("melee_2b"));
    EXPECT_EQ(first.GainedXP(), 70);
    EXPECT_EQ(first.HeadData(), &LookNamed("head_a"));
    EXPECT_EQ(first.BodyData(), &LookNamed("melee_2b_look"));
    const SquadMemberData& second = *roster->AllSquadMembers()[1];
    EXPECT_EQ(second.OptionalUniqueKey(), "rescued_ulla");
    EXPECT_EQ(second.CurrentProgressData(), &NodeNamed("wizard_black"));
    EXPECT_EQ(second.Health(), 80) << "the creation node's health";
    EXPECT_EQ(roster->NextUniqueId(), 2);
    EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();

    // Storing an unchanged member makes the roster write its whole text again, which shows that
    // loading lost and altered nothing.
    roster->UpdateOrAddSquadMemberData(roster->AllSquadMembers()[0]);
    EXPECT_EQ(Saved(), written);
}

// --- Ids, candidates and hires ---

TEST_F(RosterTest, ThreeCandidatesAndOneHireRaiseTheCounterByThreeAndTheRosterByOneAcrossARestart)
{
    Start();
    std::vector<Member> candidates;
    for (const char* name : {"A", "B", "C"})
        candidates.push_back(
            roster->CreateOnlySquadMemberData(name, "", NodeNamed("melee_recruit"), LookNamed("head_a")));
    // The counter is saved apart from the roster, so ids given to candidates who are never hired
    // stay spent after a restart.
    EXPECT_EQ(Counter(), 3) << "saved at every candidate";
    EXPECT_EQ(Saved(), "<none>") << "candidates are not in the roster";
    EXPECT_TRUE(candidates[1]->IsStartLevel());
    // Only the middle candidate, with id 1, is upgraded and stored. Ids 0 and 2 are never used by
    // a soldier, which leaves gaps the roster must accept.
    candidates[1]->UpgradeToNextLevel(NodeNamed("melee_1"));
    roster->UpdateOrAddSquadMemberData(candidates[1]);

    Restart();
    EXPECT_EQ(Ids(roster->AllSquadMembers()), std::vector<int>{1});
    // The highest id in the roster is 1, so a counter worked out from the members would give 2.
    // Reading 3 shows that the saved counter counts. Asking for the next id doesn't use it up, as
    // the creation below still gets 3.
    EXPECT_EQ(roster->NextUniqueId(), 3);
    EXPECT_EQ(roster->CreateOnlySquadMemberData("D", "", NodeNamed("melee_recruit"), LookNamed("head_a"))->UniqueID(),
              3)
        << "no id is handed out twice";
}

TEST_F(RosterTest, AHireAppendsAndAnnouncesTheRecordWhoseNodeIsStillTheOldOneWhileAReplacementIsQuiet)
{
    Start();
    std::vector<std::string> seen;
    // Reads the member while the event is being raised. At that moment the data name is already
    // the new node's, but the resolved node is still the one the member was created with, so a
    // subscriber that needs the new node can't take it from CurrentProgressData yet.
    roster->AddedNewMember().Subscribe(
        [&](const Member& member)
        { seen.push_back(member->DataName() + " shown as " + member->CurrentProgressData()->UniqueName()); });
    Member bran = Hire("Bran");
    Hire("Cade");
    EXPECT_EQ(seen, (std::vector<std::string>{"melee_1 shown as melee_recruit", "melee_1 shown as melee_recruit"}));
    EXPECT_EQ(bran->CurrentProgressData(), &NodeNamed("melee_1")) << "resolved after the event";

    // Another object with Bran's id 0. The roster matches by id and not by object or name, so this
    // counts as an update of Bran.
    auto copy =
        std::make_shared<SquadMemberData>("Bran the Second", "", bran->UniqueID(), 2, "melee_2a", "head_a", 0, 100);
    roster->UpdateOrAddSquadMemberData(copy);
    EXPECT_EQ(seen.size(), 2u) << "a known id raises nothing";
    ASSERT_EQ(roster->AllSquadMembers().size(), 2u);
    EXPECT_EQ(roster->AllSquadMembers()[0], copy) << "the new object takes the old one's place";
    // The object bran is no longer in the list, yet it is still found, since the copy carries the
    // same id.
    EXPECT_TRUE(roster->HasSquadMember(*bran));
    EXPECT_EQ(Saved(), Text({M("Bran the Second", 0, 2, "melee_2a", "head_a"), M("Cade", 1, 1, "melee_1", "head_a")}));
}

TEST_F(RosterTest, ExperienceStopsAtTheNodesTargetAndAnUpgradeClearsIt)
{
    Start();
    Member bran = Hire("Bran");
    // The first amount fits under the target of 2000 for melee_1, the second would make 2400. The
    // sum is cut to the target and the remaining 400 is not carried over to the next node.
    bran->AddExperience(1500);
    bran->AddExperience(900);
    EXPECT_EQ(bran->GainedXP(), NodeNamed("melee_1").TargetXpToProgress());
    bran->UpgradeToNextLevel(NodeNamed("melee_2a"));
    EXPECT_EQ(bran->GainedXP(), 0);
    EXPECT_EQ(bran->Level(), 2);
    // An upgrade changes the name, level and experience at once, but the resolved node follows
    // only when the member is passed to the roster.
    EXPECT_EQ(bran->CurrentProgressData(), &NodeNamed("melee_1")) << "until the roster stores it";
}

TEST_F(RosterTest, UniqueKeysAndIdsAreFoundFromTheLatestMemberAndBlankKeysNever)
{
    Start();
    auto add = [&](const char* name, const char* key)
    { return roster->AddNewSquadMember(name, key, NodeNamed("melee_recruit"), LookNamed("head_a")); };
    // A member with an empty key gives the blank searches below something they could wrongly
    // match.
    add("NoKey", "");
    Member early = add("Early", "hero_friend");
    Member late = add("Late", "hero_friend");
    Member found;
    for (const char* blank : {"", "   "})
    {
        EXPECT_FALSE(roster->HasSoldierWithUniqueKey(blank, found)) << "'" << blank << "'";
        // After a failed search the result must still be null, so that no caller takes a soldier
        // from it.
        EXPECT_FALSE(found);
    }
    EXPECT_FALSE(roster->HasSoldierWithUniqueKey("Hero_friend", found)) << "case matters";
    ASSERT_TRUE(roster->HasSoldierWithUniqueKey("hero_friend", found));
    // Two members share the key, and the one added last wins. A search from the front would return
    // early.
    EXPECT_EQ(found, late);
    ASSERT_TRUE(roster->HasSoldierWithUniqueID(early->UniqueID(), found));
    EXPECT_EQ(found, early);
    EXPECT_FALSE(roster->HasSoldierWithUniqueID(42, found));
}

TEST_F(RosterTest, SoldiersByIdComeInTheIdsOrderSkippingUnknownIdsWithAWarning)
{
    Start();
    for (const char* name : {"A", "B", "C"})
        roster->AddNewSquadMember(name, "", NodeNamed("melee_recruit"), LookNamed("head_a"));
    // Out of roster order on purpose, with 7 held by no one: the result must follow this list,
    // giving 2 then 0, and leave no null entry in the place of 7.
    const std::vector<int> wanted{2, 7, 0};
    EXPECT_EQ(Ids(roster->GetSoldiersByUId(wanted)), (std::vector<int>{2, 0}));
    EXPECT_TRUE(t.HasLog(LogLevel::Warning, "Trying to get soldier with UID '7'. But player squad don't have any"))
        << t.DumpLogs();
}

TEST_F(RosterTest, TheSelectionTakesDuplicatesDropsTheFirstOfAnIdAndIsNeverSaved)
{
    Start();
    Member a = roster->AddNewSquadMember("A", "", NodeNamed("melee_recruit"), LookNamed("head_a"));
    Member b = roster->AddNewSquadMember("B", "", NodeNamed("melee_recruit"), LookNamed("head_a"));
    const std::string saved = Saved();
    roster->AddSelectedSoldier(a);
    roster->AddSelectedSoldier(b);
    roster->AddSelectedSoldier(a);
    // A different object with only the id in common is enough to remove. The selection goes from
    // 0, 1, 0 to 1, 0: the first entry with id 0 leaves and the later one stays.
    roster->RemoveSelectedSoldier(SquadMemberData("other object", "", a->UniqueID(), 0, "", "", 0, 0));
    EXPECT_EQ(Ids(roster->SelectedSquadMembers()), (std::vector<int>{1, 0}));
    // Adding to and removing from the selection leaves the saved text untouched.
    EXPECT_EQ(Saved(), saved);
    roster->ClearAllSelectedSoldiers();
    EXPECT_TRUE(roster->SelectedSquadMembers().empty());
}

// --- Counter mend ---

TEST_F(RosterTest, ACounterAtOrBelowAnIdInTheRosterIsRaisedAboveTheHighestSoNoHireReplacesASoldier)
{
    // With the counter left at 2, the second hire from here would get id 3, and storing it would
    // replace Cade, because a known id means replacement. The counter is therefore raised to 4,
    // one above the highest id.
    store->global.strings[Key] = Text({M("Bran", 0, 1, "melee_1", "head_a"), M("Cade", 3, 1, "melee_1", "head_a")});
    store->global.ints[CounterKey] = 2;
    Start();
    EXPECT_EQ(roster->NextUniqueId(), 4);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Warning, "'player_squad_next_uid' is 2, not above the roster's highest "
                                                      "id 3; it is now 4"))
        << t.DumpLogs();
    Hire("Dara");
    EXPECT_EQ(Ids(roster->AllSquadMembers()), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(roster->AllSquadMembers()[1]->Name(), "Cade");
    EXPECT_EQ(Counter(), 5);
}

// The counter, the roster's highest id and the largest int at their edges: what the counter reads after the load
// (saved at once when repaired, warned of), and the ids the next two hires get. No id repeats, none is negative.
struct CounterCase
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<int> ids;   // the saved roster's
    int saved;              // the saved counter
    const char* warning;    // a part of the counter's warning, or null
    int loaded;             // the counter after the load
    std::vector<int> hires; // the ids of two hires
};

// Joins the roster fixture with a table row, so the test below can use the store and helpers of
// the fixture along with GetParam.
class CounterEdgeTest : public RosterTest, public ::testing::WithParamInterface<CounterCase>
{
};

TEST_P(CounterEdgeTest, TheCounterIsRaisedAboveTheHighestIdAndNeverWraps)
{
    const CounterCase& c = GetParam();
    std::vector<std::string> members;
    for (const int id : c.ids)
        members.push_back(M("S" + std::to_string(id), id, 1, "melee_1", "head_a"));
    store->global.strings[Key] = Text(members);
    store->global.ints[CounterKey] = c.saved;
    Start();
    EXPECT_EQ(roster->NextUniqueId(), c.loaded);
    // Counter reads the store and NextUniqueId the live roster. Checking both before any hire
    // shows that the load itself saved the repair.
    EXPECT_EQ(Counter(), c.loaded) << "a repaired counter is saved at once";

    // The hires come before the warnings are counted, because a counter that starts at the largest
    // int is valid on loading and is only warned of once that id has been given out.
    std::vector<int> hired;
    for (const char* name : {"New1", "New2"})
        hired.push_back(Hire(name)->UniqueID());
    EXPECT_EQ(hired, c.hires);
    if (c.warning)
    {
        EXPECT_EQ(t.CountLogs(LogLevel::Warning), 1) << t.DumpLogs();
        EXPECT_TRUE(t.HasLogContaining(LogLevel::Warning, c.warning)) << t.DumpLogs();
    }
    else
        EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
    std::vector<int> all = Ids(roster->AllSquadMembers());
    // Sorting puts equal ids side by side for adjacent_find and the smallest in front. The list
    // can't be empty here, as two members have just been hired.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "no id twice";
    EXPECT_GE(all.front(), 0);
    EXPECT_EQ(Counter(), roster->NextUniqueId());
}

constexpr int Largest = std::numeric_limits<int>::max();

// Rows with ids 0 and 3 need a counter of at least 4. At the largest int there is nothing above to
// go to, so the counter turns to free low ids: with 0 and 1 held, the hires get 2147483647 and
// then 2. If a soldier already holds the largest id, a counter equal to it becomes 0, and the
// hires get 0 and 2, stepping over the held 1. A counter of 5 below a held largest id is left
// alone without a warning, since 5 is free and can't be raised above the highest.
INSTANTIATE_TEST_SUITE_P(
    Roster, CounterEdgeTest,
    ::testing::Values(
        CounterCase{"AboveTheHighest", {0, 3}, 4, nullptr, 4, {4, 5}},
        CounterCase{
            "EqualToTheHighest", {0, 3}, 3, "is 3, not above the roster's highest id 3; it is now 4", 4, {4, 5}},
        CounterCase{"BelowTheHighest", {0, 3}, 1, "is 1, not above the roster's highest id 3; it is now 4", 4, {4, 5}},
        CounterCase{"Negative", {}, std::numeric_limits<int>::min(), "is -2147483648, below 0; it is now 0", 0, {0, 1}},
        CounterCase{"AtTheLargestId",
                    {0, 1},
                    Largest,
                    "reached 2147483647, the largest id; it is now 2",
                    Largest,
                    {Largest, 2}},
        CounterCase{
            "TheLargestIdHeld", {1, Largest}, Largest, "is 2147483647, an id a soldier holds; it is now 0", 0, {0, 2}},
        CounterCase{"BelowTheLargestIdHeldAndFree", {0, Largest}, 5, nullptr, 5, {5, 6}}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// --- Bad saved values ---

struct BadRosterCase
{
    const char* name;
    // Put into the store exactly as given, so it may be broken JSON or have a wrong shape.
    std::string text;
    // Matched by position and by number, so a row must list each warning its text causes. An empty
    // list means the text loads as it is.
    std::vector<std::string> warnings; // parts of warnings, in order
    // In rows where the load writes nothing, these are the members as the next save writes them.
    std::vector<std::string> repaired; // the members written at once, before the new one
    int nextId;                        // the new member's id
    bool textKept = false;             // the repair leaves the text as it was: nothing kept, nothing written
};

class BadRosterTest : public RosterTest, public ::testing::WithParamInterface<BadRosterCase>
{
};

TEST_P(BadRosterTest, LoadsWhatIsValidWarnsOfEachRepairKeepsTheTextAndWritesTheRepairAtOnce)
{
    const BadRosterCase& c = GetParam();
    store->global.strings[Key] = c.text;
    // Above the ids 0 and 1 that the rows' sound members use, so no warning about the counter
    // mixes with those about the text. Ids given in a repair are taken from here on.
    store->global.ints[CounterKey] = 2;
    Start();

    std::vector<std::string> warnings;
    for (const auto& entry : t.Logs().Entries())
        if (entry.level == LogLevel::Warning)
            warnings.push_back(entry.message);
    // Stops the test on a difference, because the loop below uses one index for both lists and
    // would otherwise run past the shorter one.
    ASSERT_EQ(warnings.size(), c.warnings.size()) << t.DumpLogs();
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i] << "\nwanted: " << c.warnings[i];
    const auto backup = store->global.strings.find("player_squad_data_CORRUPTED");
    // A warning alone does not mean a repair: an unknown head is reported, but its name stays in
    // the text, so there is nothing to back up or write. Such warnings must not mention a backup
    // either.
    if (c.warnings.empty() || c.textKept)
    {
        EXPECT_EQ(backup, store->global.strings.end()) << "nothing to repair, nothing kept";
        EXPECT_EQ(Saved(), c.text) << "nothing repaired is written";
        for (const std::string& warning : warnings)
            EXPECT_EQ(warning.find("player_squad_data_CORRUPTED"), std::string::npos) << warning;
    }
    else
    {
        // Must stop the test when there is no backup, since the next line reads through the
        // iterator.
        ASSERT_NE(backup, store->global.strings.end());
        EXPECT_EQ(backup->second, c.text) << "the text as read";
        for (const std::string& warning : warnings)
            EXPECT_NE(warning.find("player_squad_data_CORRUPTED"), std::string::npos) << warning;
        // Has to be checked before the hire below, which saves the roster again and would hide a
        // load that never wrote its repair.
        EXPECT_EQ(Saved(), Text(c.repaired)) << "the repair is written at once";
    }

    // Adding a member writes the whole roster, which shows what the load really kept in memory,
    // also in the rows where it wrote nothing. The member isn't upgraded, so it is saved at level
    // 0 on the recruit node.
    roster->AddNewSquadMember("New", "", NodeNamed("melee_recruit"), LookNamed("head_a"));
    std::vector<std::string> expected = c.repaired;
    expected.push_back(M("New", c.nextId, 0, "melee_recruit", "head_a"));
    EXPECT_EQ(Saved(), Text(expected));
}

// A sound member with id 0. Rows place it beside damaged ones to show that a bad neighbour doesn't
// change or remove it.
const std::string Good = M("Bran", 0, 1, "melee_1", "head_a");

// A wrong value costs only its field: the level "2" given as text becomes 0 and is not converted.
// A member that is no object is left out whole. Of two members with id 0 the first keeps it; the
// second gets 2 from the counter, the one with -4 gets 3, and the new hire 4. Experience is held
// to the range of the node shown, so 5000 on the unknown melee_9 is cut to the recruit's 1000
// while the name melee_9 stays saved. Health below zero is accepted unchanged.
INSTANTIATE_TEST_SUITE_P(
    Roster, BadRosterTest,
    ::testing::Values(
        BadRosterCase{"NoList", R"({"PlayerData":{}})", {}, {}, 2},
        BadRosterCase{"NotJson", R"({"AllSquadMembers":[)", {"'player_squad_data' is not JSON"}, {}, 2},
        BadRosterCase{"NotAnObject", "[1,2]", {"is array, not an object"}, {}, 2},
        BadRosterCase{"ListNotAnArray",
                      R"({"AllSquadMembers":{"a":1}})",
                      {"field 'AllSquadMembers' is object, not an array"},
                      {},
                      2},
        BadRosterCase{
            "MemberNotAnObject", Text({"7", Good}), {"member 0 is number, not an object; it is left out"}, {Good}, 2},
        BadRosterCase{
            "MissingAndMistypedFields",
            R"({"AllSquadMembers":[{"_name":5,"_uniqueID":1,"_level":"2","_data":"melee_1","_head":"head_a","_gainedXP":0,"_health":100}]})",
            {"member 0, field '_name' is number, not a text", "member 0, field '_optionalUniqueKey' is missing",
             "member 0, field '_level' is \"2\", not an "
             "integer"},
            {M("", 1, 0, "melee_1", "head_a")},
            2},
        BadRosterCase{
            "IntegerOutsideInt",
            R"({"AllSquadMembers":[{"_name":"Bran","_optionalUniqueKey":"","_uniqueID":0,"_level":1,"_data":"melee_1","_head":"head_a","_gainedXP":0,"_health":4294967296}]})",
            {"member 0, field '_health' is 4294967296, out of range for an int; it is now 0"},
            {M("Bran", 0, 1, "melee_1", "head_a", 0, 0)},
            2},
        BadRosterCase{"NegativeAndUsedIds",
                      Text({Good, M("Dup", 0, 1, "melee_1", "head_a"), M("Neg", -4, 1, "melee_1", "head_a")}),
                      {"member 1, field '_uniqueID' is 0, already used; it is now 2",
                       "member 2, field '_uniqueID' is -4, below 0; it is now 3"},
                      {Good, M("Dup", 2, 1, "melee_1", "head_a"), M("Neg", 3, 1, "melee_1", "head_a")},
                      4},
        BadRosterCase{"NegativeLevel",
                      Text({M("Bran", 0, -2, "melee_1", "head_a")}),
                      {"member 0, field '_level' is -2, below 0; it is now 0"},
                      {M("Bran", 0, 0, "melee_1", "head_a")},
                      2},
        BadRosterCase{"ExperienceOutsideItsNode",
                      Text({M("Bran", 0, 1, "melee_1", "head_a", 99999), M("Cade", 1, 1, "melee_1", "head_a", -5)}),
                      {"member 0, field '_gainedXP' is 99999, outside 0..2000; it is now 2000",
                       "member 1, field '_gainedXP' is -5, outside 0..2000; it is now 0"},
                      {M("Bran", 0, 1, "melee_1", "head_a", 2000), M("Cade", 1, 1, "melee_1", "head_a", 0)},
                      2},
        BadRosterCase{"UnknownNode",
                      Text({M("Bran", 0, 1, "melee_9", "head_a", 5000)}),
                      {"member 0, field '_data' names 'melee_9', no node of the tree; the soldier is shown as "
                       "'melee_recruit'",
                       "member 0, field '_gainedXP' is 5000, outside 0..1000; it is now 1000"},
                      {M("Bran", 0, 1, "melee_9", "head_a", 1000)},
                      2},
        BadRosterCase{"UnknownHead",
                      Text({M("Bran", 0, 1, "melee_1", "head_z")}),
                      {"member 0, field '_head' names 'head_z', no look of the tree; the soldier wears "
                       "'melee_1_look', his body's look"},
                      {M("Bran", 0, 1, "melee_1", "head_z")},
                      2,
                      true},
        BadRosterCase{"HealthIsKept",
                      Text({M("Bran", 0, 1, "melee_1", "head_a", 0, -30)}),
                      {},
                      {M("Bran", 0, 1, "melee_1", "head_a", 0, -30)},
                      2}),
    [](const ::testing::TestParamInfo<BadRosterCase>& info) { return std::string(info.param.name); });

TEST_F(RosterTest, AnUnknownNodeShowsTheMeleeRootAndAnUnknownHeadTheBodyLook)
{
    // Bran lacks both a known node and a known head, Cade only the head, so the two fallbacks can
    // be told apart.
    store->global.strings[Key] = Text({M("Bran", 0, 1, "melee_9", "head_z"), M("Cade", 1, 1, "melee_1", "nobody")});
    Start();
    const SquadMemberData& bran = *roster->AllSquadMembers()[0];
    EXPECT_EQ(bran.CurrentProgressData(), tree->StartMeleeSoldier());
    EXPECT_EQ(bran.DataName(), "melee_9") << "the saved name stays until an upgrade";
    // The head falls back to the look of the node shown, here the recruit's, as melee_9 has no
    // look to offer.
    EXPECT_EQ(bran.HeadData(), &LookNamed("melee_recruit_look"));
    EXPECT_EQ(roster->AllSquadMembers()[1]->HeadData(), &LookNamed("melee_1_look"));
}

// A repair is written back at once: the next start reads a sound roster and keeps no second backup; a later
// damage gets a backup of its own beside the first.
TEST_F(RosterTest, ARepairIsSavedOnceAndEachRepairingLoadKeepsItsOwnBackup)
{
    const std::string bad = Text({M("Bran", 0, -1, "melee_1", "head_a")});
    store->global.strings[Key] = bad;
    Start();
    EXPECT_EQ(Saved(), Text({M("Bran", 0, 0, "melee_1", "head_a")}));
    // Drops the warnings of the first load, so the count below covers the restart alone.
    t.Logs().Clear();
    Restart();
    EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
    EXPECT_EQ(store->global.strings.count("player_squad_data_CORRUPTED_2"), 0u) << "the repair was saved";

    const std::string worse = Text({M("Bran", 0, -7, "melee_1", "head_a")});
    store->global.strings[Key] = worse;
    // The first restart repairs the level of -7 and keeps the text under the name ending in 2. The
    // second reads the repaired roster and must add no third backup.
    Restart();
    Restart();
    // The older backup must still hold the first damaged text: a later repair takes a new name and
    // doesn't overwrite it.
    EXPECT_EQ(store->global.strings["player_squad_data_CORRUPTED"], bad);
    EXPECT_EQ(store->global.strings["player_squad_data_CORRUPTED_2"], worse);
    EXPECT_EQ(store->global.strings.count("player_squad_data_CORRUPTED_3"), 0u);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Warning, "kept in 'player_squad_data_CORRUPTED_2'")) << t.DumpLogs();
}
