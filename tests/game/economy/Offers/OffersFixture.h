/*
 * Builds, in the test's constructor, a scene where scripted fakes stand behind the service
 * interfaces, and a hero wired by hand from its parts. The fakes share the fixture's journal
 * through plain pointers, so entries from input, audio, particles, ads and bubbles fall into one
 * sequence that a test compares as text. Control comes from the test: it sets public fields such
 * as a speed, an ad answer or a weapon list, sends the hero into a trigger, steps the engine and
 * reads the journal from a remembered index. The services are bound before the hero is made, and
 * the scenes are stopped before the journal and the assets are destroyed.
 */
#pragma once

// The economy world with what the offers look up: the level's services (the main canvas with its claim screen and
// spent-resources canvas, the player input, particles, speech bubbles, hand weapons, characters and the hero's
// squad), the project's audio player, and a hero who fights. Every fake writes to one journal, so a test can read
// the order of what happened.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/combat/Combat/FighterFixture.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::AI::Combat::CombatAI;
using Quorvane::Characters::IInputBlockerSource;
using Quorvane::Characters::IPlayerInput;
using Quorvane::Combat::CombatSquad;
using Quorvane::Combat::PlayerSquad::PlayerSquadCreator;
using Quorvane::Combat::Weapons::WeaponInstrument;
using Quorvane::Core::LevelServices;
using Quorvane::Core::ProjectServices;
using Quorvane::Core::Sounds::SoundData;
using Quorvane::Dialogs::DialogData;
using Quorvane::Triggers::PlayerTrigger;
using Quorvane::UI::MainCanvas;
using Quorvane::UI::OfferClaimUI;
using Quorvane::UI::SpentResources::SpentResourcesCanvas;

// A movement whose last-frame speed the test sets; it writes each forced stop.
class SpeedMovement final : public NeutralMovement
{
public:
    float LastFrameSpeed() const override { return speed; }
    // The speed drops to zero as well, so a test that wants the hero moving again must set it
    // anew. An entry is written on every call, even when the speed was already zero.
    void ForceStopMovement() override
    {
        speed = 0.0f;
        journal->push_back("Stop");
    }
    // Fills the inherited mesh reference, which MakeHero points at the hero's "Mesh" child rather
    // than at the root.
    void SetRotationMesh(engine::Transform& mesh) { _rotationMesh.Reset(&mesh); }

    float speed = 0.0f;
    // Must be set before the first forced stop, since it is used without a check; MakeHero sets it
    // while it builds the hero.
    Journal* journal = nullptr;
};

// Input counts as enabled exactly while the list of blockers is empty, so several sources can
// block at once and each has to lift its own block.
class FakePlayerInput final : public engine::Component, public IPlayerInput
{
public:
    bool InputIsEnabled() const override { return blockers.empty(); }
    // Null until the fixture's constructor has made the hero and stored it here.
    Quorvane::Characters::Player* MainPlayer() const override { return hero; }
    Quorvane::UI::InputCanvas* InputCanvas() const override { return nullptr; }
    bool JoystickIsVisible() const override { return true; }
    // Subscribers get a real event, but nothing in this class raises it: the joystick is reported
    // as visible whatever SetJoystickVisible is told.
    VisibleChangedEvent& JoystickVisibleChanged() override { return _visibleChanged; }
    void AddInputBlocker(IInputBlockerSource& source) override
    {
        // A source is held once however often it is added. Adding A, A, B leaves two blockers and
        // writes two "Block" entries; removing A once then writes "Unblock", and the input stays
        // disabled because of B.
        if (std::find(blockers.begin(), blockers.end(), &source) != blockers.end())
            return;
        blockers.push_back(&source);
        journal->push_back("Block");
    }
    void RemoveInputBlocker(IInputBlockerSource& source) override
    {
        auto it = std::find(blockers.begin(), blockers.end(), &source);
        // Removing a source that is not in the list changes nothing and leaves no entry, so each
        // "Unblock" stands for a block that was really there.
        if (it == blockers.end())
            return;
        blockers.erase(it);
        journal->push_back("Unblock");
    }
    void SetJoystickVisible(bool) override {}

    Quorvane::Characters::Player* hero = nullptr;
    // Sources are compared by address and not owned. A test can read the list to see who is
    // blocking, not just that someone is.
    std::vector<IInputBlockerSource*> blockers;
    Journal* journal = nullptr;

private:
    VisibleChangedEvent _visibleChanged;
};

