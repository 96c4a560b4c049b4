/*
 * Checks which squad events a WholeSquadTrigger raises, and in what order, as characters enter and
 * leave a CharacterTrigger or have their logic switched off. The fixture wires a three-member
 * squad to the trigger and subscribes a journal to its five events. Run turns a short text of
 * steps into calls on the zone and the characters, and the table of cases compares the whole
 * journal with the expected one. Two further tests cover a late Construct and a start without a
 * squad.
 */
#include "TriggersFixture.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/core/Triggers/WholeSquadTrigger.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace QuorvaneTests;
using Quorvane::AI::Combat::CombatAI;
using Quorvane::Characters::Character;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatSquad;
using Quorvane::Triggers::CharacterTrigger;
using Quorvane::Triggers::WholeSquadTrigger;

namespace
{

// A squad of a leader L and two soldiers S1 and S2 (each steered by a CombatAI on its character), an outsider X who
// fights for nobody here and a villager V who does not fight, and a squad trigger over a character trigger.
class WholeSquadTriggerTest : public TriggersTest
{
protected:
    WholeSquadTriggerTest()
    {
        // Each fighter's combat has to be linked in both directions before the squad is built:
        // SetLeader below dereferences Combat(), and the member events read the name through
        // Character().
        for (const char* name : {"L", "S1", "S2", "X"})
        {
            auto& character = MakeItem<Character>(name);
            auto& combat = character.GetGameObject().AddComponent<CharacterCombat>();
            combat.Construct(character);
            SetField(character, "_combat", engine::Ref<CharacterCombat>(combat));
            characters[name] = &character;
        }
        // The villager gets no CharacterCombat, so he stands for a character that enters the zone
        // with no fighter behind him.
        characters["V"] = &MakeItem<Character>("V");
        squad = &ActiveScene().CreateGameObject("Squad").AddComponent<CombatSquad>();
        squad->SetLeader(*characters["L"]->Combat());
        for (const char* name : {"S1", "S2"})
            squad->AddNewSoldier(characters[name]->GetGameObject().AddComponent<CombatAI>());

        zone = &MakeZone<CharacterTrigger>("Gate");
        squadTrigger = &zone->GetGameObject().AddComponent<WholeSquadTrigger>();
        SetField(*squadTrigger, "_trigger", engine::Ref<CharacterTrigger>(*zone));
        // The squad must be given before Initialize, which throws std::logic_error when there is
        // none.
        squadTrigger->Construct(*squad);
        squadTrigger->Initialize();

        // The journal subscribes after Initialize, and squad events carry no name while member
        // events add the character's, as in "Entered:L".
        auto squadEvent = [this](const char* name) { return [this, name](CombatSquad&) { journal.push_back(name); }; };
        auto memberEvent = [this](const char* name)
        {
            return [this, name](CharacterCombat& member)
            { journal.push_back(std::string(name) + ":" + member.Character()->Name()); };
        };
        squadTrigger->AllSquadEntered().Subscribe(squadEvent("AllSquadEntered"));
        squadTrigger->SquadExited().Subscribe(squadEvent("SquadExited"));
        squadTrigger->SquadMemberEntered().Subscribe(memberEvent("Entered"));
        squadTrigger->SquadMemberExited().Subscribe(memberEvent("Exited"));
        squadTrigger->SquadMemberDied().Subscribe(memberEvent("Died"));
    }

    // "enter L", "exit S1", "die S2" (the character's logic is switched off), separated by commas.
    void Run(const std::string& steps)
    {
        std::istringstream in(steps);
        std::string step;
        while (std::getline(in, step, ','))
        {
            // Reading with >> skips blanks, so a space after a comma does no harm. An empty step
            // leaves the name empty and characters.at throws, as it does for an unknown name, so a
            // mistyped case fails instead of passing unnoticed.
            std::istringstream words(step);
            std::string verb, name;
            words >> verb >> name;
            Character& character = *characters.at(name);
            if (verb == "enter")
                Enter(*zone, character);
            else if (verb == "exit")
                Exit(*zone, character);
            else if (verb == "die")
                character.DisableLogic();
            else
                throw std::invalid_argument("unknown step " + step);
        }
    }

