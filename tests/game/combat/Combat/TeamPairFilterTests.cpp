/*
 * Lets a physics world feed the detectors and checks which fighters each detector holds and which
 * of them its searcher lists as enemies. Tests place fighters, run a few frames so that the
 * triggers arrive, then compare Held with Listed. Members of one team do not reach each other's
 * detectors unless the team lists itself as an enemy; other teams are held even when they are not
 * listed.
 */
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Combat/TeamPairFilter.h"
#include "tests/game/combat/Combat/FighterFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::TeamPairFilter;

// Fighters whose detectors are fed by a physics world, not by hand.
class TeamPairFilterTest : public FighterFixture
{
protected:
    // The module is added before a test makes its first fighter.
    TeamPairFilterTest() { engine->AddModule<engine::PhysicsWorld>(); }

    // Names what the detector holds, friend or foe, in its own order; Listed below names what the
    // searcher kept of it. Comparing the two shows whether a fighter was stopped at the physics
    // pair or only by the team's list.
    static std::vector<std::string> Held(const Fighter& fighter)
    {
        std::vector<std::string> names;
        for (int i = 0; i < fighter.detector->EnteredItemsCount(); ++i)
            names.push_back(dynamic_cast<Character&>(fighter.detector->GetEnteredItem(i)).Name());
        return names;
    }
    static std::vector<std::string> Listed(const Fighter& fighter)
    {
        std::vector<std::string> names;
        for (const engine::Ref<ICombatTarget>& target : fighter.combat->EnemiesSearcher().NearEnemies())
            names.push_back(dynamic_cast<Character&>(*target).Name());
        return names;
    }
};

TEST_F(TeamPairFilterTest, DetectorsPairWithEveryoneButTheirOwnTeam)
{
    Fighter blueOne = MakeFighter("Blue1", *blue, 0.0f, 0.0f);
    Fighter blueTwo = MakeFighter("Blue2", *blue, 1.5f, 0.0f);
    Fighter redOne = MakeFighter("Red", *red, 0.0f, 1.5f);
    // Green and Blue2 are 3 m apart, the widest gap here, and still list each other's side as
    // expected below only because detectors reach that far.
    Fighter greenOne = MakeFighter("Green", *green, -1.5f, 0.0f);
    Frames(3);
    EXPECT_EQ(Held(blueOne), (std::vector<std::string>{"Red", "Green"})) << "its mate is not even held";
    EXPECT_EQ(Listed(blueOne), (std::vector<std::string>{"Red"}));
    EXPECT_EQ(Listed(blueTwo), (std::vector<std::string>{"Red"}));
    EXPECT_EQ(Held(redOne), (std::vector<std::string>{"Blue1", "Blue2", "Green"}));
    EXPECT_EQ(Listed(redOne), (std::vector<std::string>{"Blue1", "Blue2"}));
    EXPECT_EQ(Listed(greenOne), (std::vector<std::string>{"Blue1", "Blue2"}));
}

TEST_F(TeamPairFilterTest, ATeamThatListsItselfStillSeesItsOwn)
{
    SetField(*green, "_enemyTeams",
             std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*blue), engine::Ref<CombatTeam>(*green)});
    // A zero bit keeps a team out of the filter. Green lists itself and needs pairs within its own
    // team, so it gets 0, and so does a null team.
    EXPECT_EQ(TeamPairFilter::BitOf(green.get()), 0u);
    EXPECT_NE(TeamPairFilter::BitOf(blue.get()), 0u);
    EXPECT_EQ(TeamPairFilter::BitOf(nullptr), 0u);
    Fighter first = MakeFighter("Green1", *green, 0.0f, 0.0f);
    Fighter second = MakeFighter("Green2", *green, 1.5f, 0.0f);
    Frames(3);
    EXPECT_EQ(Listed(first), (std::vector<std::string>{"Green2"}));
    EXPECT_EQ(Listed(second), (std::vector<std::string>{"Green1"}));
}

TEST_F(TeamPairFilterTest, AFighterWhoChangesTeamIsSeenAnewByBothTeamsAtTheNextStep)
{
    Fighter stayer = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter turncoat = MakeFighter("Turncoat", *blue, 1.5f, 0.0f);
    Fighter redOne = MakeFighter("Red", *red, 0.0f, 1.5f);
    Frames(3);
    ASSERT_EQ(Listed(redOne), (std::vector<std::string>{"Blue", "Turncoat"}));

    turncoat.character->SetTeam(red.get());
    // SetTeam rebuilds the list at once from what the detector holds. That is only Red, now a
    // mate, so the list is empty until physics pairs the fighter with Blue in the next frames.
    EXPECT_EQ(Listed(turncoat), (std::vector<std::string>{})) << "the blue one was never held";
    Frames(2);
    EXPECT_EQ(Listed(turncoat), (std::vector<std::string>{"Blue"}));
    EXPECT_EQ(Listed(stayer), (std::vector<std::string>{"Red", "Turncoat"}));
    EXPECT_EQ(Held(redOne), (std::vector<std::string>{"Blue"})) << "a mate now: its pair ended";
    EXPECT_EQ(Listed(redOne), (std::vector<std::string>{"Blue"}));
}

} // namespace
} // namespace QuorvaneTests
