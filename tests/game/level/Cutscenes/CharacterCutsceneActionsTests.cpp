// The cut-scene commands of a provided character: the command table as designers see it, each command against its
// argument (present, missing, of the wrong type), unknown ids and separators, a missing provider, the death list.

#include "engine/core/ConfigurationError.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/DefaultTransformPositionProvider.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/level/Cutscenes/CharacterCutsceneActions.h"
#include "game/level/Cutscenes/CharacterProviderPrefab.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "tests/game/level/Cutscenes/CutsceneCharactersFixture.h"
#include "tests/game/level/Cutscenes/IdRecordingInteraction.h"

#include <functional>
#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Interactions::ActivationParameterData;
using Quorvane::Interactions::InteractionActivationData;
using Quorvane::Level::Cutscenes::CharacterCutsceneActions;
using Quorvane::Level::Cutscenes::CharacterProviderPrefab;
using Params = std::vector<ActivationParameterData>;

// Each test makes its commands with MakeVillager, sends them by number through
// ActivateInteraction, and reads the outcome from the character itself or from the fixture's
// created list and recorders.
class CharacterCutsceneActionsTest : public CutsceneCharactersFixture
{
protected:
    // The base constructor has already loaded the scene when this runs. The write goes to the
    // soldier template, not to a made soldier, so it is in place before a test asks for the first
    // one.
    CharacterCutsceneActionsTest()
    {
        // The soldier's look turns his head by its HeadLookAt once it lists it among its add-ons.
        Quorvane::Characters::CharacterVisual& look = *Template("Combat/SquadSoldier")->Visual();
        auto* head = look.GetGameObject().GetComponent<Quorvane::Characters::HeadLookAt>();
        SetField(look, "_characterDataUsers",
                 std::vector<engine::Ref<Quorvane::Characters::ICharacterDataUser>>{
                     engine::Ref<Quorvane::Characters::ICharacterDataUser>(head)});
    }

    // A villager's provider (a soldier template) with his commands on the same object.
    CharacterCutsceneActions& MakeVillager()
    {
        // Place puts the object at (3, 0, 4), which is why the checks for a command without a
        // target expect x to stay near 3. The soldier is not made here; created stays empty until
        // the first known command.
        auto& provider = Place<CharacterProviderPrefab>("Villager");
        SetField(provider, "_characterPrefab", Template("Combat/SquadSoldier"));
        return provider.GetGameObject().AddComponent<CharacterCutsceneActions>();
    }
    // A point at (x, 0, z) facing -z.
    engine::GameObject& Point(float x, float z)
    {
        engine::GameObject& point = t->Scenes().ActiveScene()->CreateGameObject("Point");
        point.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        // Half a turn about y takes forward from +z to -z. The provider faces +x, so a character
        // that took over just the position would have a forward z near 0 and fail the facing
        // check.
        point.GetTransform().SetRotation(engine::Quat::Euler(engine::Vector3{0.0f, 180.0f, 0.0f}));
        return point;
    }
    static Params With(engine::Object* object)
    {
        // One entry, read as parameter 0. A bare Params(1) has the same entry with no object in
        // it, and that is how the tests spell a missing argument.
        Params params(1);
        params[0].ObjectReference.Reset(object);
        return params;
    }
    static Params WithFloat(float value)
    {
        Params params(1);
        params[0].FloatValue = value;
        return params;
    }
    static Params WithBool(bool value)
    {
        Params params(1);
        params[0].BoolValue = value;
        return params;
    }
    static float Speed(Character& character)
    {
        // Reads 1 while no factor acts on him, which the removal case relies on.
        return character.Movement()->MovementSpeedMultiplier().TotalMultiplier();
    }
};

