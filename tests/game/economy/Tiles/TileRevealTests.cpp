// The reveal of a world tile: its pieces' order and delays, the channels a setup switches on, the blocking
// colliders, and the custom pieces (colour, particles).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/core/Audio/DynamicAudioSources/FadingAudioSource.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/economy/Tiles/Animations/AnimationPair.h"
#include "game/economy/Tiles/Animations/MaterialColorAnimation.h"
#include "game/economy/Tiles/Animations/ParticlesAnimation.h"
#include "tests/game/economy/Tiles/TileFixture.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Tiles::Animations::AnimationPair;
using Quorvane::Tiles::Animations::MaterialColorAnimation;
using Quorvane::Tiles::Animations::ParticlesAnimation;

// For positions, scales and times; the rotation checks use a wider 1e-3 because they compare
// degrees.
constexpr float Tolerance = 1e-4f;

std::vector<std::string> Names(const std::vector<engine::Ref<IAnimation>>& animations)
{
    // IAnimation itself has no name here, so each piece is cast across to engine::Object. The
    // reference form of the cast throws std::bad_cast for a piece that is not an Object, which
    // fails the test instead of leaving a gap in the list.
    std::vector<std::string> names;
    for (const auto& animation : animations)
        names.push_back(dynamic_cast<engine::Object&>(*animation).Name());
    return names;
}

// Whether the piece has left its start pose (its start is 2 below its place).
bool Moved(const engine::Transform& piece, float restY = 0.0f)
{
    // Holds only for setups that keep the default start offset of -2. With restY 0 a piece at -2
    // has not moved and one at -1.99 has; the tolerance keeps rounding in the start pose from
    // counting as movement.
    return piece.LocalPosition().y > restY - 2.0f + Tolerance;
}

// Priority outweighs distance: one step of it adds 10000 to the key, so Near at distance 2 comes
// last with 10002, behind Far with 30. The three tied pieces all lie 7 from the start point in
// different directions, so only their order of collection can separate them. TieA is listed before
// TieB, and within TieA child 0 before child 1.
TEST_F(TileTest, PiecesRevealByPriorityThenDistanceAndEqualKeysKeepTheirCollectionOrder)
{
    TileBuilder b = Build();
    SetupOptions late;
    late.priority = 1;
    auto& near = b.Setup("Near", {{2.0f, 0.0f, 0.0f}}, late); // key 10002
    auto& far = b.Setup("Far", {{0.0f, 5.0f, 30.0f}});        // key 30: the height does not count
    auto& tiesA = b.Setup("TieA", {{0.0f, 0.0f, 7.0f}, {7.0f, 0.0f, 0.0f}});
    auto& tiesB = b.Setup("TieB", {{-7.0f, 0.0f, 0.0f}});
    auto tile = b.MakeTile({&near, &far, &tiesA, &tiesB});
    tile.tile->Initialize();

    EXPECT_EQ(Names(tile.reveal->AllAnimations()),
              (std::vector<std::string>{"TieA_0", "TieA_1", "TieB_0", "Far_0", "Near_0"}))
        << "sorted by key, ties in setup order and child order";
}

