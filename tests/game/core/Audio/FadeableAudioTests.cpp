/*
 * Drives a fader over one audio source with hand-fed Update calls and checks volume, state and
 * events. A smooth change fades the old sound to zero, swaps the clip, reports Faded, raises the
 * new sound and reports FullyRaised. The fixture logs the events in order and records what the
 * source was playing when Faded came.
 */
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"
#include "tests/game/core/Audio/AudioFixture.h"

#include <cmath>

namespace Quorvane::Audio::Tests
{
namespace
{

using DynamicAudioSources::FadeableAudio;
using State = FadeableAudio::FadeAudioState;

class FadeableAudioTest : public AudioFixture
{
protected:
    // Fades and raises take 0.5 s each and the full volume is 1.0; the expected volumes below are
    // worked out from these.
    FadeableAudioTest() : source(Source("Source")), fader(source, 0.5f, 0.5f, 1.0f)
    {
        source.SetClip(Clip("old"));
        source.SetVolume(0.8f);
        source.Play();
        fader.Faded.Subscribe(
            [this](FadeableAudio&)
            {
                events.push_back("Faded");
                // The clip and playing state are stored inside the handler, because after Update
                // returns it can no longer be told whether the swap came before or after the
                // event.
                clipWhenFaded = source.Clip().Get();
                playingWhenFaded = source.IsPlaying();
            });
        fader.FullyRaised.Subscribe([this](FadeableAudio&) { events.push_back("FullyRaised"); });
    }

    engine::AudioSource& source;
    FadeableAudio fader;
    std::vector<std::string> events;
    engine::AudioClip* clipWhenFaded = nullptr;
    bool playingWhenFaded = false;
};

TEST_F(FadeableAudioTest, ChangeSoundSmoothFadesOutThenRaisesTheNewSound)
{
    auto& next = Sound(&Clip("new"), 0.6f);
    fader.ChangeSoundSmooth(&next);
    EXPECT_EQ(fader.State(), State::Fading);
    // The full volume is that of the new sound from the request on, though the old one is still
    // heard.
    EXPECT_EQ(fader.FullVolume(), 0.6f);

    fader.Update(0.25f);
    // The fade starts from the current volume of 0.8, not from the full volume: 0.8 * (1 - 0.25 /
    // 0.5) = 0.4.
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    EXPECT_TRUE(events.empty());
    fader.Update(0.25f);
    EXPECT_EQ(source.Volume(), 0.0f) << "silence after the fade time";
    EXPECT_EQ(events, (std::vector<std::string>{"Faded"}));
    EXPECT_EQ(clipWhenFaded, next.AudioClip().Get()) << "Faded comes after the new sound has started";
    EXPECT_TRUE(playingWhenFaded);
    EXPECT_EQ(fader.State(), State::Raising);

    fader.Update(0.25f);
    // Half of the 0.5 s raise towards 0.6 gives 0.3.
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
    fader.Update(0.25f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"Faded", "FullyRaised"}));
    EXPECT_EQ(fader.State(), State::Idle);
}

TEST_F(FadeableAudioTest, ChangeSoundImmediatelyPlaysAtTheSoundsVolumeAndKeepsTheFullVolume)
{
    fader.ChangeSoundSmooth(&Sound(&Clip("pending"), 0.3f));
    auto& now = Sound(&Clip("now"), 0.7f);
    fader.ChangeSoundImmediately(&now);
    EXPECT_EQ(fader.State(), State::Idle);
    EXPECT_EQ(source.Clip().Get(), now.AudioClip().Get());
    EXPECT_EQ(source.Volume(), 0.7f);
    EXPECT_TRUE(source.IsPlaying());
    // 0.3 was set by the smooth change; the immediate one plays at 0.7 without touching it, so a
    // later raise would aim at 0.3.
    EXPECT_EQ(fader.FullVolume(), 0.3f);
    // One second is longer than the whole fade, so a sound still pending would have been swapped
    // in by now.
    fader.Update(1.0f);
    EXPECT_EQ(source.Clip().Get(), now.AudioClip().Get()) << "the pending sound was dropped";
    EXPECT_TRUE(events.empty());
}

struct ZeroTimeCase
{
    const char* name;
    // A plain function pointer; the lambdas in the table capture nothing, so they convert to it.
    void (*start)(FadeableAudio&);
    float volumeAfter;
    const char* event;
};

class ZeroTimeTest : public FadeableAudioTest, public ::testing::WithParamInterface<ZeroTimeCase>
{
};

TEST_P(ZeroTimeTest, AChangeOfNoLengthFinishesAtTheNextUpdate)
{
    // Halfway between the two expected results, 0 and 1, so each case has to change the volume to
    // pass.
    source.SetVolume(0.5f);
    GetParam().start(fader);
    // No time passes in a change of no length, so a ratio of the two would be 0 / 0; the change
    // must finish here and not leave NaN in the volume.
    fader.Update(0.0f);
    EXPECT_FALSE(std::isnan(source.Volume()));
    EXPECT_EQ(source.Volume(), GetParam().volumeAfter);
    EXPECT_EQ(fader.State(), State::Idle);
    EXPECT_EQ(events, (std::vector<std::string>{GetParam().event}));
    fader.Update(0.1f);
    // The event is not sent again once the fader is idle.
    EXPECT_EQ(events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroTimeTest,
    ::testing::Values(ZeroTimeCase{"Fade", [](FadeableAudio& f) { f.FadeVolumeToZero(0.0f); }, 0.0f, "Faded"},
                      ZeroTimeCase{"Raise", [](FadeableAudio& f) { f.RaiseVolumeToFull(0.0f); }, 1.0f, "FullyRaised"}),
    [](const ::testing::TestParamInfo<ZeroTimeCase>& info) { return std::string(info.param.name); });

TEST_F(FadeableAudioTest, JumpToZeroVolumeKeepsTheState)
{
    fader.RaiseVolumeToFull();
    fader.JumpToZeroVolume();
    EXPECT_EQ(source.Volume(), 0.0f);
    // Only the volume drops; the raise that was under way stays active.
    EXPECT_EQ(fader.State(), State::Raising);
}

} // namespace
} // namespace Quorvane::Audio::Tests
