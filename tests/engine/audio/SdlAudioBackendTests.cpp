#include "engine/audio/AlsaLogForwarder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/testing/TestEngine.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace engine::testing
{
namespace
{

// Asks ALSA for a device it has never heard of, which it reports through its message handler.
void AskAlsaForAMissingDevice()
{
    snd_pcm_t* pcm = nullptr;
    ASSERT_LT(snd_pcm_open(&pcm, "quorvane-no-such-device", SND_PCM_STREAM_PLAYBACK, 0), 0);
}

std::string ForwardedAlsaLines(const TestEngine& t)
{
    std::string lines;
    for (const std::string& message : t.Messages(LogLevel::Message))
        if (message.starts_with("ALSA lib "))
            lines += message + "\n";
    return lines;
}

TEST(AlsaLogForwarder, AlsasMessagesGoThroughTheLogAtMessageLevelNotToStandardError)
{
    TestEngine t;
    ::testing::internal::CaptureStderr();
    {
        AlsaLogForwarder forwarder;
        ASSERT_TRUE(forwarder.Installed());
        AskAlsaForAMissingDevice();

        // From another thread the message waits for the owner's next flush.
        std::thread([] { AskAlsaForAMissingDevice(); }).join();
        EXPECT_EQ(t.Messages(LogLevel::Message).size(), 1u) << t.DumpLogs();
        forwarder.Flush();

        AlsaLogForwarder second;
        EXPECT_FALSE(second.Installed()) << "ALSA has one handler for the process";
    }
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    const std::string lines = ForwardedAlsaLines(t);
    const std::string line = "(snd_pcm_open_noupdate) Unknown PCM quorvane-no-such-device\n";
    ASSERT_NE(lines.find(line), std::string::npos) << lines;
    EXPECT_NE(lines.find(line, lines.find(line) + 1), std::string::npos) << "the other thread's, flushed: " << lines;
    EXPECT_EQ(t.CountLogs(LogLevel::Warning) + t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

// With no driver that plays, the backend says so once and plays silently through SDL's dummy driver.
TEST(SdlAudioBackend, WithNoDeviceItWarnsOnceAndPlaysThroughTheDummyDriver)
{
    TestEngine t;
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "quorvane-no-such-driver", 1), 0);
    {
        SdlAudioBackend backend;
        EXPECT_TRUE(backend.IsOpen());
        ASSERT_NE(SDL_GetCurrentAudioDriver(), nullptr);
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
        EXPECT_EQ(t.Messages(LogLevel::Warning),
                  std::vector<std::string>{"Audio: SDL audio is not available (Audio target "
                                           "'quorvane-no-such-driver' not available); playing silently through "
                                           "SDL's dummy driver"});
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), "quorvane-no-such-driver") << "the choice is put back";
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// On whatever this machine has (no sound card at all, often): a device opens, real or dummy, with at most one
// warning and nothing of ALSA's on standard error.
TEST(SdlAudioBackend, OnThisMachineADeviceOpensWithAtMostOneWarningAndAlsaKeepsQuiet)
{
    TestEngine t;
    ::testing::internal::CaptureStderr();
    {
        SdlAudioBackend backend;
        EXPECT_TRUE(backend.IsOpen());
        backend.BeginUpdate();
        backend.EndUpdate();
    }
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    EXPECT_LE(t.CountLogs(LogLevel::Warning), 1) << t.DumpLogs();
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
} // namespace engine::testing
