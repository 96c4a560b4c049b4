// The raid setup window over the game's services: the hero's and the roster's buttons with their states, the
// party's slots, the two start buttons' rules and the start itself.

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/SelectedRaidSoldierPreview.h"
#include "tests/game/ui/Map/MapWindowsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane;
using UI::Map::RaidSoldierPreviewButton;
using State = UI::Map::RaidSoldierPreviewButton::WarriorButtonState;

namespace
{

// Drives the setup window through its buttons, as a player would, and reads the outcome from the
// window, the roster and the raids service. Members are told apart by their shared record and not
// by name.
class RaidSetupDisplayTest : public QuorvaneTests::MapWindowsFixture
{
protected:
    // Stops the game here, before the members of the base fixture are destroyed.
    ~RaidSetupDisplayTest() override { Stop(); }

    // Returns a copy of the text, so a value read earlier does not change with the label. A
    // missing path fails the test and gives an empty string.
    static std::string TextAt(const engine::Component& owner, const char* path)
    {
        engine::Transform* found = owner.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetGameObject().GetComponent<engine::Text>()->GetText() : "";
    }
    static void Press(RaidSoldierPreviewButton& button) { button.Button()->onClick.Raise(); }
    // Matches on the member's record by pointer, so two soldiers of one name would not be
    // confused. The hero is not among AllSoldiers and is reached through PlayerButton instead. A
    // member without a button throws, which ends the test as failed.
    RaidSoldierPreviewButton& ButtonOf(SetupDisplay& window, const MemberPtr& member)
    {
        for (const auto& button : window.AllSoldiers())
            if (button->SquadMemberData() == member)
                return *button;
        throw std::logic_error("no button for " + member->Name());
    }
    int PlayerPower() { return Progression().CurrentPlayerMainData()->Power(); }
    // Reads the power from the progress node the member currently stands on, so it changes when he
    // is upgraded.
    static int PowerOf(const MemberPtr& member) { return member->CurrentProgressData()->Power(); }
};

TEST_F(RaidSetupDisplayTest, TheWindowOpensEmptyWithTheAwayMembersAndTheHeroOccupied)
{
    Start();
    const std::vector<MemberPtr> squad = Hire({"Ana", "Bo", "Cid"});
    SetupDisplay& window = MakeSetup();
    StaticRaidData& elsewhere = MakeRaid("ui_setup_elsewhere");
    // Bo and the hero leave on another raid before the window is shown; the true sends the hero
    // along. This is what makes their two buttons Occupied below.
    RaidsService().StartNewRaid(elsewhere, true, std::vector<MemberPtr>{squad[1]});
    StaticRaidData& raid = MakeRaid("ui_setup_raid", 40);

    int opened = 0;
    // The sum packs two checks into one number: 1 means a single event with the raid already set,
    // 2 would mean it was raised twice, and 100 or more that the raid was not yet known.
    window.Opened.Subscribe([&](UI::BaseDisplayWindow&) { opened += window.RaidData() == &raid ? 1 : 100; });
    window.Show(raid);

    EXPECT_EQ(opened, 1) << "RaidData is set before Opened";
    EXPECT_FALSE(window.StartRaidButton()->Interactable());
    EXPECT_FALSE(window.StartAutoRaidButton()->Interactable());
    EXPECT_EQ(TextAt(window, "Panel/Power"), "0");
    EXPECT_EQ(TextAt(window, "Panel/TargetPower"), "/40");
    EXPECT_EQ(TextAt(window, "Panel/Count"), "0/" + std::to_string(window.SelectedGroup().MaxSoldiersToSelect()));
    // Three hired soldiers and the hero make four. Members who are away keep their buttons and are
    // only marked as Occupied.
    ASSERT_EQ(window.AllSoldiersWithPlayer().size(), 4u);
    EXPECT_EQ(window.AllSoldiersWithPlayer()[0].Get(), window.PlayerButton()) << "the hero comes first";
    EXPECT_EQ(window.PlayerButton()->CurrentState(), State::Occupied);
    EXPECT_EQ(ButtonOf(window, squad[0]).CurrentState(), State::None);
    EXPECT_EQ(ButtonOf(window, squad[1]).CurrentState(), State::Occupied);
    EXPECT_EQ(ButtonOf(window, squad[2]).NameText(), "Cid");

    int changed = 0;
    // Subscribed after Show, so state changes made while opening are not counted.
    window.SoldierButtonStateChanged.Subscribe([&] { ++changed; });
    Press(ButtonOf(window, squad[1]));
    Press(*window.PlayerButton());
    EXPECT_EQ(changed, 0) << "presses on away members are ignored";
    EXPECT_EQ(window.SelectedGroup().SelectedSoldiersCount(), 0);
    EXPECT_TRUE(clicks->clicks.empty());
}

TEST_F(RaidSetupDisplayTest, TheStartButtonsFollowTheHeroTheSoldiersAndWhetherTheRaidWasDoneBefore)
{
    Start();
    const std::vector<MemberPtr> squad = Hire({"Ana", "Bo"});
    SetupDisplay& window = MakeSetup();
    StaticRaidData& fresh = MakeRaid("ui_setup_fresh");
    StaticRaidData& done = MakeRaid("ui_setup_done");
    RaidsService().MarkRaidAsCompleted(done);

    // The hero's presence alone allows the ordinary start, with or without soldiers and whether or
    // not the raid was done. The start without him needs soldiers and a raid completed before. The
    // two buttons are never open together.
    const struct
    {
        const char* what;
        bool completedBefore, hero;
        int soldiers;
        bool start, startWithoutHero;
    } cases[] = {
        {"nobody", true, false, 0, false, false},
        {"the hero alone", false, true, 0, true, false},
        {"the hero alone, done before", true, true, 0, true, false},
        {"the hero and soldiers, done before", true, true, 2, true, false},
        {"soldiers, done before", true, false, 2, false, true},
        {"soldiers, never done", false, false, 2, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The window is shown again without being closed, and each Show must begin with an empty
        // party. If the hero stayed from "the hero alone", the press in the next case would take
        // him out instead of adding him.
        window.Show(c.completedBefore ? done : fresh);
        if (c.hero)
            Press(*window.PlayerButton());
        for (int i = 0; i < c.soldiers; ++i)
            Press(ButtonOf(window, squad[static_cast<std::size_t>(i)]));
        EXPECT_EQ(window.StartRaidButton()->Interactable(), c.start);
        EXPECT_EQ(window.StartAutoRaidButton()->Interactable(), c.startWithoutHero);
        // Multiplying the first soldier's power relies on both hired soldiers being equally
        // strong. With the hero and two soldiers the sum is his power plus twice theirs.
        const int power = (c.hero ? PlayerPower() : 0) + c.soldiers * PowerOf(squad[0]);
        EXPECT_EQ(TextAt(window, "Panel/Power"), std::to_string(power)) << "power never limits a start";
        EXPECT_EQ(window.SelectedGroup().SelectedSoldiersCount(), (c.hero ? 1 : 0) + c.soldiers);
        // The roster counts squad members and the window also counts the hero, so for the hero
        // with two soldiers the window holds 3 and the roster 2.
        EXPECT_EQ(Roster().SelectedSquadMembers().size(), static_cast<std::size_t>(c.soldiers))
            << "the roster's selection mirrors the window's";
    }
}

TEST_F(RaidSetupDisplayTest, PressingASelectedMemberDeselectsItWithAFailedClickAndTheSlotsClose)
{
    Start();
    const std::vector<MemberPtr> squad = Hire({"Ana", "Bo", "Cid"});
    SetupDisplay& window = MakeSetup();
    window.Show(MakeRaid("ui_setup_slots"));
    auto& group = window.SelectedGroup();
    for (const MemberPtr& member : squad)
        Press(ButtonOf(window, member));
    // The places are copied while the party is full, in order to compare them after the slots have
    // moved.
    const engine::Vector2 firstPosition = group.AllSlots()[0]->AnchoredPosition();
    const engine::Vector2 secondPosition = group.AllSlots()[1]->AnchoredPosition();
    // The slot object itself is remembered, because the checks below follow it from use to hidden
    // and back into use.
    UI::Map::SelectedRaidSoldierPreview* slotOfBo = group.SelectedSlots()[1].Get();
    clicks->clicks.clear();

    // Bo is taken from the middle, which leaves a gap at index 1. Cid's slot drops from index 2 to
    // 1 and moves to the place Bo had, while Ana's stays where it was.
    Press(ButtonOf(window, squad[1]));
    EXPECT_EQ(clicks->clicks, std::vector<bool>{false});
    EXPECT_EQ(ButtonOf(window, squad[1]).CurrentState(), State::None);
    ASSERT_EQ(group.SelectedSoldiersCount(), 2);
    EXPECT_EQ(group.SelectedSlots()[0]->MemberData(), squad[0]);
    EXPECT_EQ(group.SelectedSlots()[1]->MemberData(), squad[2]);
    EXPECT_EQ(group.SelectedSlots()[1]->AnchoredPosition(), secondPosition) << "Cid moved forward";
    EXPECT_EQ(group.SelectedSlots()[0]->AnchoredPosition(), firstPosition);
    // The freed slot is switched off and kept for the next member.
    EXPECT_FALSE(slotOfBo->GetGameObject().ActiveSelf());
    EXPECT_EQ(group.GenerateSelectedSoldiersList(), (std::vector<MemberPtr>{squad[0], squad[2]}));
    EXPECT_EQ(group.TotalPower(), PowerOf(squad[0]) + PowerOf(squad[2]));

    // The hero is added last and takes index 2, so the list of soldiers must skip him there and
    // still return Ana and Cid in order.
    Press(*window.PlayerButton());
    EXPECT_EQ(group.SelectedSlots()[2].Get(), slotOfBo) << "Bo's slot is the first free one";
    EXPECT_FALSE(group.SelectedSlots()[2]->IsSoldier());
    EXPECT_EQ(group.GenerateSelectedSoldiersList(), (std::vector<MemberPtr>{squad[0], squad[2]}))
        << "the hero is never in the list";
}

TEST_F(RaidSetupDisplayTest, WithEverySlotFilledAnotherPressClicksAndChangesNothing)
{
    Start();
    SetupDisplay& window = MakeSetup();
    // The party's limit is read from the window and not fixed here. The list of names below has
    // eleven entries, which bounds the limit this test can fill.
    const int slots = window.SelectedGroup().MaxSoldiersToSelect();
    ASSERT_GT(slots, 0);
    std::vector<const char*> names;
    const char* pool[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
    for (int i = 0; i < slots; ++i)
        names.push_back(pool[i]);
    // The window already exists when these soldiers join, so their buttons come from the roster's
    // announcements and not from the window's first build.
    std::vector<MemberPtr> squad;
    const auto& root = *Roster().SquadProgressionData()->StartMeleeSoldier();
    for (const char* name : names)
        squad.push_back(Roster().AddNewSquadMember(name, "", root, *root.CharacterData()));
    window.Show(MakeRaid("ui_setup_full"));
    for (const MemberPtr& member : squad)
        Press(ButtonOf(window, member));
    // The party must be exactly full before the extra press, or the hero would simply be added.
    ASSERT_EQ(window.SelectedGroup().SelectedSoldiersCount(), slots);

    // Both counters start after the party is filled, so any event they record comes from the
    // refused press.
    int changed = 0, counts = 0;
    window.SoldierButtonStateChanged.Subscribe([&] { ++changed; });
    window.SelectedGroup().SelectedSoldiersCountChanged.Subscribe([&](int) { ++counts; });
    clicks->clicks.clear();
    Press(*window.PlayerButton());
    // The refused press still sounds as an ordinary click, while the button's state and the
    // party's count send no event.
    EXPECT_EQ(clicks->clicks, std::vector<bool>{true});
    EXPECT_EQ(window.PlayerButton()->CurrentState(), State::None);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(counts, 0);
    // The group refuses the hero by itself too, even when asked directly and not through a button.
    EXPECT_FALSE(window.SelectedGroup().TryAddPlayer());
    EXPECT_FALSE(window.SelectedGroup().HasPlayer());
}

TEST_F(RaidSetupDisplayTest, StartingSendsTheSoldiersInSelectionOrderAndTheHeroFlagThenCloses)
{
    Start();
    const std::vector<MemberPtr> squad = Hire({"Ana", "Bo", "Cid"});
    SetupDisplay& window = MakeSetup();
    StaticRaidData& raid = MakeRaid("ui_setup_start");
    std::vector<StaticRaidData*> started;
    window.RaidStarted.Subscribe([&](StaticRaidData& r) { started.push_back(&r); });

    window.Show(raid);
    // Picked as Cid, hero, Ana, which is neither the hiring order nor soldiers first. The raid
    // must therefore list Cid and then Ana, with the hero told by his flag and taking no place
    // among the members.
    Press(ButtonOf(window, squad[2]));
    Press(*window.PlayerButton());
    Press(ButtonOf(window, squad[0]));
    clicks->clicks.clear();
    window.StartRaidButton()->onClick.Raise();

    EXPECT_EQ(started, std::vector<StaticRaidData*>{&raid});
    EXPECT_FALSE(window.IsOpened());
    EXPECT_EQ(clicks->clicks, std::vector<bool>{true});
    // Filled in by HasActiveRaid when it finds the raid; the assertion stops the test before the
    // pointer is used if it does not.
    Combat::Raid::ActiveRaidData* running = nullptr;
    ASSERT_TRUE(RaidsService().HasActiveRaid(raid, running));
    EXPECT_TRUE(running->HasPlayer());
    ASSERT_EQ(running->RaidMembers().size(), 2u);
    EXPECT_EQ(running->RaidMembers()[0], squad[2]);
    EXPECT_EQ(running->RaidMembers()[1], squad[0]);

    // A second press while the window hides sends nobody twice.
    window.StartRaidButton()->onClick.Raise();
    // Starting again would raise RaidStarted a second time and could add another active raid, so
    // both the event and the service are counted.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(RaidsService().ActiveRaids().size(), 1u);

    // The next opening sees them away.
    window.Show(MakeRaid("ui_setup_next"));
    // The states are worked out anew on Show: the hero and Ana are now on the raid, while Bo was
    // never picked and stays free.
    EXPECT_EQ(window.PlayerButton()->CurrentState(), State::Occupied);
    EXPECT_EQ(ButtonOf(window, squad[0]).CurrentState(), State::Occupied);
    EXPECT_EQ(ButtonOf(window, squad[1]).CurrentState(), State::None);
}

TEST_F(RaidSetupDisplayTest, TheCloseButtonClosesWithAFailedClickAndKeepsTheSelectionUntilTheNextShow)
{
    Start();
    const std::vector<MemberPtr> squad = Hire({"Ana"});
    SetupDisplay& window = MakeSetup();
    window.Show(MakeRaid("ui_setup_close"));
    Press(ButtonOf(window, squad[0]));
    clicks->clicks.clear();
    window.CloseButton()->onClick.Raise();
    EXPECT_FALSE(window.IsOpened());
    EXPECT_EQ(clicks->clicks, std::vector<bool>{false});
    // Closing leaves Ana in the party; the selection is emptied by the next Show and not by the
    // close.
    EXPECT_EQ(window.SelectedGroup().SelectedSoldiersCount(), 1);
    EXPECT_FALSE(RaidsService().HasSoldierInActiveRaid(*squad[0])) << "closing starts nothing";
}

// The parameter tells whether the egg has been raised, the one condition that changes what the
// grid holds.
class RaidSetupGridTest : public RaidSetupDisplayTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RaidSetupGridTest, TheGridHoldsTheHeroTheSoldiersTheDragonOnceRaisedAndEmptyCellsUpToTwelve)
{
    const bool eggRaised = GetParam();
    // The flag is stored before Start, so the game already finds it when the scene comes up.
    if (eggRaised)
        SeedGlobalBool("egg_raised", true);
    Start();
    Hire({"Ana", "Bo", "Cid"});
    SetupDisplay& window = MakeSetup();
    window.Show(MakeRaid("ui_setup_grid"));
    EXPECT_EQ(window.AllSoldiers().size(), 3u);
    EXPECT_EQ(window.DragonWarriorButton()->ActiveSelf(), eggRaised);
    // Twelve cells less the hero and three soldiers leave 8 empty ones, and the dragon's button
    // takes one more, leaving 7.
    EXPECT_EQ(window.EmptySlotsCount(), eggRaised ? 7 : 8);

    // A recruit joining while the scene runs gets his button at once, before the dragon and the empty cells.
    const MemberPtr recruit = Hire({"Dag"})[0];
    // The new button goes after the existing soldiers, at index 3, and takes one empty cell away.
    ASSERT_EQ(window.AllSoldiers().size(), 4u);
    EXPECT_EQ(window.AllSoldiers()[3]->SquadMemberData(), recruit);
    EXPECT_EQ(window.EmptySlotsCount(), eggRaised ? 6 : 7);
    engine::Transform& grid = *window.GetTransform().Find("Panel/Grid");
    // Inactive children are passed over, since the hidden dragon and unused cells may stay in the
    // grid without taking a visible place.
    std::vector<engine::GameObject*> shown;
    for (int i = 0; i < grid.ChildCount(); ++i)
        if (grid.GetChild(i)->GetGameObject().ActiveSelf())
            shown.push_back(&grid.GetChild(i)->GetGameObject());
    // The total stays at twelve in both cases: 1 + 4 + 7 without the dragon, 1 + 4 + 1 + 6 with
    // him.
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[0]->GetComponent<RaidSoldierPreviewButton>(), window.PlayerButton());
    // The hero holds index 0 and the four soldiers 1 to 4, so the recruit is last among them and
    // the dragon, when shown, follows at 5.
    EXPECT_EQ(shown[4]->GetComponent<RaidSoldierPreviewButton>(), window.AllSoldiers()[3].Get());
    if (eggRaised)
    {
        EXPECT_EQ(shown[5], window.DragonWarriorButton());
    }

    // Called directly, so the answer is the same failed click whether or not his button is
    // visible.
    window.DragonClicked();
    EXPECT_EQ(clicks->clicks.back(), false) << "the dragon never joins";
}

INSTANTIATE_TEST_SUITE_P(Egg, RaidSetupGridTest, ::testing::Values(false, true));

TEST_F(RaidSetupDisplayTest, TwelveSoldiersLeaveNoEmptyCell)
{
    Start();
    std::vector<const char*> names = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    const auto& root = *Roster().SquadProgressionData()->StartMeleeSoldier();
    // Here the soldiers join before the window is made, so it builds their buttons from the
    // existing roster.
    for (const char* name : names)
        Roster().AddNewSquadMember(name, "", root, *root.CharacterData());
    SetupDisplay& window = MakeSetup();
    window.Show(MakeRaid("ui_setup_twelve"));
    // With the hero there are thirteen buttons for a grid of twelve, so the empty cells must stop
    // at zero and not go to 12 - 13 = -1.
    EXPECT_EQ(window.AllSoldiersWithPlayer().size(), 13u);
    EXPECT_EQ(window.EmptySlotsCount(), 0);
}

// A soldier hired while the window lives is announced before his record is resolved to his new node: his button
// shows the node he was hired into (power, shield), not the candidate's.
TEST_F(RaidSetupDisplayTest, ASoldierHiredDuringTheSceneShowsTheNodeHeWasHiredInto)
{
    Start();
    SetupDisplay& window = MakeSetup();
    const auto& root = *Roster().SquadProgressionData()->StartMeleeSoldier();
    const auto* hiredNode = root.NextFirstProgression();
    ASSERT_NE(hiredNode, nullptr);
    // If both nodes had the same power, a button showing the candidate's old node would pass
    // unnoticed.
    ASSERT_NE(hiredNode->Power(), root.Power()) << "the fixture's tree must tell the two nodes apart";
    // Creates the record without adding it to the roster. It is then upgraded and only afterwards
    // announced, in the order a real hire follows; adding it first would announce the root node.
    MemberPtr candidate = Roster().CreateOnlySquadMemberData("Dax", "", root, *root.CharacterData());
    candidate->UpgradeToNextLevel(*hiredNode);
    Roster().UpdateOrAddSquadMemberData(candidate);
    window.Show(MakeRaid("ui_setup_hired"));
    RaidSoldierPreviewButton& button = ButtonOf(window, candidate);
    EXPECT_EQ(button.PowerAmount(), hiredNode->Power());
    EXPECT_EQ(button.ShieldAmount(), hiredNode->ShieldAmount());
}

} // namespace