// Writes "Sound:<name>" for each sound and "Click:true|false" for each click.
class JournalAudioPlayer final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override { return *container; }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    // A null sound is written as "Sound:-" instead of being dropped, so a missing sound shows up
    // in the comparison. The inner brackets are needed because + binds tighter than the
    // conditional.
    void PlaySound(const SoundData* sound) override { journal->push_back("Sound:" + (sound ? sound->Name() : "-")); }
    // The position is ignored and the answer is true each time, as if the sound were in view. The
    // entry is the same as from PlaySound, so the journal does not tell which of the two was
    // called.
    bool TryPlaySoundIfVisible(const SoundData* sound, const engine::Vector3&) override
    {
        PlaySound(sound);
        return true;
    }
    // The first sound is the one written; the distant one and the position are ignored.
    void PlaySoundOrDistant(const SoundData* sound, const SoundData*, const engine::Vector3&) override
    {
        PlaySound(sound);
    }
    void PlayClickSound(bool successful) override
    {
        // The std::string is needed for the concatenation: two plain character pointers cannot be
        // added.
        journal->push_back(std::string("Click:") + (successful ? "true" : "false"));
    }

    // SoundsContainer() dereferences this, so it has to be set before anyone asks for the
    // container; BindServices does so right after adding the component.
    Quorvane::Core::Sounds::GlobalSoundsContainer* container = nullptr;
    Journal* journal = nullptr;
};

// Writes "Particles:<type>".
class JournalParticles final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    using ParticlesType = Quorvane::VFX::ParticlesType;
    // This overload writes the entry but leaves lastPosition as it was; the position is kept by
    // the overloads that take WorldData.
    void PlayParticles(ParticlesType type, const engine::Vector3&, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
        Write(type);
    }
    void PlayParticles(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data) override
    {
        Write(type);
        lastPosition = data.Position;
    }
    void PlayParticlesColored(ParticlesType type, const engine::Vector3&, const engine::Quaternion&,
                              const engine::Vector3&, const engine::Color&) override
    {
        Write(type);
    }
    void PlayParticlesColored(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data,
                              const engine::Color&) override
    {
        Write(type);
        lastPosition = data.Position;
    }
    // All four overloads end here, so coloured and plain particles look alike in the journal. The
    // type is written as its number: a type with the value 3 gives "Particles:3".
    void Write(ParticlesType type) { journal->push_back("Particles:" + std::to_string(static_cast<int>(type))); }

    // Holds one position, overwritten by each call with WorldData, and zero before the first. A
    // test that cares about several effects has to read it between them.
    engine::Vector3 lastPosition{0.0f};
    Journal* journal = nullptr;
};

// Rewarded ads whose answer the test scripts; it writes "Rewarded:<placement>" and "ButtonActive:<placement>".
class ScriptedAds final : public engine::Component, public Quorvane::Core::AnalyticsAndAdvertisement::IGameAds
{
public:
    void RewardedButtonActive(std::string_view placement) override
    {
        journal->push_back("ButtonActive:" + std::string(placement));
    }
    void ShowRewarded(std::string_view placement, RewardedCallback callback) override
    {
        // Written before the callback runs, so in the journal the request stands ahead of whatever
        // the reward sets off.
        journal->push_back("Rewarded:" + std::string(placement));
        // Without deferral the callback runs inside this call, and the caller sees the outcome
        // before ShowRewarded returns. With deferral it is only stored, which lets a test act
        // between the request and the answer.
        if (deferred)
            pending.push_back(std::move(callback));
        else
            callback(earned);
    }
    // Interstitials and banners leave no trace in the journal.
    void ShowInterstitial(std::string_view) override {}
    void ShowBannerDelayed() override {}

    // Read at the moment of the request and used only for immediate answers; for a deferred one
    // the test passes the result itself, as in pending[0](false).
    bool earned = true;
    // Answers only when the test calls the kept callbacks.
    bool deferred = false;
    // Kept in the order of the requests. Nothing here removes a callback once it has been called,
    // so a second request is found at index 1 unless the test clears the list.
    std::vector<RewardedCallback> pending;
    Journal* journal = nullptr;
};