TEST_F(CharacterCutsceneActionsTest, TheTableListsTheCommandsWithSeparatorsForTheDesigners)
{
    CharacterCutsceneActions& actions = MakeVillager();
    std::vector<std::string> rows;
    for (const auto& info : actions.GetAllInteractions())
    {
        // A command with one parameter becomes "Move To Point 1 (Target Point: Transform)". A
        // separator has an empty name, so its row starts with the space: " 999999".
        std::string row = info.FancyName + " " + std::to_string(info.ID);
        for (const auto& parameter : info._parameters)
            row += " (" + parameter.Name + ": " + parameter.Type + ")";
        rows.push_back(row);
    }
    // The whole list is compared at once, so order, count, ids and parameter types are all pinned.
    // The ids are the numbers that the other tests pass to ActivateInteraction.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Move To Point 1 (Target Point: Transform)", "Teleport To Point 2 (Teleport Point: Transform)",
                        " 999999", "Set Speed Multiplier 11 (Speed Multiplier: float)", "Remove Speed Multiplier 12",
                        " 999999", "Play Dialog 21 (Dialog: DialogData)", "Look At Point 22 (Look Point: Transform)",
                        "Set AI Enabled 23 (AI Enabled: bool)", " 999999", "Spawn Character 100",
                        "Add To Squad 200 (Squad: CombatSquad)"}));
    EXPECT_TRUE(created.empty()) << "reading the table makes nobody";
}

