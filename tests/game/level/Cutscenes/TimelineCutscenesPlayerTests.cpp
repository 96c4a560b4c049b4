// The cut-scene player: what a cut-scene takes over as it starts and gives back as it ends, in order; a second
// Play while one plays; the end of a cut-scene without length.

#include "tests/game/level/Cutscenes/CutscenePlayerFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

class TimelineCutscenesPlayerTest : public CutscenePlayerFixture
{
protected:
    TimelineCutscenesPlayerTest()
    {
        player->CutsceneStarted().Subscribe([this](auto&, const TimelineCutscene&)
                                            { journal.push_back("started: " + State()); });
        player->CutsceneEnded().Subscribe([this](auto&, const TimelineCutscene&)
                                          { journal.push_back("ended: " + State()); });
    }
};

TEST_F(TimelineCutscenesPlayerTest, AStartTakesOverTheSceneAndTheEndGivesItBackBeforeTheCallback)
{
    EXPECT_EQ(State(), "idle, input free, gameplay canvas on") << "the bars start hidden, the arrows off";
    TimelineCutscene cutscene;
    const TimelineCutscene* ended = nullptr;
    player->Play(cutscene,
                 [&](const TimelineCutscene& which)
                 {
                     ended = &which;
                     journal.push_back("callback: " + State());
                 });
    EXPECT_EQ(journal, (CutsceneJournal{"cut-scene camera", "top bar shown", "bottom bar shown", "input blocked",
                                        "joystick hidden", "started: playing, input blocked, gameplay canvas off"}));
    EXPECT_EQ(Hides(*hero), 1) << "the hero's bar";
    EXPECT_EQ(Hides(*villager), 1);
    EXPECT_EQ(Hides(*enemy), 0) << "a dead one's bar is left alone";
    EXPECT_EQ(player->CurrentCutscene(), &cutscene);

    journal.clear();
    t.Step();
    EXPECT_EQ(journal, (CutsceneJournal{"top bar hidden", "bottom bar hidden", "cut-scene camera to the shown one",
                                        "follow the hero blending", "input free", "joystick shown",
                                        "ended: idle, input free, gameplay canvas on, arrows on",
                                        "callback: idle, input free, gameplay canvas on, arrows on"}));
    EXPECT_EQ(ended, &cutscene);
    EXPECT_EQ(Hides(*hero), 1) << "the player shows no health bar again";
}

TEST_F(TimelineCutscenesPlayerTest, APlayWhileOnePlaysIsDroppedWithItsCallback)
{
    TimelineCutscene first;
    TimelineCutscene second;
    int firstEnds = 0;
    int secondEnds = 0;
    int starts = 0;
    player->CutsceneStarted().Subscribe([&](auto&, const TimelineCutscene&) { ++starts; });
    player->Play(first, [&](const TimelineCutscene&) { ++firstEnds; });
    journal.clear();
    player->Play(second, [&](const TimelineCutscene&) { ++secondEnds; });
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(player->IsPlayingCutscene());
    EXPECT_EQ(player->CurrentCutscene(), &first);
    EXPECT_EQ(Hides(*hero), 1);

    t.Step(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);
    EXPECT_EQ(playerInput->blockers, 0);
}

TEST_F(TimelineCutscenesPlayerTest, ACutsceneWithoutLengthEndsOnTheNextFrameNeverInsidePlay)
{
    TimelineCutscene bare;
    bool endedInsidePlay = true;
    bool ended = false;
    player->CutsceneEnded().Subscribe([&](auto&, const TimelineCutscene&) { ended = true; });
    player->Play(bare);
    endedInsidePlay = ended;
    EXPECT_FALSE(endedInsidePlay);
    EXPECT_TRUE(player->IsPlayingCutscene());
    t.Step();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(player->IsPlayingCutscene());
}

TEST_F(TimelineCutscenesPlayerTest, TheEndsCallbackMayStartTheNextCutsceneAndGoOnAfterwards)
{
    TimelineCutscene first;
    TimelineCutscene second;
    std::vector<std::string> ends;
    // The next Play replaces the kept callback while this one still runs and reads its own captures.
    player->Play(first,
                 [this, &ends, &second, label = std::string("the first one ended")](const TimelineCutscene&)
                 {
                     player->Play(second, [&ends](const TimelineCutscene&) { ends.push_back("the second one ended"); });
                     ends.push_back(label);
                 });
    t.Step();
    EXPECT_TRUE(player->IsPlayingCutscene()) << "the second one plays";
    t.Step();
    EXPECT_EQ(ends, (std::vector<std::string>{"the first one ended", "the second one ended"}));
    EXPECT_EQ(playerInput->blockers, 0);
}

} // namespace
} // namespace QuorvaneTests
