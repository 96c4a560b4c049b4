/*
 * Plays one-shot sounds through a fixed ring of audio sources and picks sounds by visibility,
 * click outcome or surface. The fixture wires the player with a template source and a sound
 * container, initializes it, and sets up a camera whose provider is not yet handed over. Tests
 * call the player and then compare the ring index, the clips on the sources and the plays recorded
 * by the null backend. The last test needs only the container and runs on the plain audio fixture.
 */
#include "engine/render/Camera.h"
#include "game/core/Audio/GlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "tests/game/core/Audio/AudioFixture.h"

namespace Quorvane::Audio::Tests
{
namespace
{

class GlobalAudioPlayerTest : public AudioFixture
{
protected:
    GlobalAudioPlayerTest()
    {
        QuorvaneTests::SetField(container, "_clickActive", engine::Ref<Core::Sounds::SoundData>(Sound(&Clip("ok"))));
        QuorvaneTests::SetField(container, "_clickFail", engine::Ref<Core::Sounds::SoundData>(Sound(&Clip("fail"))));
        engine::AudioSource& templateSource = Source("Source Template");
        player = &Scene().CreateGameObject("Audio Player").AddComponent<GlobalAudioPlayer>();
        QuorvaneTests::SetField(*player, "_soundContainer",
                                engine::Ref<Core::Sounds::GlobalSoundsContainer>(container));
        QuorvaneTests::SetField(*player, "_audioSourceExampleTemplate",
                                engine::Ref<engine::AudioSource>(templateSource));
        // Builds the ring, so the template and the container have to be set before it.
        player->Initialize();

        // At the origin looking along +Z.
        engine::GameObject& main = Scene().CreateGameObject("Main Camera");
        main.AddComponent<engine::Camera>();
        provider = &main.AddComponent<CameraStuff::DefaultMainCameraProvider>();
        // The player does not get the provider here, so a test can also see how it behaves without
        // a camera.
        provider->Initialize();
    }

    engine::AudioSource& SourceAt(int index) { return *player->AudioSources()[static_cast<std::size_t>(index)]; }

