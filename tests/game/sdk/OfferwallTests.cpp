// The offerwall's progression tokens: which entry of the remote list a completed level sends, and what reaches
// the attribution SDK.

#include "engine/core/Log.h"
#include "engine/testing/ScriptedAttributionSdk.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Remote/Contracts/RemoteGameConfig.h"
#include "game/sdk/Promo/Offerwall.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zendric::PexiloExternals::Offerwall::Offerwall;

namespace
{

struct TokenCase
{
    const char* name;
    // Entries of the form "level:token", searched from the front.
    std::vector<std::string> list;
    int level;
    const char* token; // empty: nothing is sent
};

class OfferwallTokens : public ::testing::TestWithParam<TokenCase>
{
protected:
    // Made anew for each case, so the recorded events and logs start out empty.
    engine::testing::TestEngine t;
};

} // namespace

TEST_P(OfferwallTokens, ACompletedLevelSendsTheTokenOfItsFirstEntry)
{
    const TokenCase& c = GetParam();
    // Checks the lookup by itself first. The rest of the test sends the same level through the
    // remote config and the attribution SDK.
    EXPECT_EQ(Offerwall::GetEventIdFromLevel(c.level, c.list), c.token);

    // Replaces the whole list, so no entry of an earlier case is left in the shared config.
    PexiloSpace::PexiloManager::remoteConfig().OfferwallProgressionData = c.list;
    Offerwall::SendProgressionAttributionEvent(c.level);
    const auto& events = t.Attribution().events;
    // An empty token must stop the sending altogether; an event with an empty token would fail
    // here.
    if (*c.token == '\0')
    {
        EXPECT_TRUE(events.empty());
        return;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].token, c.token);
    // The event carries its token and nothing else.
    EXPECT_TRUE(events[0].partnerParameters.empty());
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Message, c.token)) << t.DumpLogs();
}

// In "empty_token_wins" the entry "5:" matches level 5 first and ends the search with an empty
// token, so "5:def" is never reached. An entry must split into exactly two parts, which rules out
// "5" and "5:a:b". Blanks around the number and one sign directly before it are accepted. In
// "beyond_int", 4294967301 is 2^32 + 5 and would match level 5 if it were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Entries, OfferwallTokens,
                         ::testing::Values(TokenCase{"listed_level", {"3:abc", "5:def"}, 5, "def"},
                                           TokenCase{"first_listed_level", {"3:abc", "5:def"}, 3, "abc"},
                                           TokenCase{"unlisted_level", {"3:abc", "5:def"}, 4, ""},
                                           TokenCase{"empty_token_wins", {"5:", "5:def"}, 5, ""},
                                           TokenCase{"later_entries_unread", {"5:abc", "5:def"}, 5, "abc"},
                                           TokenCase{"malformed_entries", {"x:abc", "5", "5:a:b"}, 5, ""},
                                           TokenCase{"leading_blank", {" 5:def"}, 5, "def"},
                                           TokenCase{"blanks_around", {"\t5 :def"}, 5, "def"},
                                           TokenCase{"plus_sign", {"+5:def"}, 5, "def"},
                                           TokenCase{"minus_sign", {"-5:def"}, -5, "def"},
                                           TokenCase{"two_signs", {"+-5:def", "--5:def"}, -5, ""},
                                           TokenCase{"blank_after_sign", {"+ 5:def"}, 5, ""},
                                           TokenCase{"not_whole", {"5.0:def", "5x:def", ":def", " :def"}, 5, ""},
                                           TokenCase{"beyond_int", {"4294967301:def"}, 5, ""},
                                           TokenCase{"no_list", {}, 5, ""}),
                         [](const auto& info) { return std::string(info.param.name); });
