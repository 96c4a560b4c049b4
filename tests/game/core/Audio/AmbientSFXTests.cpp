/*
 * Plays music and ambience by theme through two audio sources and checks what is heard after a
 * number of engine frames. The fixture fills the private fields of the component and its data by
 * name, then calls Initialize. Each test asks for a theme, steps the engine and reads clip and
 * volume from the sources, or the play count from the null backend. Music fades out and starts the
 * next track at its own volume, while ambience fades out and then rises.
 */
#include "engine/core/Log.h"
#include "game/core/Audio/AmbianceDataSFX.h"
#include "game/core/Audio/AmbientSFX.h"
#include "tests/game/core/Audio/AudioFixture.h"

namespace Quorvane::Audio::Tests
{
namespace
{

using SoundList = AmbianceDataSFX::SoundList;

// Battle music is one looping track at volume 1, calm music a short track of 0.1 s at 0.7; the ambience has
// a battle loop at 0.6 and a nature loop at 0.5. Fades and raises take 0.5 s.
class AmbientSFXTest : public AudioFixture
{
protected:
    // The sounds are made in the base fixture, which is built first and owns them; the members
    // here are only references.
    AmbientSFXTest()
        : battleTrack(Sound(&Clip("battle"), 1.0f, true)), calmTrack(Sound(&Clip("calm", 0.1f), 0.7f)),
          battleLoop(Sound(&Clip("battle loop"), 0.6f, true)), natureLoop(Sound(&Clip("nature loop"), 0.5f, true))
    {
        engine::SerializableMap<MusicType, SoundList> music;
        music.Add(MusicType::Battle, {engine::Ref<Core::Sounds::SoundData>(battleTrack)});
        music.Add(MusicType::Calm, {engine::Ref<Core::Sounds::SoundData>(calmTrack)});
        // An entry with an empty list, unlike a theme with no entry at all; both kinds are used by
        // AThemeWithoutTracksPlaysNothingAndSaysSo.
        music.Add(MusicType::CityCalm, {});
        engine::SerializableMap<AmbientSoundType, SoundList> ambience;
        ambience.Add(AmbientSoundType::Battle, {engine::Ref<Core::Sounds::SoundData>(battleLoop)});
        ambience.Add(AmbientSoundType::Nature, {engine::Ref<Core::Sounds::SoundData>(natureLoop)});
        QuorvaneTests::SetField(data, "_backgroundMusic", music);
        QuorvaneTests::SetField(data, "_ambientSound", ambience);

        musicSource = &Source("Music");
        environmentSource = &Source("Environment");
        ambient = &Scene().CreateGameObject("Ambient SFX").AddComponent<AmbientSFX>();
        QuorvaneTests::SetField(*ambient, "_ambianceData", engine::Ref<AmbianceDataSFX>(data));
        QuorvaneTests::SetField(*ambient, "_musicAudioSource", engine::Ref<engine::AudioSource>(musicSource));
        QuorvaneTests::SetField(*ambient, "_enviormentAudioSource",
                                engine::Ref<engine::AudioSource>(environmentSource));
        // Comes last, once the data and both sources are in place.
        ambient->Initialize();
    }

    engine::AudioClip* MusicClip() const { return musicSource->Clip().Get(); }

