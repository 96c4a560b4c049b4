/*
 * Covers how an address is parsed, whether a request may be sent to it, and how redirect targets
 * resolve against it. Parse gives nothing for unusable text, while RequestRefusal gives an empty
 * text when sending is allowed and the reason otherwise.
 */
#include "engine/platform/WebAddress.h"

#include <gtest/gtest.h>
#include <vector>

using engine::WebAddress;

// What goes out is decided on the address as libcurl reads it, numeric spellings of loopback included.
TEST(WebAddressTest, OnlyHttpsAndLoopbackHttpMaySend)
{
    struct Case
    {
        const char* url;
        bool sent;
    };
    // Plain http passes for all of 127.x.x.x and for ::1, but not for a name, even localhost.
    const std::vector<Case> cases = {
        {"https://example.com/configs", true},
        {"HTTPS://Example.com/", true},
        {"http://127.0.0.1:8080/info", true},
        {"http://127.255.3.4/", true},
        {"http://[::1]:8080/", true},
        {"http://2130706433/", true}, // 127.0.0.1 as one number
        {"http://0x7f.1/", true},
        {"http://localhost/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://128.0.0.1/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"http://[::2]/", false},
        {"http://example.com/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        const auto address = WebAddress::Parse(c.url);
        if (!address)
        {
            // An address that doesn't parse can't be sent either, so it may only stand for a
            // refused case.
            EXPECT_FALSE(c.sent);
            continue;
        }
        EXPECT_EQ(address->RequestRefusal().empty(), c.sent) << address->RequestRefusal();
    }
    EXPECT_FALSE(WebAddress::Parse("example.com/no-scheme"));
    EXPECT_FALSE(WebAddress::Parse(""));
}

TEST(WebAddressTest, RedirectTargetsAreReadAgainstTheAnswersAddress)
{
    const auto base = WebAddress::Parse("http://127.0.0.1:8080/configs/version/a?x=1");
    ASSERT_TRUE(base);
    // A leading slash replaces the whole path, while "b" replaces only the last segment, "a". The
    // base's query is dropped both times.
    EXPECT_EQ(base->Resolve("/doc")->Url(), "http://127.0.0.1:8080/doc");
    EXPECT_EQ(base->Resolve("b")->Url(), "http://127.0.0.1:8080/configs/version/b");
    EXPECT_EQ(base->Resolve("https://cdn.example.com/d")->Host(), "cdn.example.com");
    EXPECT_EQ(base->Resolve("file:///etc/passwd")->Scheme(), "file");
    EXPECT_TRUE(base->SameOrigin(*base->Resolve("/doc")));
    // A different port or a different scheme alone makes another origin.
    EXPECT_FALSE(base->SameOrigin(*WebAddress::Parse("http://127.0.0.1:8081/doc")));
    EXPECT_FALSE(base->SameOrigin(*WebAddress::Parse("https://127.0.0.1:8080/doc")));
}