// Shows a bubble by marking its speaker; writes "Bubble:<dialog>".
class MarkingSpeechBubbles final : public engine::Component, public Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator
{
public:
    // Stays zero even after bubbles were requested; the journal and the speaker's mark are what
    // tell that one was shown.
    int ShownBubblesCount() const override { return 0; }
    Quorvane::UI::SpeechBubbles::SpeechBubble*
    CreateSpeechBubble(const DialogData& dialog, Quorvane::UI::SpeechBubbles::DialogPlayer& speaker) override
    {
        journal->push_back("Bubble:" + dialog.Name());
        // The mark is set here and not cleared by this class, so the speaker goes on counting as
        // having a bubble until something else resets it.
        speaker.SetHasSpeechBubble(true);
        // No bubble object exists, so callers get null although the request was taken.
        return nullptr;
    }
    Quorvane::UI::SpeechBubbles::SpeechBubble*
    CreateSpeechBubble(const DialogData& dialog, Quorvane::UI::SpeechBubbles::IDialogPlayerProvider& speaker) override
    {
        // With a player behind the provider the other overload does the work, which keeps it to
        // one entry per bubble. Without one the request is still written, but there is nobody to
        // mark.
        if (auto* player = speaker.GetDialogPlayer())
            return CreateSpeechBubble(dialog, *player);
        journal->push_back("Bubble:" + dialog.Name());
        return nullptr;
    }
    Journal* journal = nullptr;
};

// Hands out the weapons the test put in by unique name.
class ListedHandWeapons final : public engine::Component, public Quorvane::Combat::Weapons::IGameHandWeapons
{
public:
    WeaponInstrument* GetWeapon(std::string_view uniqueName) override
    {
        // The first match in list order wins. A weapon without data is skipped before its name is
        // read, and an unknown name gives null.
        for (WeaponInstrument* weapon : weapons)
            if (weapon->WeaponData() && weapon->WeaponData()->UniqueName() == uniqueName)
                return weapon;
        return nullptr;
    }
    WeaponInstrument* GetWeapon(const WeaponStaticData& weaponData) override
    {
        // Matches by unique name, not by identity, so a different data object with the same name
        // finds the same weapon.
        return GetWeapon(weaponData.UniqueName());
    }
    // Empty at the start, so every lookup gives null until a test adds a weapon. The pointers are
    // not owned.
    std::vector<WeaponInstrument*> weapons;
};

// Makes each character the way the test says and keeps the overrides it was given.
class BuildingCharactersCreator final : public engine::Component, public Quorvane::Characters::ICharactersCreator
{
public:
    Character& CreateCharacter(const Character&, const engine::Vector3& position, const engine::Quaternion&,
                               engine::Transform* parent,
                               const Quorvane::Characters::CharacterOverrideCreationData* creationData) override
    {
        // Copied, so a test can look at the values after the caller's object is gone. A call
        // without creation data leaves the overrides of an earlier call in place.
        if (creationData)
            overrides = *creationData;
        parentGiven = parent;
        // The prototype and the rotation play no part: the character comes entirely from the build
        // function. It has to be set, as calling an empty std::function throws; BindServices
        // installs one that makes a "Warrior".
        Character& character = build(position, parent);
        // Raised before the return, so subscribers meet the new character before the code that
        // asked for it does.
        _created.Raise(character);
        return character;
    }
    // Does nothing, so a build function must hand back a character that is already constructed, as
    // MakeSoldier does.
    void ConstructCharacter(Character&) override {}
    engine::Event<Character&>& CreatedNewCharacter() override { return _created; }

    std::function<Character&(const engine::Vector3&, engine::Transform*)> build;
    Quorvane::Characters::CharacterOverrideCreationData overrides;
    engine::Transform* parentGiven = nullptr;

private:
    engine::Event<Character&> _created;
};

// Writes "<object>Off" when its object is switched off.
class DisableProbe final : public engine::Component
{
public:
    // May stay null: then switching the object off writes nothing. Probe() adds the component
    // first and sets this afterwards.
    Journal* journal = nullptr;

protected:
    void OnDisable() override
    {
        if (journal)
            journal->push_back(GetGameObject().Name() + "Off");
    }
};

