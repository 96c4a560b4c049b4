/*
 * Checks what a fight lets the player see and hear: damage numbers, camera shake, stun stars,
 * impact and slash particles, and swing, hit and death sounds. The fixture builds fighters in an
 * empty scene, while recording implementations of the service interfaces keep each relevant
 * request for a test to compare. Tests drive the real components either by dealing damage through
 * a fighter's health or by raising combat events directly, without playing out a swing. For a
 * component placed on a fighter the order matters: services, fighter, component, private fields
 * through SetField, then an engine step, because a missing combat reference is detected during
 * that step.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/Contracts/HealthDisplayData.h"
#include "game/combat/Combat/Feedback/CharactersCombatPopUps.h"
#include "game/combat/Combat/Feedback/CombatCameraShake.h"
#include "game/combat/Combat/Feedback/CombatStunVisual.h"
#include "game/combat/Combat/Feedback/CombatVisualAndSound.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/StubCameraController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::Audio::IGlobalAudioPlayer;
using Quorvane::CameraStuff::CameraShake;
using Quorvane::CameraStuff::ICameraController;
using Quorvane::Characters::Character;
using Quorvane::Characters::LevelCharacters;
using Quorvane::Characters::Player;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CharactersCombatPopUps;
using Quorvane::Combat::CombatStunVisual;
using Quorvane::Combat::CombatTeam;
using Quorvane::Combat::VFX::CombatCameraShake;
using Quorvane::Combat::VFX::CombatVisualAndSound;
using Quorvane::Combat::Weapons::AttackData;
using Quorvane::Core::LevelServices;
using Quorvane::Core::ProjectServices;
using Quorvane::Core::Sounds::GlobalSoundsContainer;
using Quorvane::Core::Sounds::SoundData;
using Quorvane::UI::IWorldPopUpCreator;
using Quorvane::VFX::IInstancedParticlesPlayer;
using Quorvane::VFX::ParticlesType;

namespace
{

// One text pop-up request, kept whole so that a test can check its place, wording, colour and
// duration after the hit is over.
struct ShownPopUp
{
    engine::Vector3 position;
    std::string message;
    engine::Color color;
    float showTime;
};

// Creates nothing on screen. Requests are stored in call order, which lets tests match entry i
// with the i-th hit.
class RecordingPopUpCreator final : public engine::Component, public IWorldPopUpCreator
{
public:
    void ShowTextPopUp(const engine::Vector3& worldPosition, std::string_view message, const engine::Color& color,
                       float showTime) override
    {
        // The message arrives as a string_view, so it is copied into a std::string; the viewed
        // characters need not outlive this call.
        shown.push_back({worldPosition, std::string(message), color, showTime});
    }
    void ShowResourcePopUp(const engine::Vector3&, Quorvane::WorldResources::WorldResourceType&, int, float) override {}
    std::vector<ShownPopUp> shown;
};

// All four overloads append to the same list, so a test sees which effects ran and in what order,
// whichever overload the component picked. Position, rotation, scale and colour are dropped and
// cannot be checked through this class.
class RecordingParticlesPlayer final : public engine::Component, public IInstancedParticlesPlayer
{
public:
    void PlayParticles(ParticlesType type, const engine::Vector3&, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
        played.push_back(type);
    }
    void PlayParticles(ParticlesType type, const Quorvane::LocalTransformData::WorldData&) override
    {
        played.push_back(type);
    }
    void PlayParticlesColored(ParticlesType type, const engine::Vector3&, const engine::Quaternion&,
                              const engine::Vector3&, const engine::Color&) override
    {
        played.push_back(type);
    }
    void PlayParticlesColored(ParticlesType type, const Quorvane::LocalTransformData::WorldData&,
                              const engine::Color&) override
    {
        played.push_back(type);
    }
    std::vector<ParticlesType> played;
};

// Holds the address of the sound asset, not a copy, so a test identifies a sound by comparing it
// with the address of its own SoundData.
struct PlayedSound
{
    const SoundData* sound;
    engine::Vector3 position;
};

// Every sound counts as on screen.
class RecordingAudioPlayer final : public engine::Component, public IGlobalAudioPlayer
{
public:
    // Dereferences container, so a test must set that field before any component asks for the
    // sounds.
    GlobalSoundsContainer& SoundsContainer() const override { return *container; }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    void PlaySound(const SoundData*) override {}
    // The one play method that records. A sound sent through PlaySound, PlaySoundOrDistant or
    // PlayClickSound leaves no trace, so a component that switches to one of those makes the count
    // in the sound test fall short.
    bool TryPlaySoundIfVisible(const SoundData* sound, const engine::Vector3& position) override
    {
        played.push_back({sound, position});
        return true;
    }
    void PlaySoundOrDistant(const SoundData*, const SoundData*, const engine::Vector3&) override {}
    void PlayClickSound(bool) override {}

    GlobalSoundsContainer* container = nullptr;
    std::vector<PlayedSound> played;
};

// Owns the engine, the team assets and the shared helpers. Derived fixtures can create objects in
// their own constructors because the scene is already loaded when those run.
class CombatFeedbackTest : public ::testing::Test
{
protected:
    CombatFeedbackTest()
    {
        // The scene's builder is empty, so a test starts with no objects except the ones it makes.
        // Registration has to come before LoadScene, which finds the scene by this name.
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }
    // A destructor body runs before the members are destroyed, so the flag is already set while
    // the engine and the scene's objects are torn down.
    ~CombatFeedbackTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // The scene's level services with a particles player and a camera rig that only shakes.
    void BindServices()
    {
        auto& level = Scene().CreateGameObject("Level").AddComponent<LevelServices>();
        level.Initialize();
        particles = &Scene().CreateGameObject("Particles").AddComponent<RecordingParticlesPlayer>();
        camera = &Scene().CreateGameObject("Camera").AddComponent<StubCameraController>();
        // Each service is bound under its interface, while the fixture keeps a pointer to the
        // concrete class to read the results from. Tests that skip BindServices leave both
        // pointers null and must not use them.
        level.BindAs<RecordingParticlesPlayer, IInstancedParticlesPlayer>(*particles);
        level.BindAs<StubCameraController, ICameraController>(*camera);
    }

    // Every call makes a distinct team, which matters because teams are told apart by asset, not
    // by content. The vector owns the object; the returned pointer stays valid when the vector
    // grows, since only the unique_ptr moves. The downcast is sound because the element was just
    // created as a CombatTeam.
    CombatTeam* Team() { return static_cast<CombatTeam*>(assets.emplace_back(std::make_unique<CombatTeam>()).get()); }

    // A fighter at (x, 0, z) on a team, with its combat component and a live health.
    template <class TCharacter = Character>
    TCharacter& MakeFighter(const std::string& name, CombatTeam* team, float x = 0.0f, float z = 0.0f)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        auto& character = object.AddComponent<TCharacter>();
        // The cast to Character& makes SetField work on the class that holds _team and _combat,
        // also when TCharacter is Player.
        SetField(static_cast<Character&>(character), "_team", engine::Ref<CombatTeam>(team));
        auto& combat = object.AddComponent<CharacterCombat>();
        // Combat and character need each other: combat receives the character here, and the
        // character receives combat through its private field on the next line. Health is
        // initialised last, when both links are in place.
        combat.Construct(character);
        SetField(static_cast<Character&>(character), "_combat", engine::Ref<CharacterCombat>(combat));
        character.Health().Initialize(character);
        return character;
    }
    // Deals damage through the fighter's health, so whatever listens to damage or death reacts as
    // it would in a fight. The hit point is the world origin wherever the fighter stands, and the
    // attack's push power is fixed at 5.
    static void Hit(Character& character, int damage)
    {
        character.Health().ApplyDamage(damage, engine::Vector3{0.0f}, AttackData(damage, 5.0f, 5.0f, false, 1.0f));
    }

    engine::testing::TestEngine engine;
    std::vector<std::unique_ptr<engine::Object>> assets;
    RecordingParticlesPlayer* particles = nullptr;
    StubCameraController* camera = nullptr;
};

// --- Damage numbers ---

class CombatPopUpsTest : public CombatFeedbackTest
{
protected:
    // Makes the objects but does not connect them. Start does that, so a test can first decide
    // which characters the registry lists.
    CombatPopUpsTest()
    {
        heroTeam = Team();
        enemyTeam = Team();
        hero = &MakeFighter<Player>("Hero", heroTeam);
        registry = &Scene().CreateGameObject("Characters").AddComponent<LevelCharacters>();
        creator = &Scene().CreateGameObject("PopUps Creator").AddComponent<RecordingPopUpCreator>();
        popUps = &Scene().CreateGameObject("Combat PopUps").AddComponent<CharactersCombatPopUps>();
    }
    // Fills the registry before Construct and Initialize, because the pop-ups take up the
    // characters already listed at that point. Someone made afterwards has to come in through the
    // registry's event or RegisterCharacter.
    void Start(std::vector<Character*> placed)
    {
        std::vector<engine::Ref<Character>> listed;
        for (Character* character : placed)
            listed.emplace_back(*character);
        SetField(*registry, "_allCharacters", listed);
        popUps->Construct(engine::Ref<IWorldPopUpCreator>(creator), *registry, *hero);
        popUps->Initialize();
    }

    CombatTeam* heroTeam = nullptr;
    CombatTeam* enemyTeam = nullptr;
    Player* hero = nullptr;
    LevelCharacters* registry = nullptr;
    RecordingPopUpCreator* creator = nullptr;
    CharactersCombatPopUps* popUps = nullptr;
};

// The colour depends on whether the target shares the hero's team, not on who is hostile to whom.
// A target with no team at all counts as not the hero's and gets white.
TEST_F(CombatPopUpsTest, TheHerosTeamShowsRedAndEveryOtherTeamWhiteByTheTeamAssetItself)
{
    Character& soldier = MakeFighter("Soldier", heroTeam);
    Character& enemy = MakeFighter("Enemy", enemyTeam);
    // Another team asset with the same (empty) enemy list is still another team.
    Character& lookalike = MakeFighter("Lookalike", Team());
    Character& sideless = MakeFighter("Sideless", nullptr);
    Start({hero, &soldier, &enemy, &lookalike, &sideless});

    for (Character* character : {static_cast<Character*>(hero), &soldier, &enemy, &lookalike, &sideless})
        Hit(*character, 7);
    // ASSERT rather than EXPECT: with fewer than five entries the indexing below would run past
    // the end of the vector.
    ASSERT_EQ(creator->shown.size(), 5u);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color white = engine::Color::White();
    // Same order as the hits: hero and soldier share heroTeam and are red; enemy, lookalike and
    // the teamless one are white.
    const std::vector<engine::Color> expected{red, red, white, white, white};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(creator->shown[i].color, expected[i]);
        EXPECT_EQ(creator->shown[i].message, "7");
        EXPECT_FLOAT_EQ(creator->shown[i].showTime, 1.0f);
    }
}

TEST_F(CombatPopUpsTest, ANumberFloatsAboveTheTargetWithinTheScatterAndZeroShowsAsZero)
{
    // Placed away from the origin on purpose. Hits land at the origin, so a number shown at the
    // hit point instead of above the target would fail the position check.
    Character& enemy = MakeFighter("Enemy", enemyTeam, 4.0f, -2.0f);
    Start({&enemy});
    // Zero goes first because the second hit is far beyond what a fighter survives. The large
    // number must still appear in full, neither cut down to the remaining health nor shortened or
    // grouped into thousands.
    for (int damage : {0, 1234567})
        Hit(enemy, damage);
    ASSERT_EQ(creator->shown.size(), 2u);
    EXPECT_EQ(creator->shown[0].message, "0");
    EXPECT_EQ(creator->shown[1].message, "1234567");
    for (const ShownPopUp& shown : creator->shown)
    {
        EXPECT_FLOAT_EQ(shown.position.y, 1.0f);
        // The scatter is a disc of radius 1 around the target's x = 4, z = -2. For example, a
        // number at x = 4.6, z = -1.2 is hypot(0.6, 0.8) = 1.0 away and still passes; the small
        // extra allows for float rounding at the rim.
        EXPECT_LE(std::hypot(shown.position.x - 4.0f, shown.position.z + 2.0f), 1.0f + 1e-5f);
    }
}

// A second registration of the same character must not add a second listener. If it did, one hit
// on the placed character would show "3" twice and the count of 2 would fail.
TEST_F(CombatPopUpsTest, CharactersCreatedLaterAreRegisteredAndNoneShowsTwice)
{
    Character& placed = MakeFighter("Placed", enemyTeam);
    Start({&placed});
    Character& created = MakeFighter("Created", enemyTeam);
    // The registry's list was filled before this character existed, so the event is how the
    // pop-ups learn of him.
    registry->CreatedNewCharacter().Raise(created);
    // Both ways of registering twice are tried: by hand for one character, and by initialising the
    // whole component again.
    popUps->RegisterCharacter(placed);
    popUps->Initialize();
    Hit(placed, 3);
    Hit(created, 4);
    ASSERT_EQ(creator->shown.size(), 2u);
    EXPECT_EQ(creator->shown[0].message, "3");
    EXPECT_EQ(creator->shown[1].message, "4");
}

// --- Camera shake ---

struct ShakeCase
{
    const char* name;
    bool enabled;
    bool byOwnHit; // a target hit by the character's melee; else damage the character takes
    // Read for the character's own hits. When damage is taken, Hit supplies its own push power and
    // this value has no effect.
    float pushPower;
    int damage;
    float expectedPower; // 0: no shake
    float expectedTime;
};

class CombatCameraShakeTest : public CombatFeedbackTest, public ::testing::WithParamInterface<ShakeCase>
{
};

// Each case makes a fresh fighter with a shake component, triggers one event and reads the
// amplitude and time that reached the stub camera.
TEST_P(CombatCameraShakeTest, ShakesByTheHitOrTheDamage)
{
    const ShakeCase& c = GetParam();
    BindServices();
    Character& fighter = MakeFighter("Fighter", Team());
    Character& target = MakeFighter("Target", Team());
    auto& shake = fighter.GetGameObject().AddComponent<CombatCameraShake>();
    SetField(shake, "_characterCombat", engine::Ref<CharacterCombat>(*fighter.Combat()));
    SetField(shake, "_shakeCameraEnabled", c.enabled);
    // The component's fields must be set before this step, and the step must come before the
    // event, or nothing is listening yet.
    engine.Step();

    // Raises the melee event directly, so no weapon, range or animation is involved and the target
    // loses no health. The power comes from the attack data alone.
    if (c.byOwnHit)
        fighter.Combat()->GetCloseAttackPerformer()->AttackedTarget.Raise(
            target, AttackData(c.damage, 5.0f, c.pushPower, false, 1.0f));
    else
        Hit(fighter, c.damage);
    EXPECT_FLOAT_EQ(camera->shake.Amplitude(), c.expectedPower);
    // With no shake expected, the amplitude of 0 is the whole check and the case's time is
    // ignored.
    if (c.expectedPower > 0.0f)
    {
        EXPECT_FLOAT_EQ(camera->shake.ShakeTime(), c.expectedTime);
    }
}

// The own-hit powers fit 0.04 × (push power + damage): 0.04 × (5 + 10) = 0.6, while 0.04 × (60 +
// 100) = 6.4 is held at 4.0. Damage taken has no such ceiling, so 100 damage gives 6.0. The names
// become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Powers, CombatCameraShakeTest,
                         ::testing::Values(ShakeCase{"DefaultHit", true, true, 5.0f, 10, 0.6f, 0.2f},
                                           ShakeCase{"HardHitCapped", true, true, 60.0f, 100, 4.0f, 0.2f},
                                           ShakeCase{"DamageTakenUncapped", true, false, 5.0f, 100, 6.0f, 0.2f},
                                           ShakeCase{"NoDamageNoShake", true, false, 5.0f, 0, 0.0f, 0.0f},
                                           ShakeCase{"SwitchedOffHit", false, true, 5.0f, 10, 0.0f, 0.0f},
                                           ShakeCase{"SwitchedOffDamage", false, false, 5.0f, 50, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<ShakeCase>& info) { return std::string(info.param.name); });

// A later hit replaces the running shake, even with a weaker one: 2.0 from the first target drops
// to 0.6 from the second, neither added up nor kept at the maximum. The time comes from
// _attackShakeTime, set to 0.5 here.
TEST_F(CombatFeedbackTest, SeveralTargetsOfOneSwingShakeOnceEachAndTheLastDecides)
{
    BindServices();
    Character& fighter = MakeFighter("Fighter", Team());
    Character& first = MakeFighter("First", Team());
    Character& second = MakeFighter("Second", Team());
    auto& shake = fighter.GetGameObject().AddComponent<CombatCameraShake>();
    SetField(shake, "_characterCombat", engine::Ref<CharacterCombat>(*fighter.Combat()));
    SetField(shake, "_shakeCameraEnabled", true);
    SetField(shake, "_attackShakeTime", 0.5f);
    engine.Step();
    auto& attacked = fighter.Combat()->GetCloseAttackPerformer()->AttackedTarget;
    attacked.Raise(first, AttackData(40, 5.0f, 10.0f, false, 1.0f));
    EXPECT_FLOAT_EQ(camera->shake.Amplitude(), 2.0f);
    attacked.Raise(second, AttackData(10, 5.0f, 5.0f, false, 1.0f));
    EXPECT_FLOAT_EQ(camera->shake.Amplitude(), 0.6f);
    EXPECT_FLOAT_EQ(camera->shake.ShakeTime(), 0.5f);
}

// --- Stun and impact particles ---

class CombatStunVisualTest : public CombatFeedbackTest
{
protected:
    // Steps the engine once at the end, so every test of this fixture begins with the visual
    // already listening.
    CombatStunVisualTest()
    {
        BindServices();
        fighter = &MakeFighter("Fighter", Team());
        engine::GameObject& starsObject = Scene().CreateGameObject("Stars");
        starsObject.GetTransform().SetParent(&fighter->GetTransform(), false);
        stars = &starsObject.AddComponent<engine::ParticleSystem>();
        // The stars must be silent at the start. If they played by themselves, the check that a
        // partial stun leaves them off would fail for the wrong reason.
        stars->SetPlayOnAwake(false);
        stars->Stop();
        visual = &fighter->GetGameObject().AddComponent<CombatStunVisual>();
        SetField(*visual, "_characterCombat", engine::Ref<CharacterCombat>(*fighter->Combat()));
        SetField(*visual, "_stunParticles", engine::Ref<engine::ParticleSystem>(*stars));
        engine.Step();
    }
    CharacterCombat& Combat() { return *fighter->Combat(); }

    Character* fighter = nullptr;
    engine::ParticleSystem* stars = nullptr;
    CombatStunVisual* visual = nullptr;
};

// The flag in StunStarted decides: false leaves the stars off, true starts them.
TEST_F(CombatStunVisualTest, StarsShowOnlyForAFullStunAndStopWithItsEndOrTheDeath)
{
    Combat().StunStarted.Raise(Combat(), false, 1.0f);
    EXPECT_FALSE(stars->IsPlaying());
    Combat().StunStarted.Raise(Combat(), true, 1.0f);
    EXPECT_TRUE(stars->IsPlaying());
    Combat().StunEnded.Raise(Combat());
    EXPECT_FALSE(stars->IsPlaying());

    // Starts the stars again, because the first stun has already ended and the death check needs
    // something to stop.
    Combat().StunStarted.Raise(Combat(), true, 1.0f);
    fighter->LogicBecameDisabled().Invoke(*fighter);
    EXPECT_FALSE(stars->IsPlaying());
}

// The impact effect follows the damage and the stars follow the stun event. Two hits without a
// stun event therefore give two impacts and no stars.
TEST_F(CombatStunVisualTest, EveryWeaponHitPlaysTheImpactStunningOrNot)
{
    Hit(*fighter, 5);
    Hit(*fighter, 5);
    EXPECT_EQ(particles->played,
              (std::vector<ParticlesType>{ParticlesType::StunStarExplosion, ParticlesType::StunStarExplosion}));
    EXPECT_FALSE(stars->IsPlaying());
}

// The component must drop its listeners when destroyed. The counts of 0 cover both stun events,
// and the hit afterwards covers the damage listener, which has no count checked here.
TEST_F(CombatStunVisualTest, ADestroyedVisualHearsNothingMore)
{
    engine::Object::Destroy(*visual);
    // The step lets the destruction take effect before the listeners are counted.
    engine.Step();
    EXPECT_EQ(Combat().StunStarted.Count(), 0);
    EXPECT_EQ(Combat().StunEnded.Count(), 0);
    Hit(*fighter, 5);
    EXPECT_TRUE(particles->played.empty());
}

// --- Swings and hurt sounds ---

TEST_F(CombatFeedbackTest, ASwingPlaysItsSlashAndTheDefaultSoundsStandInForCustomOnes)
{
    BindServices();
    GlobalSoundsContainer sounds;
    SoundData swing, hit, death;
    // Each default list holds a single sound, so the expected one is certain however an entry is
    // chosen from the list.
    SetField(sounds, "_defaultSwingSounds", std::vector<engine::Ref<SoundData>>{engine::Ref<SoundData>(swing)});
    SetField(sounds, "_defaultHitSounds", std::vector<engine::Ref<SoundData>>{engine::Ref<SoundData>(hit)});
    SetField(sounds, "_defaultDeathSounds", std::vector<engine::Ref<SoundData>>{engine::Ref<SoundData>(death)});
    auto& project = Scene().CreateGameObject("Project").AddComponent<ProjectServices>();
    project.Initialize();
    auto& audio = Scene().CreateGameObject("Audio").AddComponent<RecordingAudioPlayer>();
    audio.container = &sounds;
    project.BindAs<RecordingAudioPlayer, IGlobalAudioPlayer>(audio);

    Character& fighter = MakeFighter("Fighter", Team(), 3.0f, 1.0f);
    auto& feedback = fighter.GetGameObject().AddComponent<CombatVisualAndSound>();
    SetField(feedback, "_characterCombat", engine::Ref<CharacterCombat>(*fighter.Combat()));
    engine.Step();

    fighter.Combat()->AttackStarted.Raise(*fighter.Combat(), AttackData::Default());
    // Checked before any damage is dealt, so the slash can only come from the start of the attack.
    EXPECT_EQ(particles->played, (std::vector<ParticlesType>{ParticlesType::SwordSlashDefaultAttackBlue}));
    Hit(fighter, 10);
    fighter.Health().ApplyDamage(1000, engine::Vector3{0.0f}, AttackData::Default());
    ASSERT_EQ(audio.played.size(), 4u);
    // The fatal blow plays two sounds, hit and then death, which is why one swing and two hits
    // give four entries.
    const std::vector<const SoundData*> expected{&swing, &hit, &hit, &death};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(audio.played[i].sound, expected[i]);
        // The sounds come from where the fighter stands, (3, 0, 1), not from the hit point at the
        // origin that was passed with the damage.
        EXPECT_EQ(audio.played[i].position, (engine::Vector3{3.0f, 0.0f, 1.0f}));
    }
}

// --- Health bar look ---

TEST(HealthDisplayDataTest, ABarIsGreenOverRedUnlessTheDesignerSaysOtherwise)
{
    // Default-constructed, so these are the values a designer starts from; the icon is null until
    // one is assigned.
    const Quorvane::Combat::Health::HealthDisplayData data;
    EXPECT_EQ(data.DisplayColor(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(data.BackgroundColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(data.HealthTypeIcon(), nullptr);
}

// --- Missing services ---

// A scene without the particles player, the camera rig or the audio player: the fighter's feedback stays silent
// and nothing of the fight fails.
TEST_F(CombatFeedbackTest, FeedbackWithoutItsServicesStaysInert)
{
    Character& fighter = MakeFighter("Fighter", Team());
    Character& target = MakeFighter("Target", Team());
    engine::Ref<CharacterCombat> combat(*fighter.Combat());
    auto& stun = fighter.GetGameObject().AddComponent<CombatStunVisual>();
    SetField(stun, "_characterCombat", combat);
    auto& shake = fighter.GetGameObject().AddComponent<CombatCameraShake>();
    SetField(shake, "_characterCombat", combat);
    SetField(shake, "_shakeCameraEnabled", true);
    auto& sounds = fighter.GetGameObject().AddComponent<CombatVisualAndSound>();
    SetField(sounds, "_characterCombat", combat);
    // The components start here with nothing bound, and this step itself must not throw.
    engine.Step();

    fighter.Combat()->StunStarted.Raise(*fighter.Combat(), true, 1.0f);
    fighter.Combat()->AttackStarted.Raise(*fighter.Combat(), AttackData::Default());
    fighter.Combat()->GetCloseAttackPerformer()->AttackedTarget.Raise(target, AttackData::Default());
    Hit(fighter, 10);
    fighter.Health().ApplyDamage(1000, engine::Vector3{0.0f}, AttackData::Default());
    // 1010 damage in total leaves health at exactly 0, not below it, and shows that the damage
    // went through although no feedback could play.
    EXPECT_EQ(fighter.Health().Health(), 0);

    // Nor do the damage numbers without a creator.
    auto& registry = Scene().CreateGameObject("Characters").AddComponent<LevelCharacters>();
    SetField(registry, "_allCharacters", std::vector<engine::Ref<Character>>{engine::Ref<Character>(target)});
    Player& hero = MakeFighter<Player>("Hero", Team());
    auto& popUps = Scene().CreateGameObject("Combat PopUps").AddComponent<CharactersCombatPopUps>();
    // An empty creator reference is allowed. The hits at the end have no expectations after them:
    // the test passes if neither they nor the registration fail.
    popUps.Construct(engine::Ref<IWorldPopUpCreator>(), registry, hero);
    popUps.Initialize();
    popUps.RegisterCharacter(hero);
    Hit(target, 10);
    Hit(hero, 10);
}

// Unlike an absent service, a missing combat reference stops the start with a std::logic_error,
// and the log names the empty field. The services are bound first so that they cannot be the
// cause.
TEST_F(CombatFeedbackTest, AFeedbackComponentWithoutItsCombatIsAConfigurationError)
{
    BindServices();
    auto& stun = Scene().CreateGameObject("Stray").AddComponent<CombatStunVisual>();
    EXPECT_THROW(engine.Step(), std::logic_error);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error, "has no _characterCombat")) << engine.DumpLogs();
    engine::Object::Destroy(stun);
}

} // namespace