TEST_F(TileTest, EachPieceWaitsOneMoreStepOfDelayThanTheOneBefore)
{
    TileBuilder b = Build();
    auto& setup = b.Setup("Row", {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    auto tile = b.MakeTile({&setup});
    tile.tile->Initialize();
    engine::Transform& root = setup.GetTransform();
    // Checked before Open: Initialize alone must already put the pieces at their start pose, or
    // they would be seen at their final places until the reveal begins.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Moved(*root.GetChild(i))) << "initialised at its start pose: piece " << i;

    tile.tile->Open();
    // Piece i waits i x 0.05 s; the frame in which its delay is over moves it. Frames of 0.025 s tell them apart.
    const float frameTime = 0.025f;
    // With frames of 0.05 s pieces 0 and 1 would both move in the first frame. With 0.025 s, frame
    // 1 moves only piece 0, frame 2 (0.05 s) adds piece 1, frame 3 changes nothing and frame 4
    // (0.1 s) adds piece 2.
    engine.SetFrameTime(frameTime);
    for (int frame = 1; frame <= 4; ++frame)
    {
        engine.Step();
        // The tolerance on the expected side keeps a product such as 2 x 0.025 from missing 0.05
        // through float rounding.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Moved(*root.GetChild(i)), frame * frameTime >= i * 0.05f - Tolerance)
                << "piece " << i << " after frame " << frame;
    }
}

// One set of options and the three channels it should switch on; the name appears in the failure
// message.
struct ChannelCase
{
    const char* name;
    SetupOptions options;
    bool position;
    bool rotation;
    bool scale;
};

// Adds only the parameter to TileTest, so each case gets a fresh engine and scene.
class SetupChannels : public TileTest, public ::testing::WithParamInterface<ChannelCase>
{
};

TEST_P(SetupChannels, AChannelIsOnOnlyWhenItsOffsetsOrFactorsDifferBeyondTheTolerance)
{
    const ChannelCase& c = GetParam();
    // The builder is a temporary, but the setup it returns belongs to the scene and outlives it.
    // No tile is made: a setup creates its tweens when asked for them.
    auto& setup = Build().Setup("Piece", {{1.0f, 0.0f, 0.0f}}, c.options);
    // The setup has one child, so front is its only tween.
    const auto& tween = setup.AllTransformAnimations().front()->Animation();
    EXPECT_EQ(tween.UpdatePosition(), c.position) << c.name;
    EXPECT_EQ(tween.UpdateRotation(), c.rotation) << c.name;
    EXPECT_EQ(tween.UpdateScale(), c.scale) << c.name;
}

// Fills only the three values that decide the channels; priority, time and type keep their
// defaults and the target offset stays zero.
SetupOptions Options(engine::Vector3 startPosition, engine::Vector3 startRotation, engine::Vector3 startScale)
{
    SetupOptions options;
    options.addToStartPosition = startPosition;
    options.addToStartRotation = startRotation;
    options.startScaleMultiplyer = startScale;
    return options;
}

// The offsets are compared by squared length, and the cases lie on both sides of the limit: 2e-5
// squared is 4e-10 and switches position on. Scale is measured by its distance from a factor of 1,
// so the unchanged scale is {1, 1, 1} and not zero. Each of the last three cases turns on one
// channel alone, which shows that none of them drags another along.
INSTANTIATE_TEST_SUITE_P(
    Tolerance, SetupChannels,
    ::testing::Values(ChannelCase{"none", Options({0, 0, 0}, {0, 0, 0}, {1, 1, 1}), false, false, false},
                      // 1e-6 squared is 1e-12: below the tolerance of about 1e-10.
                      ChannelCase{"tiny offsets", Options({0, 1e-6f, 0}, {1e-6f, 0, 0}, {1, 1, 1.000001f}), false,
                                  false, false},
                      ChannelCase{"position", Options({0, 2e-5f, 0}, {0, 0, 0}, {1, 1, 1}), true, false, false},
                      ChannelCase{"rotation", Options({0, 0, 0}, {0, 90, 0}, {1, 1, 1}), false, true, false},
                      ChannelCase{"scale", Options({0, 0, 0}, {0, 0, 0}, {1, 0.5f, 1}), false, false, true}));

// Both offsets are added to the piece's own place, not to each other: from y 0 the start is -3 and
// the target 1, while x keeps its 4 in the start pose. The scale is a factor, so 1 x 0.5 gives
// 0.5, and the 90 degrees are added to the start rotation only.
TEST_F(TileTest, ASetupPutsTheStartAndTargetPosesRelativeToEachTransform)
{
    SetupOptions options;
    options.addToStartPosition = {0.0f, -3.0f, 0.0f};
    options.addToTargetPosition = {0.0f, 1.0f, 0.0f};
    options.startScaleMultiplyer = {0.5f, 0.5f, 0.5f};
    options.addToStartRotation = {0.0f, 90.0f, 0.0f};
    auto& setup = Build().Setup("Piece", {{4.0f, 0.0f, 0.0f}}, options);
    const auto& tween = setup.AllTransformAnimations().front()->Animation();
    EXPECT_NEAR(tween.StartLocalPosition().y, -3.0f, Tolerance);
    EXPECT_NEAR(tween.StartLocalPosition().x, 4.0f, Tolerance);
    EXPECT_NEAR(tween.TargetLocalPosition().y, 1.0f, Tolerance);
    EXPECT_NEAR(tween.StartScale().x, 0.5f, Tolerance);
    EXPECT_NEAR(tween.StartRotation().y, 90.0f, 1e-3f);
    EXPECT_NEAR(tween.TargetRotation().y, 0.0f, 1e-3f) << "the target rotation stays the transform's own";
}

// The end of a reveal is raised by pieces ending, so a tile without pieces never gets there by
// Open. The collider timer runs apart from the pieces, and OpenImmediate switches the targets
// without waiting for either.
TEST_F(TileTest, AnOnlyChildsSetupWithoutChildrenGivesNoPieceAndItsTileStaysClosedUntilAnImmediateOpen)
{
    TileBuilder b = Build();
    auto& empty = b.Setup("Empty", {});
    EXPECT_EQ(empty.AnimationsCount(), 0);
    auto tile = b.MakeTile({&empty});
    tile.tile->Initialize();
    EXPECT_TRUE(tile.reveal->AllAnimations().empty());

    tile.tile->Open();
    // Half a second is still short of the 1 s collider timer; the next second takes the total to
    // 1.5 s and past it.
    engine.StepSeconds(0.5);
    EXPECT_FALSE(tile.targets[0]->on) << "no piece ends, so no end is raised";
    engine.StepSeconds(1.0);
    EXPECT_EQ(EnabledCount(tile.colliders), 0) << "the delayed switch-off still comes";
    EXPECT_FALSE(tile.targets[0]->on);

    // Called after an Open that never finished, so it must still work on a tile whose reveal was
    // started.
    tile.tile->OpenImmediate();
    EXPECT_TRUE(tile.targets[0]->on);
    EXPECT_TRUE(tile.targets[1]->on);
}

// The two children are there to be ignored: the setup counts one piece, itself, and not two or
// three.
TEST_F(TileTest, AnOnlyParentSetupTweensItsOwnObject)
{
    SetupOptions options;
    options.type = AnimationType::OnlyParent;
    auto& setup = Build().Setup("Self", {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, options);
    EXPECT_EQ(setup.AnimationsCount(), 1);
    // An assertion and not an expectation, because the lines below index element 0.
    ASSERT_EQ(setup.GetAllAnimations().size(), 1u);
    // Compares addresses, not contents: both calls must return the same container, so references
    // taken from it by a caller stay good after a later call.
    EXPECT_EQ(&setup.GetAllAnimations(), &setup.GetAllAnimations()) << "built once and kept";
    EXPECT_EQ(dynamic_cast<engine::Object&>(*setup.GetAllAnimations()[0]).Name(), "Self");
}

struct ColliderCase
{
    const char* name;
    float pieceTime;
    // When the colliders go off and when the targets go on, in frames.
    int collidersOffAt;
    int targetsOnAt;
};

class TileColliders : public TileTest, public ::testing::WithParamInterface<ColliderCase>
{
};

// Initialize leaves the tile closed, with both colliders on and the targets initialised once and
// off. From there the two switches are timed apart, since the colliders may go long before the
// targets.
TEST_P(TileColliders, GoOffAtTheFixedTimeOrWhenTheLastPieceEndsWhicheverComesFirst)
{
    const ColliderCase& c = GetParam();
    TileBuilder b = Build();
    SetupOptions options;
    options.animationTime = c.pieceTime;
    auto& setup = b.Setup("Row", {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, options);
    auto tile = b.MakeTile({&setup});
    tile.tile->Initialize();
    EXPECT_EQ(EnabledCount(tile.colliders), 2);
    EXPECT_FALSE(tile.targets[0]->on);
    EXPECT_EQ(tile.targets[0]->initialized, 1);

    tile.tile->Open();
    // -1 means not seen yet. The checks below test for it, so only the first frame in which the
    // state holds is recorded.
    int collidersOff = -1;
    int targetsOn = -1;
    // 100 frames are 5 s, well beyond the latest expected switch in frame 41, so a second switch
    // or a late timer would also show in the counts below.
    for (int frame = 1; frame <= 100; ++frame)
    {
        engine.Step();
        if (collidersOff < 0 && EnabledCount(tile.colliders) == 0)
            collidersOff = frame;
        // Waits for both targets, so a tile that switched only one would leave this at -1.
        if (targetsOn < 0 && tile.targets[0]->on && tile.targets[1]->on)
            targetsOn = frame;
    }
    EXPECT_EQ(collidersOff, c.collidersOffAt) << c.name;
    EXPECT_EQ(targetsOn, c.targetsOnAt) << c.name;
    // One enable over all 100 frames: with the short pieces the 1 s timer still lies ahead when
    // the reveal ends, and it must not open the tile a second time.
    EXPECT_EQ(tile.targets[0]->enables, 1) << c.name;
    EXPECT_FALSE(tile.reveal->AnimationStarted());
    EXPECT_FALSE(tile.reveal->Enabled()) << "per-frame work off once open";
}

// The first case has the reveal's end overtake the timer, the second the timer overtake the end.
// Together they show that the colliders follow the earlier of the two, while the targets follow
// the end alone.
INSTANTIATE_TEST_SUITE_P(
    Timing, TileColliders,
    ::testing::Values(
        // The second piece waits 0.05 s and runs 0.3 s: it ends in frame 7 (0.35 s), before 1 s.
        ColliderCase{"short pieces", 0.3f, 7, 7},
        // Pieces of 2 s: the colliders go at 1 s (frame 20), the targets when the second ends (2.05 s, frame 41).
        ColliderCase{"long pieces", 2.0f, 20, 41}));

// The second start goes to the reveal itself, past the tile, so it is the reveal's own guard that
// is tested.
TEST_F(TileTest, StartingTheRevealAgainWhileItRunsDoesNothing)
{
    TileBuilder b = Build();
    SetupOptions options;
    options.animationTime = 1.0f;
    auto& setup = b.Setup("One", {{1.0f, 0.0f, 0.0f}}, options);
    auto tile = b.MakeTile({&setup});
    tile.tile->Initialize();
    tile.tile->Open();
    engine.StepSeconds(0.5);
    // Read after 10 of the piece's 20 frames. No frame is stepped between this and the comparison,
    // so a piece put back to its start at -2 would show at once.
    const float halfway = setup.GetTransform().GetChild(0)->LocalPosition().y;
    EXPECT_GT(halfway, -2.0f + Tolerance);

    tile.reveal->StartOpenAnimation();
    EXPECT_FLOAT_EQ(setup.GetTransform().GetChild(0)->LocalPosition().y, halfway) << "the piece did not restart";
    // Brings the total to 1.1 s, just past the piece's 1 s. Had the second call restarted the
    // clock, only 0.6 s would have run and the targets would still be off.
    engine.StepSeconds(0.6);
    EXPECT_TRUE(tile.targets[0]->on);
    EXPECT_EQ(tile.targets[0]->enables, 1);
}

TEST_F(TileTest, TheBuildSoundWaitsSilentPlaysWithTheRevealAndFadesAtItsEndButNotAtAnImmediateOpen)
{
    using Quorvane::Audio::DynamicAudioSources::FadeableAudio;
    using Quorvane::Audio::DynamicAudioSources::FadingAudioSource;
    // 80000 samples at 8000 a second give 10 s of sound, so the clip cannot run out during the
    // test and be mistaken for a stop.
    auto clip = engine::AudioClip::FromPcm("build", 8000, 1, std::vector<float>(8000 * 10, 0.1f));
    Quorvane::Core::Sounds::SoundData sound;
    SetField(sound, "_audioClip", engine::Ref<engine::AudioClip>(*clip));
    SetField(sound, "_volume", 0.7f);
    SetField(sound, "_loop", true);

    TileBuilder b = Build();
    // Makes a tile with a single piece of 0.3 s and its own source. The sound fields are set after
    // MakeTile and before Initialize, which already starts the silent sound.
    auto makeSoundTile = [&](const std::string& name)
    {
        SetupOptions options;
        options.animationTime = 0.3f;
        auto& setup = b.Setup(name, {{1.0f, 0.0f, 0.0f}}, options);
        auto tile = b.MakeTile({&setup});
        auto& source = tile.tile->GetGameObject().AddComponent<engine::AudioSource>();
        // Without this the source could start by itself, and the playing check below would say
        // nothing about the tile.
        source.SetPlayOnAwake(false);
        auto& fading = tile.tile->GetGameObject().AddComponent<FadingAudioSource>();
        SetField(fading, "_audioSource", engine::Ref<engine::AudioSource>(source));
        SetField(*tile.tile, "_buildFadingSound", engine::Ref<FadingAudioSource>(fading));
        SetField(*tile.tile, "_buildSound", engine::Ref<Quorvane::Core::Sounds::SoundData>(sound));
        tile.tile->Initialize();
        return std::make_pair(tile, &source);
    };

    auto [revealed, revealedSource] = makeSoundTile("Revealed");
    EXPECT_TRUE(revealedSource->IsPlaying()) << "the sound runs from the start, silent";
    EXPECT_FLOAT_EQ(revealedSource->Volume(), 0.0f);
    revealed.tile->Open();
    // Checked before any frame is stepped: the volume jumps to 0.7 within Open and does not rise
    // over time.
    EXPECT_FLOAT_EQ(revealedSource->Volume(), 0.7f) << "restarted at the sound's own volume";
    // Seven frames, one more than the lone piece needs, as it has index 0 and so no delay. The
    // reveal's end has then just begun the fade, so the state is checked and not a final volume.
    engine.StepSeconds(0.35);
    ASSERT_TRUE(revealed.targets[0]->on);
    auto* fading = revealed.tile->GetGameObject().GetComponent<FadingAudioSource>();
    EXPECT_EQ(fading->Fadeable().State(), FadeableAudio::FadeAudioState::Fading);

    // A second tile in the same scene with the same sound, opened without a reveal. Its source
    // keeps the silent volume from Initialize, while its targets go on as usual.
    auto [loaded, loadedSource] = makeSoundTile("Loaded");
    loaded.tile->OpenImmediate();
    engine.Step();
    EXPECT_FLOAT_EQ(loadedSource->Volume(), 0.0f) << "an immediate open plays no sound";
    EXPECT_TRUE(loaded.targets[0]->on);
}

// A colour piece over its own renderer and a particle piece, each with its own delays.
class CustomPieces : public TileTest
{
protected:
    MaterialColorAnimation& Colour(const std::string& name, const engine::Vector3& position, float constantDelay,
                                   bool ignoreDelay)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        // All colour pieces are given the same material, so a piece that wrote to it directly
        // would change the others too; the first test below checks that this does not happen.
        renderer.SetSharedMaterial(&shared);
        auto& colour = object.AddComponent<MaterialColorAnimation>();
        SetField(colour, "_targetRenderer", engine::Ref<engine::Renderer>(renderer));
        SetField(colour, "_propertyName", std::string("_TintColor"));
        SetField(colour, "_targetColor", engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        SetField(colour, "_additionalConstantDelay", constantDelay);
        SetField(colour, "_ignoreDelay", ignoreDelay);
        // No delay of its own, 0.5 s long and linear, so the colour's progress is simply the time
        // run divided by 0.5.
        SetField(
            colour, "_animation",
            Quorvane::Helpers::CurvedAnimationT(0.0f, 0.5f, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)));
        return colour;
    }

    ParticlesAnimation& Particles(const std::string& name, const engine::Vector3& position, float length)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& system = object.AddComponent<engine::ParticleSystem>();
        auto& particles = object.AddComponent<ParticlesAnimation>();
        SetField(particles, "_particlesToPlay", engine::Ref<engine::ParticleSystem>(system));
        // The piece's end is timed by this length and not by the particle system, which keeps its
        // default settings.
        SetField(particles, "_particlesAnimationLenght", length);
        return particles;
    }

    // Reads the renderer's own material, the one the piece tints. The const_cast is needed because
    // GetMaterial is called on a renderer reached through a const piece. A missing colour falls
    // back to black, whose red is 0, so it reads as not yet turned.
    static float Red(const MaterialColorAnimation& colour)
    {
        const auto* renderer = colour.GetGameObject().GetComponent<engine::MeshRenderer>();
        return const_cast<engine::MeshRenderer*>(renderer)
            ->GetMaterial()
            .GetColor(engine::Shader::PropertyToID("_TintColor"), engine::Color::Black())
            .r;
    }

    engine::Material shared;
};

TEST_F(CustomPieces, AColourPieceWaitsItsDelaysTurnsItsOwnMaterialAndEndsWithItsClock)
{
    // Set before Initialize, where the piece reads its start colour. Blue has no red, so any red
    // seen later comes from the animation.
    shared.SetColor("_TintColor", engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    TileBuilder b = Build();
    // Index 0 (no delay) and index 1 (0.05 s) plus 0.1 s of its own: it waits 0.15 s, then runs 0.5 s.
    auto& first = Colour("First", {1.0f, 0.0f, 0.0f}, 0.0f, false);
    auto& second = Colour("Second", {2.0f, 0.0f, 0.0f}, 0.1f, false);
    auto tile = b.MakeTile({}, {&first, &second});
    tile.tile->Initialize();
    EXPECT_FLOAT_EQ(second.StartColor().b, 1.0f) << "the start colour is the material's at initialisation";
    EXPECT_FLOAT_EQ(second.Animation().Delay(), 0.15f);

    tile.tile->Open();
    // At 0.1 s First, without delay, is a fifth of the way to red, while Second still has 0.05 s
    // to wait.
    engine.StepSeconds(0.1);
    EXPECT_GT(Red(first), 0.0f);
    EXPECT_FLOAT_EQ(Red(second), 0.0f) << "still waiting";
    // At 0.4 s Second has run 0.25 of its 0.5 s and is about half red. At 0.7 s it is past its end
    // at 0.65 s and fully red.
    engine.StepSeconds(0.3);
    EXPECT_GT(Red(second), 0.0f);
    EXPECT_LT(Red(second), 1.0f);
    EXPECT_EQ(shared.GetColor("_TintColor").r, 0.0f) << "the shared material keeps its colour";
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Red(second), 1.0f);
    EXPECT_TRUE(tile.targets[0]->on) << "both ended";
}

// Last lies furthest out and is fourth in order, so its place would cost it 3 x 0.05 = 0.15 s and
// its own delay 5 s more. It keeps its place in the list but waits for neither.
TEST_F(CustomPieces, APieceThatIgnoresDelaysStartsAtOnceWhateverItsPlace)
{
    TileBuilder b = Build();
    auto& setup = b.Setup("Row", {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    auto& last = Colour("Last", {9.0f, 0.0f, 0.0f}, 5.0f, true);
    auto tile = b.MakeTile({&setup}, {&last});
    tile.tile->Initialize();
    EXPECT_EQ(Names(tile.reveal->AllAnimations()).back(), "Last");
    EXPECT_FLOAT_EQ(last.Animation().Delay(), 0.0f) << "neither its place nor its own delay counts";
    tile.tile->Open();
    engine.Step();
    EXPECT_GT(Red(last), 0.0f);
}

TEST_F(CustomPieces, AParticlePiecePlaysAfterItsDelayAndEndsAfterItsLength)
{
    TileBuilder b = Build();
    auto& setup = b.Setup("Row", {{1.0f, 0.0f, 0.0f}});
    auto& particles = Particles("Dust", {2.0f, 0.0f, 0.0f}, 0.2f);
    auto tile = b.MakeTile({&setup}, {&particles});
    // Must come before Initialize, which hands out the delays. Dust is second in order, so it
    // waits 1 x 0.1 s, two frames.
    SetField(*tile.reveal, "_additionalDelayBetweenAnimations", 0.1f);
    tile.tile->Initialize();
    auto* system = particles.GetGameObject().GetComponent<engine::ParticleSystem>();
    // Started by hand so that the stop in Open can be seen; a system that was never playing would
    // pass the next check for nothing.
    system->Play();

    tile.tile->Open();
    EXPECT_FALSE(system->IsPlaying()) << "a delayed piece stops its system first";
    engine.Step();
    EXPECT_FALSE(particles.ParticlesIsPlaying()) << "0.05 of its 0.1 s";
    engine.Step();
    EXPECT_TRUE(particles.ParticlesIsPlaying());
    EXPECT_TRUE(system->IsPlaying());
    // 0.2 s of playing: it ends in the frame where more than 0.2 s have passed.
    engine.StepSeconds(0.9);
    EXPECT_EQ(tile.reveal->ActiveAnimationsCount(), 0);
    EXPECT_TRUE(tile.targets[0]->on);
}

// A pair lists its pieces and does not sort them: Colour sits at the origin, nearest of all, and
// still comes last. Setups follow in the order of the field and their children in child order.
TEST_F(CustomPieces, AnAnimationPairListsItsSetupsTweensThenItsCustomPieces)
{
    TileBuilder b = Build();
    auto& a = b.Setup("A", {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    auto& c = b.Setup("C", {{3.0f, 0.0f, 0.0f}});
    auto& colour = Colour("Colour", {0.0f, 0.0f, 0.0f}, 0.0f, false);
    auto& pair = Scene().CreateGameObject("Pair").AddComponent<AnimationPair>();
    SetField(pair, "_transformAnimations",
             std::vector<engine::Ref<SimpleTransformAnimationSetup>>{engine::Ref<SimpleTransformAnimationSetup>(a),
                                                                     engine::Ref<SimpleTransformAnimationSetup>(c)});
    SetField(pair, "_customAnimations",
             std::vector<engine::Ref<CustomAnimation>>{engine::Ref<CustomAnimation>(colour)});
    EXPECT_EQ(Names(pair.GetAllAnimations()), (std::vector<std::string>{"A_0", "A_1", "C_0", "Colour"}));
}

} // namespace
} // namespace QuorvaneTests
