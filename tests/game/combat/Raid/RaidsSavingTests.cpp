#include "engine/core/Component.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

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

} // namespace