    std::map<std::string, Character*> characters;
    CombatSquad* squad = nullptr;
    CharacterTrigger* zone = nullptr;
    WholeSquadTrigger* squadTrigger = nullptr;
    Journal journal;
};

struct SquadCase
{
    const char* name;
    const char* steps;
    // The full journal, not a subset: an additional event makes the case fail as well.
    Journal expected;
};

// gtest finds this through the argument's namespace, so it must stay in the same one as SquadCase;
// a failure then shows the case's name instead of raw bytes.
void PrintTo(const SquadCase& squadCase, std::ostream* out)
{
    *out << squadCase.name;
}

class WholeSquadTriggerTableTest : public WholeSquadTriggerTest, public ::testing::WithParamInterface<SquadCase>
{
};

TEST_P(WholeSquadTriggerTableTest, RaisesTheSquadEventsInOrder)
{
    Run(GetParam().steps);
    EXPECT_EQ(journal, GetParam().expected);
}

// The squad-wide event comes before the member event that causes it: S2 entering as third gives
// AllSquadEntered, then Entered:S2. A death lowers the number needed: with L and S1 inside, losing
// S2 leaves two of two and completes the squad, while with L alone S1 is still missing. In the
// last case four characters have entered but only two are members, so nothing is completed. The
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeSquadTriggerTableTest,
    ::testing::Values(
        SquadCase{"ThirdMemberCompletesTheSquad",
                  "enter L,enter S1,enter S2",
                  {"Entered:L", "Entered:S1", "AllSquadEntered", "Entered:S2"}},
        SquadCase{"OneLeavingEndsIt",
                  "enter L,enter S1,enter S2,exit S1",
                  {"Entered:L", "Entered:S1", "AllSquadEntered", "Entered:S2", "SquadExited", "Exited:S1"}},
        SquadCase{"ComingBackCompletesItAgain",
                  "enter L,enter S1,enter S2,exit S2,enter S2",
                  {"Entered:L", "Entered:S1", "AllSquadEntered", "Entered:S2", "SquadExited", "Exited:S2",
                   "AllSquadEntered", "Entered:S2"}},
        SquadCase{"ADeathOutsideLeavesTheOnesInsideAsTheWholeSquad",
                  "enter L,enter S1,die S2",
                  {"Entered:L", "Entered:S1", "AllSquadEntered", "Died:S2"}},
        SquadCase{"ADeathOutsideWithOthersStillMissingCompletesNothing", "enter L,die S2", {"Entered:L", "Died:S2"}},
        SquadCase{"LeavingBeforeTheSquadWasCompleteEndsNothing",
                  "enter L,enter S1,exit L",
                  {"Entered:L", "Entered:S1", "Exited:L"}},
        SquadCase{
            "OthersAreNotCounted", "enter X,enter V,enter L,enter S1,exit X,exit V", {"Entered:L", "Entered:S1"}}),
    [](const ::testing::TestParamInfo<SquadCase>& info) { return std::string(info.param.name); });

TEST_F(WholeSquadTriggerTest, ConstructAfterInitialisationKeepsTheFirstSquad)
{
    auto& other = ActiveScene().CreateGameObject("Other").AddComponent<CombatSquad>();
    // The other squad has no members; if it replaced the first one, L, S1 and S2 would no longer
    // be reported as below.
    squadTrigger->Construct(other);
    EXPECT_EQ(squadTrigger->Squad(), squad);
    squadTrigger->Initialize(); // once only: a second run would subscribe twice
    Run("enter L,enter S1,enter S2");
    EXPECT_EQ(journal, (Journal{"Entered:L", "Entered:S1", "AllSquadEntered", "Entered:S2"}));
}

TEST_F(WholeSquadTriggerTest, StartingWithoutASquadIsAnErrorNamingTheTrigger)
{
    // No Construct call is made for this trigger, so its squad is still missing when it starts;
    // the failure must be both thrown and logged with the object's name.
    auto& lone = MakeZone<CharacterTrigger>("Lone").GetGameObject().AddComponent<WholeSquadTrigger>();
    EXPECT_THROW(lone.Initialize(), std::logic_error);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "WholeSquadTrigger 'Lone' has no _squad: set it, or call Construct before it starts"))
        << engine.DumpLogs();
}

} // namespace