TEST_F(CharacterCutsceneActionsTest, EachCommandDoesItsWorkAndNothingWithoutItsArgument)
{
    // The dialog and the squad are shared by the cases, whose lambdas hold them by reference, so
    // both must be declared before the table and outlive the loop.
    Quorvane::Dialogs::DialogData dialog;
    auto& squad = t->Scenes().ActiveScene()->CreateGameObject("Squad").AddComponent<Quorvane::Combat::CombatSquad>();
    // The command runs on a fresh villager, and the check then gets the character it made. A
    // failed ASSERT inside a check leaves just that lambda; the loop goes on with the next case.
    struct Case
    {
        const char* name;
        std::function<void(CharacterCutsceneActions&)> command;
        std::function<void(Character&)> check;
    };
    const std::vector<Case> cases = {
        {"walk to a point", [&](auto& a) { a.ActivateInteraction(1, With(&Point(8.0f, 4.0f))); },
         [&](Character& c)
         {
             // The way is 5 units along x, from 3 to 8, at an unchanged z of 4. To be within 0.3
             // after 4 seconds he has to cover 4.7 units, about 1.2 a second.
             t.StepSeconds(4.0);
             EXPECT_NEAR(c.Position().x, 8.0f, 0.3f);
         }},
        {"walk to nowhere", [&](auto& a) { a.ActivateInteraction(1, Params(1)); },
         [&](Character& c)
         {
             // Time passes before the look at his place, so that a walk begun by mistake would
             // show.
             t.StepSeconds(1.0);
             EXPECT_NEAR(c.Position().x, 3.0f, 0.05f);
         }},
        {"teleport to a point", [&](auto& a) { a.ActivateInteraction(2, With(&Point(-6.0f, 1.0f))); },
         [&](Character& c)
         {
             // No frame is stepped between command and check: the teleport has to be complete when
             // ActivateInteraction returns.
             EXPECT_NEAR(c.Position().x, -6.0f, 0.05f);
             EXPECT_NEAR(c.Position().z, 1.0f, 0.05f);
             EXPECT_LT(c.Forward().z, -0.9f) << "facing the point's forward";
         }},
        {"teleport to nowhere", [&](auto& a) { a.ActivateInteraction(2, Params(1)); },
         [&](Character& c) { EXPECT_NEAR(c.Position().x, 3.0f, 0.05f); }},
        {"a speed factor replaced, then removed twice",
         [&](auto& a)
         {
             // The second factor takes the place of the first. Were they multiplied, the speed
             // would be 0.5 * 2 = 1 and not the expected 2.
             a.ActivateInteraction(11, WithFloat(0.5f));
             a.ActivateInteraction(11, WithFloat(2.0f));
         },
         [&](Character& c)
         {
             EXPECT_FLOAT_EQ(Speed(c), 2.0f);
             // The check gets just the character, so it reaches the commands through his parent:
             // this provider makes him a child of its own object, where the commands sit too.
             auto& actions = *c.GetTransform().Parent()->GetGameObject().GetComponent<CharacterCutsceneActions>();
             actions.ActivateInteraction(12, Params());
             EXPECT_FLOAT_EQ(Speed(c), 1.0f);
             // Removing a factor that is no longer there must leave the speed at 1.
             actions.ActivateInteraction(12, Params());
             EXPECT_FLOAT_EQ(Speed(c), 1.0f);
         }},
        {"a dialog over him", [&](auto& a) { a.ActivateInteraction(21, With(&dialog)); },
         [&](Character& c)
         {
             ASSERT_EQ(bubbles->shown.size(), 1u);
             EXPECT_EQ(bubbles->shown[0].dialog, &dialog);
             EXPECT_EQ(bubbles->shown[0].speaker, &c);
             // The loop empties created but not this list, and the next case expects it to be
             // empty.
             bubbles->shown.clear();
         }},
        {"no dialog", [&](auto& a) { a.ActivateInteraction(21, Params(1)); },
         [&](Character&) { EXPECT_TRUE(bubbles->shown.empty()); }},
        {"a look at a bare point, twice",
         [&](auto& a)
         {
             // Both looks share one point, so the second meets whatever the first has added to it.
             engine::GameObject& point = Point(3.0f, 9.0f);
             a.ActivateInteraction(22, With(&point));
             a.ActivateInteraction(22, With(&point));
         },
         [&](Character& c)
         {
             Quorvane::Characters::HeadLookAt* head = nullptr;
             // Succeeds because the constructor put the HeadLookAt into the template's add-on
             // list.
             ASSERT_TRUE(c.Visual()->TryGetHeadLookAt(head));
             // The cast gives null if the head looks at nothing or at a provider of another type.
             auto* point = dynamic_cast<Quorvane::Characters::DefaultTransformPositionProvider*>(head->LookTarget());
             ASSERT_NE(point, nullptr) << "the point got a position of its own";
             std::vector<Quorvane::Characters::DefaultTransformPositionProvider*> providers;
             // Counts the position providers on the point's object; a second look that added its
             // own would make it 2.
             point->GetGameObject().GetComponents(providers);
             EXPECT_EQ(providers.size(), 1u) << "and kept it for the second look";
             EXPECT_FLOAT_EQ(head->LookAtTime(), 2.0f);
         }},
        {"the AI off", [&](auto& a) { a.ActivateInteraction(23, WithBool(false)); },
         [&](Character& c) { EXPECT_FALSE(c.GetCharacterAI()->Enabled()); }},
        {"the AI off and on again",
         [&](auto& a)
         {
             a.ActivateInteraction(23, WithBool(false));
             a.ActivateInteraction(23, WithBool(true));
         },
         [&](Character& c) { EXPECT_TRUE(c.GetCharacterAI()->Enabled()); }},
        {"made twice",
         [&](auto& a)
         {
             // The second command has to find the character already made instead of asking for
             // another.
             a.ActivateInteraction(100, Params());
             a.ActivateInteraction(100, Params());
         },
         [&](Character&) { EXPECT_EQ(created.size(), 1u); }},
        {"into no squad", [&](auto& a) { a.ActivateInteraction(200, Params(1)); },
         [&](Character&) { EXPECT_EQ(squad.OnlySoldiersCount(), 0); }},
        {"into the squad twice",
         [&](auto& a)
         {
             // This case comes after the one that expects 0 soldiers, since both look at the same
             // squad and this one fills it.
             a.ActivateInteraction(200, With(&squad));
             a.ActivateInteraction(200, With(&squad));
         },
         [&](Character& c)
         {
             // Two commands with the same squad leave him in it once. The ASSERT also guards the
             // index 0 below.
             ASSERT_EQ(squad.OnlySoldiersCount(), 1);
             EXPECT_EQ(static_cast<Quorvane::Characters::CharacterAI*>(squad.Soldiers()[0].Get()), c.GetCharacterAI());
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Entries from the case before point to a destroyed character, and the count below has to
        // start from zero.
        created.clear();
        CharacterCutsceneActions& actions = MakeVillager();
        c.command(actions);
        // This holds for the cases without an argument as well: a known id makes the character
        // first, even when there is then nothing for him to do.
        ASSERT_EQ(created.size(), 1u) << "the first command made him";
        ASSERT_EQ(actions.Character(), created[0]);
        c.check(*created[0]);
        // The soldier hangs under this object. The frame stepped afterwards lets the destruction
        // take effect before the next villager is placed at the same spot.
        engine::Object::Destroy(actions.GetGameObject());
        t.Step();
    }
    // A missing argument is therefore quiet, unlike one of the wrong type, which is logged and
    // thrown.
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(CharacterCutsceneActionsTest, UnknownIdsAndSeparatorsDoNothingNotEvenMakeTheCharacter)
{
    CharacterCutsceneActions& actions = MakeVillager();
    // The ids lie below, between and above the known ones, and 999999 is the id of the separator
    // rows. The argument is a valid point, so the id alone can be what stops the command.
    for (const int id : {0, 3, 99, 201, 999999, -1})
        actions.ActivateInteraction(id, With(&Point(8.0f, 8.0f)));
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(actions.Character(), nullptr);
}

TEST_F(CharacterCutsceneActionsTest, AnArgumentOfTheWrongTypeIsAContentErrorNamingTheCommand)
{
    CharacterCutsceneActions& actions = MakeVillager();
    Quorvane::Dialogs::DialogData dialog;
    // The message quotes the name of the argument, so the dialog needs one.
    dialog.SetName("Greeting");
    // The points of the other tests are game objects and are accepted where the table says
    // Transform; a dialog is an engine object that has none to give.
    EXPECT_THROW(actions.ActivateInteraction(1, With(&dialog)), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "CharacterCutsceneActions 'Villager' got 'Greeting' as parameter 0 "
                                                  "of interaction 1, which is no Transform"))
        << t.DumpLogs();
}

TEST_F(CharacterCutsceneActionsTest, WithoutAProviderCommandsDoNothingUntilOneIsThere)
{
    engine::GameObject& object = t->Scenes().ActiveScene()->CreateGameObject("Villager");
    auto& actions = object.AddComponent<CharacterCutsceneActions>();
    // Without a provider this is neither an error nor remembered: the same command on the same
    // component has to work further down.
    actions.ActivateInteraction(100, Params());
    EXPECT_EQ(actions.Character(), nullptr);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();

    // Added after the commands and after their first failed request, so the provider must be
    // looked up again at a later command.
    auto& provider = object.AddComponent<CharacterProviderPrefab>();
    SetField(provider, "_characterPrefab", Template("Combat/SquadSoldier"));
    actions.ActivateInteraction(100, Params());
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(actions.Character(), created[0]);
}

TEST_F(CharacterCutsceneActionsTest, HisDeathRunsTheDeathListOnce)
{
    CharacterCutsceneActions& actions = MakeVillager();
    auto& listener = t->Scenes().ActiveScene()->CreateGameObject("Gate").AddComponent<IdRecordingInteraction>();
    InteractionActivationData open;
    open.TargetInteraction.Reset(&listener);
    open.InteractionID = 7;
    // A copy of the first entry, so it has the same listener and differs in its id alone. That
    // lets the recorded ids show the order of the list.
    InteractionActivationData shout = open;
    shout.InteractionID = 8;
    SetField(actions, "_onCharacterDied", std::vector<InteractionActivationData>{open, shout});
    // The list is filled before the character is made, so it is there whenever the commands start
    // to follow his death. Making him must not run it.
    actions.ActivateInteraction(100, Params());
    EXPECT_TRUE(listener.ids.empty());
    // The ids are read right after the kill with no frame between, so the list has to run within
    // Kill itself, in order: 7, then 8.
    actions.Character()->Health().Kill();
    EXPECT_EQ(listener.ids, (std::vector<int>{7, 8}));
    actions.Character()->Health().Kill();
    EXPECT_EQ(listener.ids, (std::vector<int>{7, 8})) << "the dead die once";
}

} // namespace
} // namespace QuorvaneTests