    Core::Sounds::SoundData& battleTrack;
    Core::Sounds::SoundData& calmTrack;
    Core::Sounds::SoundData& battleLoop;
    Core::Sounds::SoundData& natureLoop;
    AmbianceDataSFX data;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* environmentSource = nullptr;
    AmbientSFX* ambient = nullptr;
};

TEST_F(AmbientSFXTest, NothingPlaysBeforeTheFirstTheme)
{
    // A whole second of frames passes after Initialize with no theme asked for, so nothing may
    // start by itself.
    engine.StepSeconds(1.0);
    EXPECT_FALSE(musicSource->IsPlaying());
    EXPECT_EQ(backend->PlayCount(), 0);
}

TEST_F(AmbientSFXTest, TheFirstRequestStartsEvenTheBattleTheme)
{
    ambient->ChangeMusicTheme(MusicType::Battle);
    // With no earlier track there is nothing to fade out, so one frame is enough to start the
    // music at its full volume.
    engine.Step();
    EXPECT_EQ(MusicClip(), battleTrack.AudioClip().Get());
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_EQ(musicSource->Volume(), 1.0f);

    ambient->ChangeMainAmbianceTheme(AmbientSoundType::Battle);
    // The ambience rises from silence over 0.5 s, so it needs more than the single frame the music
    // took; after 1 s it rests at 0.6.
    engine.StepSeconds(1.0);
    EXPECT_EQ(environmentSource->Clip().Get(), battleLoop.AudioClip().Get());
    EXPECT_TRUE(environmentSource->IsPlaying());
    EXPECT_FLOAT_EQ(environmentSource->Volume(), 0.6f);
}

TEST_F(AmbientSFXTest, ThemeChangeFadesOutForHalfASecondThenStartsTheNewThemeInThatFrame)
{
    ambient->ChangeMusicTheme(MusicType::Battle);
    engine.Step();
    // The count is taken before the repeated request, so a restart of the same clip would show
    // even though clip and volume look alike.
    const auto plays = backend->PlayCount();

    ambient->ChangeMusicTheme(MusicType::Battle);
    engine.StepSeconds(0.25);
    EXPECT_EQ(musicSource->Volume(), 1.0f) << "the current theme again changes nothing";
    EXPECT_EQ(backend->PlayCount(), plays);

    ambient->ChangeMusicTheme(MusicType::Calm);
    // 30 frames make the 0.5 s fade. After 29 of them 1/30 of the volume is left and the old clip
    // is still in place; the next frame swaps it.
    engine.Step(29);
    EXPECT_EQ(MusicClip(), battleTrack.AudioClip().Get());
    EXPECT_NEAR(musicSource->Volume(), 1.0f / 30.0f, 1e-3f);
    engine.Step(); // 0.5 s
    EXPECT_EQ(MusicClip(), calmTrack.AudioClip().Get());
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_EQ(musicSource->Volume(), 0.7f) << "at its own volume, no fade in";
}

TEST_F(AmbientSFXTest, ATrackThatEndsIsFollowedByAnotherOfTheTheme)
{
    ambient->ChangeMusicTheme(MusicType::Calm);
    engine.Step();
    EXPECT_EQ(backend->PlayCount(), 1);
    engine.StepSeconds(0.3); // the 0.1 s track ends and restarts, twice over
    EXPECT_GE(backend->PlayCount(), 3);
    // The calm list holds a single track, so the one that follows is the same clip; the play count
    // shows that it was started again.
    EXPECT_EQ(MusicClip(), calmTrack.AudioClip().Get());
}

TEST_F(AmbientSFXTest, AmbienceCrossFadesBetweenLoops)
{
    ambient->ChangeMainAmbianceTheme(AmbientSoundType::Nature);
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(environmentSource->Volume(), 0.5f);

    ambient->ChangeMainAmbianceTheme(AmbientSoundType::Battle);
    engine.StepSeconds(0.25);
    EXPECT_EQ(environmentSource->Clip().Get(), natureLoop.AudioClip().Get());
    // Halfway through the fade: 0.5 * (1 - 0.25 / 0.5) = 0.25, still on the old loop.
    EXPECT_NEAR(environmentSource->Volume(), 0.25f, 0.01f);
    engine.StepSeconds(0.5);
    EXPECT_EQ(environmentSource->Clip().Get(), battleLoop.AudioClip().Get());
    // 0.75 s after the request the fade has taken 0.5 s and the raise 0.25 s, so the new loop is
    // at half of 0.6.
    EXPECT_NEAR(environmentSource->Volume(), 0.3f, 0.01f);
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(environmentSource->Volume(), 0.6f);
}

TEST_F(AmbientSFXTest, AThemeWithoutTracksPlaysNothingAndSaysSo)
{
    // CityCalm has an empty list and Cave has no entry; both end in silence with a warning that
    // names the theme.
    ambient->ChangeMusicTheme(MusicType::CityCalm);
    ambient->ChangeMainAmbianceTheme(AmbientSoundType::Cave);
    engine.StepSeconds(1.0);
    EXPECT_EQ(backend->PlayCount(), 0);
    EXPECT_TRUE(
        engine.HasLog(engine::LogLevel::Warning, "AmbientSFX: no music of type CityCalm; the music stays silent"));
    EXPECT_TRUE(
        engine.HasLog(engine::LogLevel::Warning, "AmbientSFX: no ambient sound of type Cave; the ambience fades out"));
}

TEST_F(AmbientSFXTest, ATrackWithNoSoundIsSaidOnceAndLeftAloneUntilTheThemeChanges)
{
    engine::SerializableMap<MusicType, SoundList> music;
    // The list is not empty here: it holds a sound whose clip is null, which is a different case
    // from a theme without tracks and has its own warning.
    music.Add(MusicType::Battle, {engine::Ref<Core::Sounds::SoundData>(Sound(nullptr, 0.4f))});
    music.Add(MusicType::Calm, {engine::Ref<Core::Sounds::SoundData>(calmTrack)});
    // The map is replaced after Initialize, so this works only because the tracks are looked up
    // when a theme is asked for.
    QuorvaneTests::SetField(data, "_backgroundMusic", music);
    ambient->ChangeMusicTheme(MusicType::Battle);
    engine.StepSeconds(1.0);
    EXPECT_EQ(backend->PlayCount(), 0);
    // Many frames pass in that second, yet there is one warning, so the track is not tried again
    // in each frame.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Warning), 1) << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Warning, "AmbientSFX: a track of music type Battle has no sound; the "
                                                         "music stays silent until the theme changes"));

    ambient->ChangeMusicTheme(MusicType::Calm);
    // The silent track left nothing to fade, so the next theme is heard after one frame.
    engine.Step();
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_EQ(MusicClip(), calmTrack.AudioClip().Get());
}

} // namespace
} // namespace Quorvane::Audio::Tests