    Core::Sounds::GlobalSoundsContainer container;
    GlobalAudioPlayer* player = nullptr;
    CameraStuff::DefaultMainCameraProvider* provider = nullptr;
};

TEST_F(GlobalAudioPlayerTest, MakesTheRingOfSourcesUnderItself)
{
    ASSERT_EQ(player->AudioSources().size(), 32u);
    EXPECT_EQ(player->GetTransform().ChildCount(), 32);
    // Checks the last source of the ring: its parent is the player's own object, not the scene
    // root.
    EXPECT_EQ(&SourceAt(31).GetTransform().Parent()->GetGameObject(), &player->GetGameObject());
}

TEST_F(GlobalAudioPlayerTest, TheThirtyThirdSoundCutsOffTheFirst)
{
    std::vector<Core::Sounds::SoundData*> played;
    // Sounds 0 to 31 fill the ring; sound 32 wraps round to source 0 and leaves the next index at
    // 1.
    for (int i = 0; i < 33; ++i)
    {
        played.push_back(&Sound(&Clip("sound " + std::to_string(i)), 0.5f));
        player->PlaySound(played.back());
    }
    EXPECT_EQ(player->NextAudioSourceIndex(), 1);
    EXPECT_EQ(SourceAt(0).Clip().Get(), played[32]->AudioClip().Get());
    EXPECT_TRUE(SourceAt(0).IsPlaying());
    EXPECT_EQ(SourceAt(0).Volume(), 0.5f);
    // Only the oldest source is taken over; its neighbour keeps sound 1.
    EXPECT_EQ(SourceAt(1).Clip().Get(), played[1]->AudioClip().Get());
    EXPECT_EQ(backend->PlayCount(), 33);
    // The first sound must be gone from the entire ring, not moved to another source.
    for (int i = 0; i < 32; ++i)
        EXPECT_NE(SourceAt(i).Clip().Get(), played[0]->AudioClip().Get()) << "source " << i;
}

TEST_F(GlobalAudioPlayerTest, AMissingSoundOrClipDoesNotAdvanceTheRing)
{
    player->PlaySound(nullptr);
    // A sound that exists but has no clip is skipped just like a null one. If either took a
    // source, it would cut off an older sound for nothing.
    player->PlaySound(&Sound(nullptr));
    EXPECT_EQ(player->NextAudioSourceIndex(), 0);
    EXPECT_EQ(backend->PlayCount(), 0);
    player->PlaySound(&Sound(&Clip("real")));
    EXPECT_EQ(player->NextAudioSourceIndex(), 1);
}

TEST_F(GlobalAudioPlayerTest, PlaysOnlyWhatIsOnScreen)
{
    auto& near = Sound(&Clip("near"));
    auto& far = Sound(&Clip("far"));
    // Without a provider nothing counts as visible, so even a point ahead of the camera gives
    // false and no play.
    EXPECT_FALSE(player->TryPlaySoundIfVisible(&near, engine::Vector3{0, 0, 10})) << "no camera handed yet";
    EXPECT_EQ(backend->PlayCount(), 0);

    player->SetMainCameraProvider(*provider);
    EXPECT_TRUE(player->TryPlaySoundIfVisible(&near, engine::Vector3{0, 0, 10}));
    EXPECT_FALSE(player->TryPlaySoundIfVisible(&near, engine::Vector3{0, 0, -10})) << "behind the camera";
    EXPECT_EQ(backend->PlayCount(), 1);

    // A point that is not visible picks the second sound, a visible one the first.
    player->PlaySoundOrDistant(&near, &far, engine::Vector3{0, 0, -10});
    EXPECT_EQ(backend->LastPlay().clip.Get(), far.AudioClip().Get());
    player->PlaySoundOrDistant(&near, &far, engine::Vector3{0, 0, 10});
    EXPECT_EQ(backend->LastPlay().clip.Get(), near.AudioClip().Get());
    // The point is behind the camera and there is no distant sound, so nothing plays. The count
    // stays at 3: one from TryPlaySoundIfVisible and two from the calls above.
    player->PlaySoundOrDistant(&near, nullptr, engine::Vector3{0, 0, -10});
    EXPECT_EQ(backend->PlayCount(), 3);
}

TEST_F(GlobalAudioPlayerTest, ClickSoundsFollowTheOutcome)
{
    // The flag chooses between the two click sounds of the container: true plays ClickActive,
    // false ClickFail.
    player->PlayClickSound(true);
    EXPECT_EQ(backend->LastPlay().clip.Get(), container.ClickActive()->AudioClip().Get());
    player->PlayClickSound(false);
    EXPECT_EQ(backend->LastPlay().clip.Get(), container.ClickFail()->AudioClip().Get());
}

TEST_F(AudioFixture, FootstepsFallBackToGroundAndAnEmptyListGivesNone)
{
    Core::Sounds::GlobalSoundsContainer footsteps;
    auto& ground = Sound(&Clip("ground"));
    auto& wood = Sound(&Clip("wood"));
    engine::SerializableMap<Core::Sounds::SurfaceSoundType, Core::Sounds::GlobalSoundsContainer::SoundList> map;
    map.Add(Core::Sounds::SurfaceSoundType::Ground, {engine::Ref<Core::Sounds::SoundData>(ground)});
    map.Add(Core::Sounds::SurfaceSoundType::Wood, {engine::Ref<Core::Sounds::SoundData>(wood)});
    // Sand is in the map with an empty list, while Stone is left out of it; the two take different
    // paths below.
    map.Add(Core::Sounds::SurfaceSoundType::Sand, {});
    QuorvaneTests::SetField(footsteps, "_footsteps", map);

    EXPECT_EQ(footsteps.GetFootstepOfType(Core::Sounds::SurfaceSoundType::Wood), &wood);
    // A surface with no entry falls back to Ground.
    EXPECT_EQ(footsteps.GetFootstepOfType(Core::Sounds::SurfaceSoundType::Stone), &ground);
    // An entry with an empty list does not fall back: it gives null, so a surface can be made
    // silent on purpose.
    EXPECT_EQ(footsteps.GetFootstepOfType(Core::Sounds::SurfaceSoundType::Sand), nullptr);
    EXPECT_EQ(footsteps.HitSoundDefault(), nullptr) << "an empty list plays nothing";
}

} // namespace
} // namespace Quorvane::Audio::Tests