// Plain pointers to the parts MakeHero creates, so tests reach them without searching the scene.
// Nothing is owned here.
struct Hero
{
    Player* player = nullptr;
    SpeedMovement* movement = nullptr;
    HandAnimator* animator = nullptr;
    CharacterCombat* combat = nullptr;
    // The trigger that the combat parts create under the hero's "Combat" child.
    CombatTargetTrigger* detector = nullptr;
};

// Everything is ready once the constructor has run, so a derived fixture can use the services and
// the hero in its own constructor.
class OffersTest : public EconomyWorldTest
{
protected:
    OffersTest()
    {
        // Hostility is stored per team, so it is set in both directions. The neutral team appears
        // in neither list.
        SetField(*heroTeam, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*enemyTeam)});
        SetField(*enemyTeam, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*heroTeam)});
        // The names are what the journal shows: playing openSound gives "Sound:open".
        for (auto* sound : {&claimSound, &openSound, &addItemSound})
            sound->SetName(sound == &claimSound ? "claim" : sound == &openSound ? "open" : "add");
        Start();
        BindServices();
        hero = MakeHero();
        // Has to come last: the input fake is created by BindServices and the player by MakeHero.
        input->hero = hero.player;
    }
    // The scenes go while the journal the fakes write to is still there.
    ~OffersTest() override { Stop(); }

    // The offers run without an error or a warning (the hand-driven animators have no engine animator, which
    // the characters report once each).
    void TearDown() override
    {
        // The filter goes by text, not by number: five entries with "_animator is not set" still
        // pass, while one other warning fails the test and prints the whole log. This runs before
        // the destructor, so messages logged while the scenes stop are not counted.
        int reported = 0;
        for (const engine::LogEntry& entry : engine->Logs().Entries())
            if (entry.level >= engine::LogLevel::Warning &&
                entry.message.find("_animator is not set") == std::string::npos)
                ++reported;
        EXPECT_EQ(reported, 0) << engine->DumpLogs();
    }

    void BindServices()
    {
        auto& project = Scene().CreateGameObject("Project").AddComponent<ProjectServices>();
        project.Initialize();
        audio = &Scene().CreateGameObject("Audio").AddComponent<JournalAudioPlayer>();
        audio->container = &sounds;
        audio->journal = &journal;
        // Bound under the interface, so code that asks for the audio player gets the fake without
        // knowing its type.
        project.BindAs<JournalAudioPlayer, Quorvane::Audio::IGlobalAudioPlayer>(*audio);

        auto& level = Scene().CreateGameObject("Level").AddComponent<LevelServices>();
        level.Initialize();
        engine::GameObject& canvasObject = Scene().CreateGameObject("MainCanvas");
        canvas = &canvasObject.AddComponent<MainCanvas>();
        claimScreen =
            &Scene().CreateGameObject("OfferClaim", &canvasObject.GetTransform()).AddComponent<OfferClaimUI>();
        // Gives the claim screen a sound the journal can name; playing it writes "Sound:open".
        SetField(*claimScreen, "_openSound", engine::Ref<SoundData>(openSound));
        spentCanvas = &Scene()
                           .CreateGameObject("SpentResources", &canvasObject.GetTransform())
                           .AddComponent<SpentResourcesCanvas>();
        SetField(*canvas, "_offerClaimUI", engine::Ref<OfferClaimUI>(*claimScreen));
        SetField(*canvas, "_spentResourcesCanvas", engine::Ref<SpentResourcesCanvas>(*spentCanvas));
        // Not bound to any service: the ads reach the claim screen only through Construct below,
        // so they have to exist before that call.
        ads = &Scene().CreateGameObject("Ads").AddComponent<ScriptedAds>();
        ads->journal = &journal;
        claimScreen->Construct(engine::Ref<Quorvane::Audio::IGlobalAudioPlayer>(*audio),
                               engine::Ref<Quorvane::Core::AnalyticsAndAdvertisement::IGameAds>(*ads));
        input = &Scene().CreateGameObject("Input").AddComponent<FakePlayerInput>();
        // Set at once, because the fakes use their journal pointer without checking it.
        input->journal = &journal;
        particles = &Scene().CreateGameObject("Particles").AddComponent<JournalParticles>();
        particles->journal = &journal;
        bubbles = &Scene().CreateGameObject("Bubbles").AddComponent<MarkingSpeechBubbles>();
        bubbles->journal = &journal;
        handWeapons = &Scene().CreateGameObject("HandWeapons").AddComponent<ListedHandWeapons>();
        charactersCreator = &Scene().CreateGameObject("Characters").AddComponent<BuildingCharactersCreator>();
        // The default way to make a character. A test that needs another kind replaces this
        // function before the offer creates one.
        charactersCreator->build = [this](const engine::Vector3& position, engine::Transform* parent) -> Character&
        { return MakeSoldier("Warrior", position, parent); };
        engine::GameObject& squadObject = Scene().CreateGameObject("Squad");
        squad = &squadObject.AddComponent<CombatSquad>();
        squadCreator = &squadObject.AddComponent<PlayerSquadCreator>();
        // The squad itself is not bound. Code that looks up the squad creator reaches it through
        // this field.
        SetField(*squadCreator, "_mainPlayerSquad", engine::Ref<CombatSquad>(*squad));

        level.BindAsSelf<MainCanvas>(*canvas);
        level.BindAs<FakePlayerInput, IPlayerInput>(*input);
        level.BindAs<JournalParticles, Quorvane::VFX::IInstancedParticlesPlayer>(*particles);
        // The storage and the resource creator come from the economy world, not from this fixture,
        // so offers pay into the same storage the economy tests use.
        level.BindAs<MainMetaStorage, Quorvane::MetaStorages::IMainMetaStorage>(*main);
        level.BindAs<PoolWorldResourceCreator, Quorvane::WorldResources::IWorldResourceCreator>(*creator);
        level.BindAs<MarkingSpeechBubbles, Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator>(*bubbles);
        level.BindAs<ListedHandWeapons, Quorvane::Combat::Weapons::IGameHandWeapons>(*handWeapons);
        level.BindAs<BuildingCharactersCreator, Quorvane::Characters::ICharactersCreator>(*charactersCreator);
        level.BindAsSelf<PlayerSquadCreator>(*squadCreator);
        // A resource kind named "Wood" gives "Added:Wood", without the amount. Kinds added before
        // this subscription leave no entry.
        main->AddedNewResource().Subscribe([this](Quorvane::MetaStorages::IMetaStorage&, WorldResourceType& kind)
                                           { journal.push_back("Added:" + kind.Name()); });
    }

    // The hero at (0, 0, 0), on the hero's team, with a fighting component and a detector, his movement and
    // animator written down.
    Hero MakeHero()
    {
        using namespace Quorvane;
        Hero made;
        engine::GameObject& root = Scene().CreateGameObject("Hero");
        // The only collider this method puts on the root itself, and the one EnterHero and
        // ExitHero hand to a trigger.
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.5f);
        made.player = &root.AddComponent<Player>();
        engine::GameObject& mesh = Scene().CreateGameObject("Mesh", &root.GetTransform());
        made.movement = &root.AddComponent<SpeedMovement>();
        made.movement->SetRotationMesh(mesh.GetTransform());
        made.movement->journal = &journal;
        made.animator = &mesh.AddComponent<HandAnimator>();
        engine::GameObject& combatObject = Scene().CreateGameObject("Combat", &root.GetTransform());
        made.combat = &combatObject.AddComponent<CharacterCombat>();
        made.detector = &parts.GiveTo(*made.combat, Scene(), combatObject.GetTransform());
        // The fields set below are declared by Character, so the player is handled through its
        // base.
        Character& character = *made.player;
        SetField(character, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(character, "_movement", engine::Ref<Characters::CharacterMovementBase>(*made.movement));
        SetField(character, "_characterAnimator",
                 engine::Ref<Characters::Animations::CharacterAnimator>(*made.animator));
        SetField(character, "_combat", engine::Ref<CharacterCombat>(*made.combat));
        SetField(character, "_team", engine::Ref<CombatTeam>(*heroTeam));
        SetField(character, "_leftHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Left", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        SetField(character, "_rightHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Right", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        // Constructed with four empty arguments, and initialized only after the fields above are
        // filled.
        character.Construct({}, {}, {}, {});
        character.Initialize();
        return made;
    }

    // A fighter steered by a combat AI, constructed but not started (as the squad sees its soldiers).
    Character& MakeSoldier(const std::string& name, const engine::Vector3& position, engine::Transform* parent)
    {
        // Unlike the hero, a soldier gets no team, collider, hold points or detector here; a test
        // that needs them must add them. The mesh with the animator is the one child object.
        engine::GameObject& object = Scene().CreateGameObject(name, parent);
        object.GetTransform().SetPosition(position);
        auto& character = object.AddComponent<Character>();
        auto& combat = object.AddComponent<CharacterCombat>();
        SetField(character, "_combat", engine::Ref<CharacterCombat>(combat));
        auto& movement = object.AddComponent<NeutralMovement>();
        SetField(character, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(movement));
        auto& animator = Scene().CreateGameObject("Mesh", &object.GetTransform()).AddComponent<HandAnimator>();
        SetField(character, "_characterAnimator",
                 engine::Ref<Quorvane::Characters::Animations::CharacterAnimator>(animator));
        // Stored as the general character AI, though its real type is the combat one.
        auto& ai = object.AddComponent<CombatAI>();
        SetField(character, "_characterAI", engine::Ref<Quorvane::Characters::CharacterAI>(ai));
        // Initialize is not called here, in contrast to MakeHero.
        character.Construct({}, {}, {}, {});
        return character;
    }

    // A player trigger on a child of the parent.
    PlayerTrigger& MakeTrigger(engine::Transform& parent, const std::string& name = "Trigger")
    {
        // The name matters to the journal: with the default one, switching this object off writes
        // "TriggerOff". Give separate names when a test has several triggers.
        engine::GameObject& object = Scene().CreateGameObject(name, &parent);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3{2.0f});
        box.SetIsTrigger(true);
        // Before the trigger, so that the journal shows the trigger off before what its emptying causes.
        Probe(object);
        return object.AddComponent<PlayerTrigger>();
    }

    // Writes the object's switching off to the journal.
    void Probe(engine::GameObject& object) { object.AddComponent<DisableProbe>().journal = &journal; }

    void EnterHero(PlayerTrigger& trigger)
    {
        // Calls the trigger's handler directly with the hero's collider, so the hero neither moves
        // nor has to overlap the box. Leaving is not noticed by itself either; the test calls
        // ExitHero for that.
        trigger.OnTriggerEnter(*hero.player->GetGameObject().GetComponent<engine::Collider>());
    }
    void ExitHero(PlayerTrigger& trigger)
    {
        trigger.OnTriggerExit(*hero.player->GetGameObject().GetComponent<engine::Collider>());
    }

    void Seconds(float seconds) { engine->StepSeconds(seconds); }
    // Steps the engine exactly that many times, and not at all for zero or less. Useful where the
    // order within a few frames matters more than the time passed.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->Step();
    }
    // The journal's entries from the given one on.
    Journal Since(std::size_t from) const { return Journal(journal.begin() + static_cast<long>(from), journal.end()); }

    // Declared before the engine's scenes go, so that assets outlive what refers to them.
    CombatParts parts;
    // The hero and the other team keep references to these, so they must live until the scenes are
    // gone; the destructor's Stop() sees to that.
    std::unique_ptr<CombatTeam> heroTeam = std::make_unique<CombatTeam>();
    std::unique_ptr<CombatTeam> enemyTeam = std::make_unique<CombatTeam>();
    std::unique_ptr<CombatTeam> neutralTeam = std::make_unique<CombatTeam>();
    SoundData claimSound;
    SoundData openSound;
    SoundData addItemSound;
    // Handed to the audio fake by address. The fixture puts no sounds into it, so a test fills in
    // those it wants to hear.
    Quorvane::Core::Sounds::GlobalSoundsContainer sounds;
    // Take journal.size() before an action and pass it to Since() to get only what the action
    // wrote. With 4 entries before and 6 after, Since(4) holds the last two.
    Journal journal;

    // These pointers are null until BindServices has run; the objects belong to the scene and are
    // not freed here.
    MainCanvas* canvas = nullptr;
    OfferClaimUI* claimScreen = nullptr;
    SpentResourcesCanvas* spentCanvas = nullptr;
    ScriptedAds* ads = nullptr;
    FakePlayerInput* input = nullptr;
    JournalAudioPlayer* audio = nullptr;
    JournalParticles* particles = nullptr;
    MarkingSpeechBubbles* bubbles = nullptr;
    ListedHandWeapons* handWeapons = nullptr;
    BuildingCharactersCreator* charactersCreator = nullptr;
    CombatSquad* squad = nullptr;
    PlayerSquadCreator* squadCreator = nullptr;
    Hero hero;
};

} // namespace QuorvaneTests
