/*
 * Plays sounds from sources through the audio system into a backend that records them, and checks
 * timing, gains, voice counts and mixed samples. A source's Play reaches the backend at once and
 * is read back through LastPlay; later changes to volume, pitch or position reach a running voice
 * when the engine steps. Other tests make clips from tone descriptions and from WAV bytes built in
 * memory. The allocation tests first run enough frames to fill the play history, then count a
 * steady stretch.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioPcm.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine::testing
{
namespace
{

class AudioTest : public ::testing::Test
{
protected:
    // The audio system takes ownership of the backend, so a plain pointer is kept first for the
    // tests to inspect it. The scene is registered with an empty builder, as each test makes its
    // own objects.
    AudioTest()
    {
        auto backend = std::make_unique<NullAudioBackend>();
        null = backend.get();
        audio = &engine->AddModule<AudioSystem>(std::move(backend));
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }

    // Makes a mono clip of one constant value, so that gains are easy to check; at 1000 samples a
    // second, 0.5 s is 500 samples. The fixture owns the clip through a pointer, so the returned
    // reference stays good as the list grows.
    AudioClip& Clip(const char* name, float seconds, float value = 0.5f, int rate = 1000)
    {
        clips.push_back(
            AudioClip::FromPcm(name, rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * rate), value)));
        return *clips.back();
    }
    // Turns play on awake off, so a sound starts only when the test asks for it.
    AudioSource& Source(const char* name = "Source")
    {
        GameObject& go = engine->Scenes().ActiveScene()->CreateGameObject(name);
        AudioSource& s = go.AddComponent<AudioSource>();
        s.SetPlayOnAwake(false);
        return s;
    }

    std::vector<std::unique_ptr<AudioClip>> clips; // outlive the scene
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    // Declared after the clips and groups and therefore destroyed before them, so sources and
    // voices never outlast what they point to.
    TestEngine engine;
    NullAudioBackend* null = nullptr;
    AudioSystem* audio = nullptr;
};

TEST_F(AudioTest, PlaysForTheClipLengthOnRealTime)
{
    AudioSource& s = Source();
    s.SetClip(&Clip("Chop", 0.5f));
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(null->PlayCount(), 1);
    EXPECT_EQ(null->LastPlay().clip.Get(), s.Clip().Get());
    Time::SetTimeScale(0.0f); // sound ignores the time scale
    engine.StepSeconds(0.25);
    EXPECT_NEAR(s.Time(), 0.25f, 1e-3f);
    engine.StepSeconds(0.25);
    // Two quarters of a second make up the whole clip, so it has ended by itself and its voice has
    // been given back.
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(null->ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, LoopPitchAndStop)
{
    AudioSource& looped = Source("Music");
    looped.SetClip(&Clip("Theme", 1.0f));
    looped.SetLoop(true);
    looped.Play();
    AudioSource& fast = Source("Fast");
    fast.SetClip(&Clip("Blip", 1.0f));
    fast.SetPitch(2.0f);
    fast.Play();
    engine.StepSeconds(0.25);
    // Time() is the position in the clip, not the time since Play: 0.25 s at double pitch is 0.5 s
    // into it.
    EXPECT_NEAR(fast.Time(), 0.5f, 1e-3f);
    engine.StepSeconds(0.25);
    EXPECT_FALSE(fast.IsPlaying());
    engine.StepSeconds(1.0);
    EXPECT_TRUE(looped.IsPlaying());
    // 1.5 s have passed on a clip of 1 s, so the position must have wrapped round.
    EXPECT_LT(looped.Time(), 1.0f);
    EXPECT_TRUE(null->LastPlay().loop == false); // the last play was "Blip"
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(null->ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, ARingOfSourcesCutsOffTheOldestSound)
{
    // As the game's one-shot player: 32 sources used in turn, whatever each is still playing.
    std::vector<AudioSource*> ring;
    for (int i = 0; i < 32; ++i)
        ring.push_back(&Source());
    std::vector<AudioClip*> sounds;
    // One clip more than there are sources, so the last play lands on a source that is still busy.
    for (int i = 0; i < 33; ++i)
        sounds.push_back(&Clip("Hit", 2.0f));
    for (int i = 0; i < 33; ++i)
    {
        // Play 32 goes to 32 % 32 = 0, the source that has been playing longest.
        AudioSource& s = *ring[static_cast<std::size_t>(i % 32)];
        s.SetClip(sounds[static_cast<std::size_t>(i)]);
        s.Play();
    }
    // All 33 plays reached the backend, but the reused source gave up its old voice, so 32 are
    // left.
    EXPECT_EQ(null->PlayCount(), 33);
    EXPECT_EQ(audio->PlayingVoiceCount(), 32);
    EXPECT_EQ(null->ActiveVoiceCount(), 32);
    EXPECT_EQ(ring[0]->Clip().Get(), sounds[32]);
    EXPECT_TRUE(ring[0]->IsPlaying());
    // Halfway through the 2 s clips, so none has ended by itself.
    engine.StepSeconds(1.0);
    EXPECT_EQ(audio->PlayingVoiceCount(), 32);
}

TEST_F(AudioTest, MixerGroupsAndMasterVolumeScaleTheGain)
{
    groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr, 0.8f));
    AudioMixerGroup& master = *groups.back();
    // Its parent is the master group, so the master's volume applies to it as well.
    groups.push_back(std::make_unique<AudioMixerGroup>("Music", &master, 0.5f));
    AudioMixerGroup& music = *groups.back();
    AudioSource& s = Source();
    s.SetClip(&Clip("Theme", 5.0f));
    s.SetOutputAudioMixerGroup(&music);
    s.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    s.Play();
    // Master, music group, source and listener multiply: 0.8 * 0.5 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(null->LastPlay().gainLeft, 0.8f * 0.5f * 0.5f * 0.5f, 1e-6f);
    EXPECT_EQ(null->LastPlay().group.Get(), &music);

    struct Case
    {
        float master;
        float music;
        bool mute;
        float gain;
    };
    // Source and listener stay at 0.5 each, a fixed 0.25. The rows give 0.25 * 1 * 1 = 0.25, then
    // 0.25 * 0.5 = 0.125, then 0 because the group is muted whatever its volume.
    for (const Case c : {Case{1.0f, 1.0f, false, 0.25f}, Case{1.0f, 0.5f, false, 0.125f}, Case{0.8f, 1.0f, true, 0.0f}})
    {
        master.SetVolume(c.master);
        music.SetVolume(c.music);
        music.SetMuted(c.mute);
        // A voice already playing takes up new group volumes on the next frame, not at the setter.
        engine.Step();
        EXPECT_NEAR(null->VoiceParameters(null->LastPlay().voice).gainLeft, c.gain, 1e-6f);
    }
    // Decibels turn into a factor by 10^(dB / 20), so -6.0206 is one half.
    music.SetVolumeDecibels(-6.0206f);
    EXPECT_NEAR(music.Volume(), 0.5f, 1e-3f);
    EXPECT_NEAR(music.VolumeDecibels(), -6.0206f, 1e-3f);
    music.SetVolumeDecibels(-100.0f);
    // The formula alone would give 0.00001 here; the group must report true silence instead.
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
}

TEST_F(AudioTest, OneShotsPlayOnTopAndStopWithTheSource)
{
    AudioSource& s = Source();
    s.SetClip(&Clip("Loop", 3.0f));
    s.Play();
    s.PlayOneShot(&Clip("Click", 1.0f), 0.5f);
    s.PlayOneShot(&Clip("Click2", 1.0f));
    EXPECT_EQ(audio->PlayingVoiceCount(), 3);
    EXPECT_TRUE(null->LastPlay().oneShot);
    // The middle one of the three plays, "Click", which was given a volume scale of 0.5.
    EXPECT_FLOAT_EQ(null->RecentPlays()[1].gainLeft, 0.5f);
    // A null clip is logged as a warning and must not count as a play or throw.
    s.PlayOneShot(nullptr);
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "PlayOneShot without a clip"));
    // Stop ends the source's one-shots together with its own clip.
    s.Stop();
    EXPECT_EQ(audio->PlayingVoiceCount(), 0);
}

TEST_F(AudioTest, SwitchedOffOrDestroyedSourcesFallSilent)
{
    AudioSource& a = Source("A");
    a.SetClip(&Clip("A", 3.0f));
    a.Play();
    AudioSource& b = Source("B");
    b.SetClip(&Clip("B", 3.0f));
    b.Play();
    a.SetEnabled(false);
    EXPECT_FALSE(a.IsPlaying());
    Object::Destroy(b.GetGameObject());
    // Destroying an object takes effect as frames run, so its voice is checked after stepping.
    engine.Step(2);
    EXPECT_EQ(null->ActiveVoiceCount(), 0);

    AudioSource& c = Source("C");
    c.SetClip(&Clip("C", 1.0f));
    // Switched off first, so that switching it on again with play on awake set is what starts the
    // sound.
    c.SetEnabled(false);
    c.SetPlayOnAwake(true);
    c.SetEnabled(true);
    EXPECT_TRUE(c.IsPlaying());
}

TEST_F(AudioTest, SpatialBlendFadesWithDistanceAndPans)
{
    GameObject& ears = engine->Scenes().ActiveScene()->CreateGameObject("Ears");
    ears.AddComponent<AudioListener>();
    AudioSource& s = Source();
    s.SetClip(&Clip("Steps", 5.0f));
    s.SetSpatialBlend(1.0f);
    // Full volume up to 1 away and silence beyond 50; in between the gain falls as 1 / distance.
    s.SetDistances(1.0f, 50.0f);
    s.Play();
    // Reads the voice afresh at each call, as its gains change with every step.
    auto gains = [&] { return null->VoiceParameters(null->LastPlay().voice); };
    struct Case
    {
        Vector3 position;
        float blend;
        float left;
        float right;
    };
    // At 4 away the gain is 1/4, equal in both ears when straight ahead and in the right ear alone
    // when at the right. Half blended, the distance gain is (1 + 0.25) / 2 = 0.625, and half the
    // panning leaves the far ear 0.3125. At 60 away the sound is silent when fully spatial and
    // untouched when not spatial at all.
    for (const Case c : {Case{{0, 0, 0}, 1.0f, 1.0f, 1.0f}, Case{{0, 0, 4}, 1.0f, 0.25f, 0.25f},
                         Case{{4, 0, 0}, 1.0f, 0.0f, 0.25f}, Case{{-4, 0, 0}, 0.5f, 0.625f, 0.3125f},
                         Case{{0, 0, 60}, 1.0f, 0.0f, 0.0f}, Case{{0, 0, 60}, 0.0f, 1.0f, 1.0f}})
    {
        s.GetTransform().SetPosition(c.position);
        s.SetSpatialBlend(c.blend);
        engine.Step();
        EXPECT_NEAR(gains().gainLeft, c.left, 1e-5f) << c.position.x << " " << c.position.z;
        EXPECT_NEAR(gains().gainRight, c.right, 1e-5f) << c.position.x << " " << c.position.z;
    }
}

// With two engines alive, a source and a listener use the audio of their own engine, whichever is current,
// and the sound runs on that engine's frames.
TEST_F(AudioTest, SourcesAndListenersUseTheAudioOfTheirOwnEngine)
{
    const std::int64_t frames = engine->TimeState().frameCount;
    TestEngine inner; // current while it lives
    auto innerBackend = std::make_unique<NullAudioBackend>();
    NullAudioBackend& innerNull = *innerBackend;
    inner->AddModule<AudioSystem>(std::move(innerBackend));
    // With unequal frame counts, a source or listener that used the wrong engine's frame number
    // would show up.
    inner.Step(static_cast<int>(frames) + 1); // its frame count runs one ahead of this engine's

    engine->Scenes().ActiveScene()->CreateGameObject("Ears").AddComponent<AudioListener>();
    AudioSource& s = Source();
    s.GetTransform().SetPosition({0, 0, 4});
    s.SetSpatialBlend(1.0f);
    s.SetDistances(1.0f, 50.0f);
    s.SetClip(&Clip("Steps", 1.0f));
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(null->PlayCount(), 1);
    EXPECT_EQ(innerNull.PlayCount(), 0);
    EXPECT_NEAR(null->LastPlay().gainLeft, 0.25f, 1e-5f); // faded by this engine's listener

    engine.StepSeconds(0.25);
    // Long enough to finish the 1 s clip if its sound ran on the inner engine's frames; it must
    // stand at 0.25 s instead.
    inner.StepSeconds(1.0);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.25f, 1e-3f);
    s.Stop();
    EXPECT_EQ(null->ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, MixerResamplesForPitchAndAppliesGains)
{
    std::vector<float> ramp(48000); // a second at the output rate
    // Each sample holds its own index times 0.0001, so an output value tells which position was
    // read.
    for (int i = 0; i < 48000; ++i)
        ramp[static_cast<std::size_t>(i)] = static_cast<float>(i) * 1e-4f;
    clips.push_back(AudioClip::FromPcm("Ramp", 48000, 1, ramp));
    AudioSource& s = Source();
    s.SetClip(clips.back().get());
    s.SetPitch(2.0f);
    s.SetVolume(0.5f);
    s.Play();
    // Ten frames of interleaved left and right samples.
    float out[20];
    null->Render(out, 10);
    for (int f = 0; f < 10; ++f)
    {
        // At double pitch frame f reads sample 2f, and the volume halves it: frame 3 gives 0.5 * 6
        // * 0.0001 = 0.0003.
        EXPECT_NEAR(out[f * 2], 0.5f * 2.0f * static_cast<float>(f) * 1e-4f, 1e-6f) << f;
        EXPECT_FLOAT_EQ(out[f * 2 + 1], out[f * 2]);
    }
    s.SetPitch(0.5f);
    // The new pitch reaches the voice with this step.
    engine.Step();
    null->Render(out, 2); // half a sample a frame: interpolated
    // out[0] and out[2] are the left samples of two neighbouring frames. Taking their difference
    // makes the check independent of how far playback had got.
    EXPECT_NEAR(out[2] - out[0], 0.5f * 0.5f * 1e-4f, 1e-6f);
}

TEST(ToneTest, SynthesizesTheDescribedTone)
{
    ToneDescription tone;
    tone._waveform = ToneWaveform::Square;
    tone._frequency = 100.0f;
    tone._duration = 0.5f;
    tone._volume = 0.4f;
    tone._attack = 0.1f;
    tone._release = 0.1f;
    tone._sampleRate = 22050;
    auto clip = AudioClip::FromTone("Click", tone);
    EXPECT_EQ(clip->FrameCount(), 11025);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);
    // A square wave flips its sign, so the checks below compare magnitudes. Sample 5000 is at
    // about 0.23 s, between the end of the attack at 0.1 s and the start of the release at 0.4 s;
    // sample 1102 is at 0.05 s, where the attack has reached half of 0.4.
    const auto& s = clip->Pcm()->samples;
    EXPECT_FLOAT_EQ(s[0], 0.0f);                         // the attack starts silent
    EXPECT_NEAR(std::fabs(s[5000]), 0.4f, 1e-5f);        // full volume in the middle
    EXPECT_LT(std::fabs(s.back()), 0.01f);               // the release ends silent
    EXPECT_NEAR(std::fabs(s[1102]), 0.4f * 0.5f, 0.01f); // halfway through the attack

    ToneDescription sweep;
    sweep._frequency = 200.0f;
    sweep._endFrequency = 800.0f;
    sweep._duration = 1.0f;
    // The noise comes from this seed, which is why two clips made from one description match
    // sample for sample.
    sweep._seed = 3;
    sweep._waveform = ToneWaveform::Noise;
    auto a = AudioClip::FromTone("Noise", sweep);
    auto b = AudioClip::FromTone("Noise", sweep);
    EXPECT_EQ(a->Pcm()->samples, b->Pcm()->samples); // the same every run

    AudioClip none("None");
    EXPECT_TRUE(none.IsEmpty());
}

// Builds a WAV file in memory: a RIFF header, a 16-byte format chunk for uncompressed PCM and the
// data chunk. Samples are interleaved by channel.
std::vector<std::uint8_t> Wav16(int rate, int channels, const std::vector<std::int16_t>& samples)
{
    std::vector<std::uint8_t> out;
    // Writes the lowest byte first, as WAV needs, by shifting, so the result does not depend on
    // the machine's byte order.
    auto put32 = [&](std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v)
    {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: a header of 44 bytes minus 8, plus the data.
    // Six samples give 36 + 12 = 48.
    put32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    // Bytes a second, then bytes a frame, at 2 bytes a sample.
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(dataBytes);
    for (std::int16_t s : samples)
        put16(static_cast<std::uint16_t>(s));
    return out;
}

TEST(WavTest, DecodesPcmWav)
{
    TestEngine engine;
    // Six samples in two channels are three frames.
    const auto bytes = Wav16(8000, 2, {0, 16384, -16384, 32767, 0, 0});
    auto clip = AudioClip::FromWav("Door", bytes);
    ASSERT_FALSE(clip->IsEmpty()) << engine.DumpLogs();
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->FrameCount(), 3);
    const auto& s = clip->Pcm()->samples;
    // Samples are scaled by 32768, so 16384 becomes 0.5. Index 1 is the right channel of the first
    // frame and index 2 the left of the second.
    EXPECT_NEAR(s[1], 0.5f, 1e-3f);
    EXPECT_NEAR(s[2], -0.5f, 1e-3f);
}

TEST(WavTest, BadDataWarnsAndGivesASilentClip)
{
    TestEngine engine;
    // Starts with the right tag and then breaks off, so a check of the tag alone would let it
    // through.
    const std::vector<std::uint8_t> junk{'R', 'I', 'F', 'F', 1, 2, 3};
    auto clip = AudioClip::FromWav("Broken", junk);
    EXPECT_TRUE(clip->IsEmpty());
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "Audio clip 'Broken': cannot read its WAV data"));
    auto missing = AudioClip::LoadWavFile("/nonexistent/Gone.wav");
    // The clip is named after the file, without folder and extension, even when the file cannot be
    // opened.
    EXPECT_EQ(missing->Name(), "Gone");
    EXPECT_TRUE(missing->IsEmpty());
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "Audio clip 'Gone': cannot open"));
}

TEST_F(AudioTest, SteadyStatePlayingAllocatesNothing)
{
    std::vector<AudioSource*> ring;
    for (int i = 0; i < 32; ++i)
        ring.push_back(&Source());
    AudioClip& hit = Clip("Hit", 0.1f);
    AudioClip& music = Clip("Music", 1.0f);
    AudioSource& theme = Source("Theme");
    theme.SetClip(&music);
    theme.SetLoop(true);
    theme.Play();
    int next = 0;
    auto frame = [&]
    {
        // Three plays a frame come back to a source after about 11 frames, when its 0.1 s sound, 6
        // frames long, has ended.
        for (int k = 0; k < 3; ++k)
        {
            AudioSource& s = *ring[static_cast<std::size_t>(next)];
            // Captured by reference, so the measured frames carry on round the ring where the
            // warm-up stopped.
            next = (next + 1) % 32;
            s.SetClip(&hit);
            s.Play();
        }
        theme.PlayOneShot(&hit);
        engine.Step();
    };
    for (int i = 0; i < 300; ++i) // fills the play history once
        frame();
    AllocationScope scope;
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(AudioTest, AToneLoadedFromContentIsMadeBeforeItsFirstPlay)
{
    RegisterEngineTypes(engine->Components());
    engine.MountContent(QUORVANE_CONTENT_DIR);
    Ref<AudioClip> tone = AssetDatabase::Current().Load<AudioClip>("audio/clips/PickUp");
    AudioSource& warm = Source("Warm");
    // The warm-up plays this clip and not the tone, whose first play has to fall inside the
    // measured part.
    AudioClip& recorded = Clip("Recorded", 0.1f);
    for (int i = 0; i < 300; ++i) // fills the play history once
    {
        warm.PlayOneShot(&recorded);
        engine.Step();
    }
    AudioSource& s = Source();
    s.SetClip(tone);
    AllocationScope scope;
    s.Play();
    engine.Step();
    // Making the tone's samples on its first play would allocate here, so they must exist once it
    // is loaded and set.
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(null->LastPlay().clip.Get(), tone.Get());
    EXPECT_EQ(tone->FrameCount(), 5292); // 0.12 s at 44100 Hz
}

} // namespace
} // namespace engine::testing
