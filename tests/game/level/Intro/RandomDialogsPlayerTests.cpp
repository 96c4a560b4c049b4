// The street's chatter points: when each kind says its lines, in which order, and what it needs.

#include "game/level/Intro/RandomDialogsPlayer.h"
#include "tests/game/level/Intro/CalmCityFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Intro::DialogActivationLogic;
using Quorvane::Level::Intro::RandomDialogsPlayer;

const engine::Vector3 ChatterAt{-10.0f, 0.0f, -12.0f};

// A line said, with its time to a tenth of a second.
struct Said
{
    double time;
    std::string line;
    bool operator==(const Said&) const = default;
};

void PrintTo(const Said& said, std::ostream* out)
{
    *out << said.time << " " << said.line;
}

class ChatterTest : public CalmCityTest
{
protected:
    RandomDialogsPlayer& MakeChatter(DialogActivationLogic kind, const std::vector<DialogData*>& lines)
    {
        engine::GameObject& object = Scene().CreateGameObject("Chatter");
        object.GetTransform().SetPosition(ChatterAt + engine::Vector3{0.0f, 2.0f, 0.0f});
        auto& chatter = object.AddComponent<RandomDialogsPlayer>();
        SetField(chatter, "_activativateType", kind);
        SetField(chatter, "_startTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("ChatterTrigger", ChatterAt)));
        std::vector<engine::Ref<DialogData>> refs;
        for (DialogData* line : lines)
            refs.emplace_back(*line);
        SetField(chatter, "_allDialogs", refs);
        return chatter;
    }

    // Steps `seconds` frame by frame, putting the hero in the trigger or away at the given times (from now); what
    // the point said when, to a tenth of a second.
    std::vector<Said> Chatter(RandomDialogsPlayer& chatter, double seconds, const std::map<double, bool>& heroInside)
    {
        std::vector<Said> said;
        int lastIndex = chatter.NextDialogIndex();
        const int frames = static_cast<int>(seconds / t->FrameTime() + 0.5);
        auto move = heroInside.begin();
        for (int frame = 1; frame <= frames; ++frame)
        {
            const double now = frame * static_cast<double>(t->FrameTime());
            if (move != heroInside.end() && now >= move->first)
            {
                Hero().Movement()->TeleportTo(move->second ? ChatterAt : Away, engine::Vector3{0.0f, 0.0f, 1.0f});
                Hero().Movement()->ForceStopMovement();
                ++move;
            }
            t->Step();
            if (chatter.NextDialogIndex() == lastIndex)
                continue;
            lastIndex = chatter.NextDialogIndex();
            const DialogData* line = Saying(chatter.GetDialogPlayer());
            said.push_back(Said{std::round(now * 10.0) / 10.0, line ? line->Name() : "<none>"});
        }
        return said;
    }
};

TEST_F(ChatterTest, EachKindSaysItsLinesInOrderAtItsOwnTimes)
{
    struct Case
    {
        DialogActivationLogic kind;
        std::map<double, bool> heroInside;
        std::vector<Said> said;
    };
    const std::vector<Case> cases{
        // Always: the first line after one delay, the hero does not matter.
        {DialogActivationLogic::Always, {{1.0, true}, {2.0, false}}, {{4.0, "A"}, {8.0, "B"}, {12.0, "A"}}},
        // From the first entry on: a line at once, then every 4 s, also once he has left.
        {DialogActivationLogic::EnableAfterPlayerEntered,
         {{2.0, true}, {7.0, false}},
         {{2.0, "A"}, {6.0, "B"}, {10.0, "A"}}},
        // Every new entry starts over with a line at once.
        {DialogActivationLogic::EnableAfterPlayerEntered,
         {{2.0, true}, {7.0, false}, {9.0, true}},
         {{2.0, "A"}, {6.0, "B"}, {9.0, "A"}}},
        // Only while he is inside: paused when he leaves, a line at once when he is back.
        {DialogActivationLogic::WhilePlayerInside,
         {{2.0, true}, {7.0, false}, {9.0, true}},
         {{2.0, "A"}, {6.0, "B"}, {9.0, "A"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Start();
        PutHeroStillAt(Away);
        RandomDialogsPlayer& chatter = MakeChatter(c.kind, {&MakeLine("A"), &MakeLine("B")});
        t->Step();
        EXPECT_EQ(chatter.NeedPlayerTrigger(), c.kind != DialogActivationLogic::Always);
        EXPECT_EQ(Chatter(chatter, 12.5, c.heroInside), c.said);
        Stop();
    }
}

TEST_F(ChatterTest, TheLinesShowOverThePointAtItsOffsetAndScale)
{
    Start();
    RandomDialogsPlayer& chatter = MakeChatter(DialogActivationLogic::Always, {&MakeLine("A")});
    SetField(chatter, "_offset", engine::Vector3{0.0f, 1.5f, 0.0f});
    SetField(chatter, "_dialogScale", 0.8f);
    t->Step();
    DialogPlayer* speaker = chatter.GetDialogPlayer();
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->Transform(), &chatter.GetTransform());
    EXPECT_EQ(speaker->AdditionalOffset(), (engine::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_FLOAT_EQ(speaker->Scale(), 0.8f);
}

TEST_F(ChatterTest, APointWithoutLinesOrWithoutTheTriggerItNeedsIsAConfigurationErrorNamingTheField)
{
    struct Case
    {
        DialogActivationLogic kind;
        bool lines;
        bool trigger;
        const char* error;
    };
    for (const Case& c : {Case{DialogActivationLogic::Always, false, true, "has no lines in _allDialogs"},
                          Case{DialogActivationLogic::WhilePlayerInside, true, false, "has no _startTrigger"}})
    {
        SCOPED_TRACE(c.error);
        Start();
        std::vector<DialogData*> lines;
        if (c.lines)
            lines.push_back(&MakeLine("A"));
        RandomDialogsPlayer& chatter = MakeChatter(c.kind, lines);
        if (!c.trigger)
            SetField(chatter, "_startTrigger", engine::Ref<PlayerTrigger>());
        EXPECT_THROW(t->Step(), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, std::string("RandomDialogsPlayer 'Chatter' ") + c.error))
            << t->DumpLogs();
        Stop();
    }
    // Always needs no trigger.
    Start();
    RandomDialogsPlayer& chatter = MakeChatter(DialogActivationLogic::Always, {&MakeLine("A")});
    SetField(chatter, "_startTrigger", engine::Ref<PlayerTrigger>());
    t->StepSeconds(4.1);
    EXPECT_EQ(chatter.NextDialogIndex(), 1);
}

} // namespace
} // namespace QuorvaneTests
