#include "engine/platform/UrlOpener.h"

#include "engine/testing/TestEngine.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using engine::LogLevel;
using engine::testing::TestEngine;

TEST(UrlOpenerTest, OnlyHttpsAddressesAreOpened)
{
    struct Case
    {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://example.com/privacy", true},
        {"HTTPS://example.com/terms", true},
        {"http://example.com/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"https://", false},
        {"example.com/privacy", false},
        {"", false},
    };
    TestEngine t;
    std::vector<std::string> expected;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // Counted afresh before each call, so a case answers only for its own warning: one more
        // after a refusal, none after an opening.
        const int warnings = t.CountLogs(LogLevel::Warning);
        EXPECT_EQ(UrlOpener::Open(c.url), c.opened);
        EXPECT_EQ(t.CountLogs(LogLevel::Warning), warnings + (c.opened ? 0 : 1));
        if (c.opened)
            expected.emplace_back(c.url);
    }
    // Headless: kept, nothing launched.
    EXPECT_EQ(UrlOpener::Opened(), expected);
    EXPECT_TRUE(t.HasLog(LogLevel::Warning, "Refused to open an empty address: only https addresses are opened"));
    EXPECT_TRUE(
        t.HasLog(LogLevel::Warning, "Refused to open 'http://example.com/privacy': only https addresses are opened"));
}

// With a window the address goes to xdg-open as one argument: no shell reads it.
TEST(UrlOpenerTest, WithAWindowTheAddressIsOneArgumentOfXdgOpen)
{
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("quorvane-xdg-open-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "xdg-open";
    {
        // The inner block closes the stream before the script is run, since Linux refuses to
        // execute a file still open for writing.
        std::ofstream out(script);
        // The arguments go to args.tmp and are then renamed, so the polling loop below can't find
        // a half-written args file.
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
               "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old PATH stays behind the new folder because the script itself needs dirname and mv.
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    const std::string url = "https://example.com/a?b=1;c=$(id)&d='x'|e";
    {
        EngineSettings settings;
        settings.headless = false;
        TestEngine t(settings);
        EXPECT_TRUE(UrlOpener::Open(url));
        const auto args = folder / "args";
        // Waits at most 400 times 5 ms, about 2 s, as the script runs in a process of its own.
        for (int i = 0; i < 400 && !std::filesystem::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(args);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "1\n" + url + "\n");
    }
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(folder);
}
