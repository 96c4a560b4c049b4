#include "engine/core/Component.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/GlobalRaidsSaving.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using QuorvaneTests::RaidsFixture;

namespace
{

// Runs its work once, inside the next frame's Update.
class InFrame final : public engine::Component
{
public:
    std::function<void()> work;

protected:
    void Update() override
    {
        if (!work)
            return;
        const std::function<void()> once = std::move(work);
        work = nullptr;
        once();
    }
};

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class RaidsSavingTest : public RaidsFixture
{
protected:
    // The text the records stand for now, written whole, last raid first.
    static std::string TextOfTheRecords()
    {
        std::vector<const Quorvane::Combat::Raid::ActiveRaidSavedData*> records;
        const auto& raids = RaidsService().ActiveRaids();
        for (auto it = raids.rbegin(); it != raids.rend(); ++it)
            records.push_back(&(*it)->DataForSaving());
        const StaticRaidData* mission = RaidsService().CurrentMissionRaid();
        std::string text;
        Quorvane::Combat::Raid::GlobalRaidsSaving::WriteText(
            records, mission ? std::string_view(mission->UniqueRaidKey()) : std::string_view(""), text);
        return text;
    }
};

TEST_F(RaidsSavingTest, ManyChangesInOneFrameStoreTheTextOfOneSaveAtTheFramesEnd)
{
    Start();
    auto& probe = (*t)->Scenes().ActiveScene()->CreateGameObject("Probe").AddComponent<InFrame>();
    std::vector<std::string> textsInFrame;
    probe.work = [&]
    {
        for (int i = 0; i < 12; ++i)
        {
            Quorvane::Combat::Raid::ActiveRaidData& raid =
                RaidsService().StartNewRaid(Raid(i % 2 == 0 ? "raids/RaidCamp" : "raids/RaidWatchtower"), false, {});
            if (i % 3 == 0)
                raid.SkipWaitTime();
            textsInFrame.push_back(RaidsText());
        }
        RaidsService().SetCurrentMissionRaid(&Raid());
        textsInFrame.push_back(RaidsText());
    };
    t->Step();
    ASSERT_EQ(textsInFrame.size(), 13u);
    EXPECT_EQ(textsInFrame[0], Text(Record("raid_camp", false, Now, 0))) << "the frame's first save is written at once";
    for (const std::string& text : textsInFrame)
        EXPECT_EQ(text, textsInFrame[0]) << "the frame's later changes wait for its end";

    const std::string afterFrame = RaidsText();
    EXPECT_EQ(Count(afterFrame, "\"RaidDataName\""), 12) << afterFrame;
    EXPECT_EQ(Count(afterFrame, "\"PassedTime\":0"), 8) << "all but the four skipped ones, as they stood at its end";
    EXPECT_NE(afterFrame.find("\"_currentMissionRaid\":\"raid_camp\""), std::string::npos);
    // Between frames a save is written at once: the same text, byte for byte.
    RaidsService().SaveActiveRaids();
    EXPECT_EQ(RaidsText(), afterFrame);
}

TEST_F(RaidsSavingTest, SavesBetweenFramesAreWrittenAtOnceEachTime)
{
    Start();
    RaidsService().StartNewRaid(Raid(), false, {});
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, Now, 0)));
    RaidsService().StartNewRaid(Raid("raids/RaidWatchtower"), false, {});
    EXPECT_EQ(RaidsText(), Text(Record("raid_watchtower", false, Now, 0) + "," + Record("raid_camp", false, Now, 0)));
}

// Each raid's piece of the stored text is written again only where it changed: through starts, skips, returns,
// passed times gaining a digit, the clock moving on and the mission raid changing, the stored text stays the one
// written whole from the records, frame after frame.
TEST_F(RaidsSavingTest, TheStoredTextStaysTheTextWrittenWholeFromTheRecordsFrameAfterFrame)
{
    Start();
    auto& probe = (*t)->Scenes().ActiveScene()->CreateGameObject("Probe").AddComponent<InFrame>();
    int returned = 0;
    RaidsService().ActiveRaidReturnedToCity().Subscribe([&](Quorvane::Combat::Raid::ActiveRaidData&) { ++returned; });
    for (int frame = 0; frame < 900; ++frame)
    {
        if (frame % 40 == 0)
            RaidsService().StartNewRaid(Raid(frame % 80 == 0 ? "raids/RaidCamp" : "raids/RaidWatchtower"), false, {});
        if (frame % 90 == 45 && !RaidsService().ActiveRaids().empty())
            RaidsService().ActiveRaids().front()->SkipWaitTime();
        if (frame % 150 == 100)
            probe.work = [frame] { RaidsService().SetCurrentMissionRaid(frame % 300 == 100 ? &Raid() : nullptr); };
        if (frame == 500)
            t->AdvanceClockSeconds(3.0);
        t->Step();
        ASSERT_EQ(RaidsText(), TextOfTheRecords()) << "frame " << frame;
    }
    EXPECT_GT(returned, 0);
    const std::string text = RaidsText();
    bool twoDigits = false;
    const std::string key = "\"PassedTime\":";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        twoDigits = twoDigits || std::isdigit(static_cast<unsigned char>(text[at + key.size() + 1]));
    EXPECT_TRUE(twoDigits) << "no passed time of two digits: " << text;
}

// The scope's text is edited where it stands: a piece written over in place, the runs of unchanged pieces copied
// around a raid started or ended anywhere in the list or a piece grown by a digit. A text changed or removed behind
// the saver's back is written whole at the next save. Throughout, it is the text written whole from the records.
TEST_F(RaidsSavingTest, TheTextEditedWhereItStandsStaysTheWholeTextThroughEndsAnywhereAndOutsideChanges)
{
    Start();
    t->SetFrameTime(0.1f);
    // Two lengths of round trip started at spread times: raids end in the middle of the list, not only at its end.
    for (int i = 0; i < 24; ++i)
        RaidsService()
            .StartNewRaid(Raid(i % 3 == 0 ? "raids/RaidWatchtower" : "raids/RaidCamp"), false, {})
            .Update(static_cast<float>(i % 7) * 3.0f);
    ASSERT_EQ(RaidsText(), TextOfTheRecords());
    int endedInTheMiddle = 0;
    const Quorvane::Combat::Raid::ActiveRaidData* oldest = nullptr;
    RaidsService().ActiveRaidReturnedToCity().Subscribe([&](Quorvane::Combat::Raid::ActiveRaidData& raid)
                                                        { endedInTheMiddle += &raid != oldest; });
    for (int frame = 0; frame < 700; ++frame)
    {
        if (frame % 50 == 10)
            RaidsService().StartNewRaid(Raid(), false, {});
        oldest = RaidsService().ActiveRaids().empty() ? nullptr : RaidsService().ActiveRaids().front().get();
        t->Step();
        ASSERT_EQ(RaidsText(), TextOfTheRecords()) << "frame " << frame;
        if (frame == 200 || frame == 400)
        {
            if (frame == 200)
                Global().SaveString("active_raids", "{}");
            else
                Global().RemoveString("active_raids");
            RaidsService().SaveActiveRaids();
            ASSERT_EQ(RaidsText(), TextOfTheRecords()) << "after the outside change at frame " << frame;
        }
    }
    EXPECT_GT(endedInTheMiddle, 0);
}

} // namespace
