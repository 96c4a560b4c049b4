/*
 * Builds the scenes in which the bow, catapult and boss tests run. BindServices puts fakes behind
 * the service interfaces, and the Make functions assemble objects in code and fill their fields by
 * name through SetField. A fighter is then constructed and initialized as the last step, once its
 * parts are in place. Scene objects belong to the scene, static data to the fixture's lists, and
 * the structs returned hold plain pointers into both.
 */
#pragma once

#include "engine/render/LineRenderer.h"
#include "game/characters/AI/CombatAI.h"
#include "game/combat/Combat/AdditionalCombatBehavior.h"
#include "game/combat/Combat/CharacterBowCombat.h"
#include "game/combat/Combat/CharacterCombatAlchemist.h"
#include "game/combat/Weapons/BowArrowVisual.h"
#include "game/combat/Weapons/BowAttackData.h"
#include "game/combat/Weapons/BowStringVisual.h"
#include "game/combat/Weapons/BowWeaponInstrument.h"
#include "game/core/Displayers/PositionDisplayer.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "tests/game/combat/Combat/FighterFixture.h"
#include "tests/game/combat/support/CombatStuffFakes.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Combat::CharacterBowCombat;
using Quorvane::Combat::CharacterCombatAlchemist;
using Quorvane::Combat::Weapons::BowAttackData;
using Quorvane::Combat::Weapons::BowWeaponInstrument;

// A bow with its string and arrow, the displayers under it and their moving parts as children.
struct Bow
{
    // All five pointers are null in a Bow that MakeBow did not fill, and none of them owns
    // anything; the data is owned by the fixture's `bowData`.
    BowWeaponInstrument* bow = nullptr;
    BowAttackData* data = nullptr;
    // This displayer and the next one move the same arrow: one writes its scale, the other its
    // position.
    Quorvane::Displayer::ScaleDisplayer* arrowScale = nullptr;
    Quorvane::Displayer::PositionDisplayer* arrowPosition = nullptr;
    // Moves the pull point, which the middle of the string follows. "Hidden" means drawn.
    Quorvane::Displayer::PositionDisplayer* string = nullptr;
};

// Fighters of FighterFixture in a scene with the combat services: the fake combat-stuff creator (unless asked
// not to), recording particles and sounds, and a camera that sees everything.
class CombatStuffFixture : public FighterFixture
{
protected:
    // Registers each fake under the interface that game code asks for, and keeps its concrete type
    // in a member so that tests can read what was recorded. The tests call it before they make
    // fighters or catapults, since these look for a creator when they start.
    void BindServices(bool withCreator = true)
    {
        auto& level = Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        particles = &Scene().CreateGameObject("Particles").AddComponent<RecordingParticles>();
        camera = &Scene().CreateGameObject("Camera").AddComponent<SeeingCameraController>();
        level.BindAs<RecordingParticles, Quorvane::VFX::IInstancedParticlesPlayer>(*particles);
        level.BindAs<SeeingCameraController, Quorvane::CameraStuff::ICameraController>(*camera);
        // Passing false models a level where the bow does not work. `creator` then stays null, and
        // such a test must not read its launches.
        if (withCreator)
        {
            creator = &Scene().CreateGameObject("Creator").AddComponent<FakeCombatStuffCreator>();
            level.BindAs<FakeCombatStuffCreator, Quorvane::Environment::Projectiles::ICombatStuffCreator>(*creator);
        }
        auto& project = Scene().CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
        project.Initialize();
        sounds = &Scene().CreateGameObject("Sounds").AddComponent<RecordingSounds>();
        // Sounds are bound in the project's services, not in the level's like the rest.
        project.BindAs<RecordingSounds, Quorvane::Audio::IGlobalAudioPlayer>(*sounds);
    }

    // A bow over its own weapon data (melee range `meleeRange`, 1 s between swings) and bow data.
    Bow MakeBow(const std::string& name, float meleeRange = 2.0f)
    {
        using namespace Quorvane;
        // The result is wired but not initialized. A test that uses the bow without a fighter has
        // to call Initialize itself.
        Bow result;
        // The list holds pointers, so this reference stays good when later weapons make the list
        // grow.
        WeaponStaticData& weaponData = *weapons.emplace_back(std::make_unique<WeaponStaticData>());
        weaponData.SetUniqueName(name);
        weaponData.SetHasCustomAnimations(false);
        weaponData.SetAttackRange(meleeRange);
        weaponData.SetDelayBetweenAttacks(1.0f);
        result.data = bowData.emplace_back(std::make_unique<BowAttackData>()).get();
        engine::GameObject& root = Scene().CreateGameObject(name);
        result.bow = &root.AddComponent<BowWeaponInstrument>();
        result.bow->SetWeaponData(&weaponData);
        engine::GameObject& arrow = Scene().CreateGameObject("Arrow", &root.GetTransform());
        engine::GameObject& pull = Scene().CreateGameObject("Pull", &root.GetTransform());
        // The pull point lies 0.3 behind the string, the same distance as the nocked arrow's
        // hidden position below, so arrow and string meet when the bow is drawn.
        pull.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 0.0f, -0.3f});
        auto& line = root.AddComponent<engine::LineRenderer>();
        // The count comes first because the three indexed writes need their points to exist.
        // Points 0 and 2 are the ends of the string, point 1 the part that is pulled.
        line.SetPositionCount(3);
        line.SetPosition(0, engine::Vector3{0.0f, 0.5f, 0.0f});
        line.SetPosition(1, engine::Vector3{0.0f, 0.0f, 0.0f});
        line.SetPosition(2, engine::Vector3{0.0f, -0.5f, 0.0f});

        result.arrowScale = &root.AddComponent<Displayer::ScaleDisplayer>();
        SetField(*result.arrowScale, "_target", engine::Ref<engine::Transform>(arrow.GetTransform()));
        result.arrowScale->SetShowedScale(engine::Vector3{1.0f});
        result.arrowScale->SetHiddenScale(engine::Vector3{0.0f});
        result.arrowPosition = &root.AddComponent<Displayer::PositionDisplayer>();
        SetField(*result.arrowPosition, "_target", engine::Ref<engine::Transform>(arrow.GetTransform()));
        // Hidden is the nocked pose here, in which the arrow must still be seen, so hiding may not
        // disable it.
        SetField(*result.arrowPosition, "_dontDisableOnHide", true);
        result.arrowPosition->SetShowedPosition(engine::Vector3{0.0f});
        // Showing the position moves the arrow from the string (z = -0.3) to z = 0, while the
        // scale displayer alone decides whether it is visible.
        result.arrowPosition->SetHiddenPosition(engine::Vector3{0.0f, 0.0f, -0.3f});
        auto& arrowVisual = root.AddComponent<Combat::Weapons::BowArrowVisual>();
        SetField(arrowVisual, "_scaleDisplayer", engine::Ref<Displayer::ScaleDisplayer>(*result.arrowScale));
        SetField(arrowVisual, "_positionDisplayer", engine::Ref<Displayer::PositionDisplayer>(*result.arrowPosition));

        // The second PositionDisplayer on the same object. A lookup by type could not tell the two
        // apart, so each visual gets its own by reference.
        result.string = &root.AddComponent<Displayer::PositionDisplayer>();
        SetField(*result.string, "_target", engine::Ref<engine::Transform>(pull.GetTransform()));
        // Drawn is the hidden pose, and the pull point has to stay active in it for the line to
        // follow.
        SetField(*result.string, "_dontDisableOnHide", true);
        auto& stringVisual = root.AddComponent<Combat::Weapons::BowStringVisual>();
        SetField(stringVisual, "_lineRenderer", engine::Ref<engine::LineRenderer>(line));
        SetField(stringVisual, "_displayer", engine::Ref<Displayer::PositionDisplayer>(*result.string));

        SetField(*result.bow, "_bowData", engine::Ref<BowAttackData>(*result.data));
        SetField(*result.bow, "_bowStringVisual", engine::Ref<Combat::Weapons::BowStringVisual>(stringVisual));
        SetField(*result.bow, "_arrow", engine::Ref<Combat::Weapons::BowArrowVisual>(arrowVisual));
        return result;
    }

    // A fighter holding the bow (none: bare hands) with the bow add-on on its combat object.
    Fighter MakeArcher(const std::string& name, CombatTeam& team, float x, float z, BowWeaponInstrument* bow,
                       CharacterBowCombat** bowCombat)
    {
        // The callback captures by reference, so it may run only while this call lasts. It writes
        // the add-on's address through `bowCombat`, which therefore must not be null.
        return MakeFighter(name, team, x, z,
                           [&](CharacterCombat& combat)
                           {
                               auto& addOn = combat.GetGameObject().AddComponent<CharacterBowCombat>();
                               *bowCombat = &addOn;
                               // Without a bow the hand weapon field is not touched, but the
                               // add-on is still present and listed.
                               if (bow)
                                   SetField(combat, "_handWeapon",
                                            engine::Ref<Quorvane::Combat::Weapons::WeaponInstrument>(bow));
                               // Replaces the whole list, so the bow add-on is the archer's only
                               // extra combat behavior.
                               SetField(combat, "_combatBehaviors",
                                        std::vector<engine::Ref<Quorvane::Combat::AdditionalCombatBehavior>>{
                                            engine::Ref<Quorvane::Combat::AdditionalCombatBehavior>(addOn)});
                           });
    }

    // The boss: FighterFixture's fighter with the alchemist's combat, a warning zone under each of its two placed
    // states and, when asked, a combat AI and a flask in hand. `configure` runs before it is initialised.
    struct Boss
    {
        // The common view of the boss, for helpers that take a Fighter.
        Fighter fighter;
        // The same object as `fighter.combat`, under its full type, through which its special
        // states can be reached.
        CharacterCombatAlchemist* alchemist = nullptr;
        FakeIndicationZone* fireZone = nullptr;
        FakeIndicationZone* blastZone = nullptr;
        // Null unless MakeBoss was asked for an AI; `flask` likewise depends on its own flag.
        Quorvane::AI::Combat::CombatAI* ai = nullptr;
        Quorvane::Combat::Weapons::WeaponInstrument* flask = nullptr;
    };
    // The default type is needed because a default argument takes no part in deducing `Configure`.
    // The default lambda converts to that function pointer, while a caller's lambda, with captures
    // or without, brings its own type.
    template <class Configure = void (*)(CharacterCombatAlchemist&)>
    Boss MakeBoss(
        float x, float z, bool withAi, bool withFlask, Configure configure = [](CharacterCombatAlchemist&) {})
    {
        using namespace Quorvane;
        Boss boss;
        Fighter& fighter = boss.fighter;
        engine::GameObject& root = Scene().CreateGameObject("Boss");
        // The boss stands at height 0; only its place on the ground can be chosen.
        root.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.5f);
        fighter.character = &root.AddComponent<Character>();
        engine::GameObject& mesh = Scene().CreateGameObject("Mesh", &root.GetTransform());
        fighter.movement = &root.AddComponent<HandMovement>();
        fighter.movement->SetRotationMesh(mesh.GetTransform());
        fighter.animator = &mesh.AddComponent<HandAnimator>();
        engine::GameObject& combatObject = Scene().CreateGameObject("Combat", &root.GetTransform());
        boss.alchemist = &combatObject.AddComponent<CharacterCombatAlchemist>();
        fighter.combat = boss.alchemist;
        // Gives the combat its shared parts and keeps the detector that comes back.
        fighter.detector = &parts.GiveTo(*fighter.combat, Scene(), combatObject.GetTransform());
        boss.fireZone = &Scene().CreateGameObject("FireZone", &root.GetTransform()).AddComponent<FakeIndicationZone>();
        boss.blastZone =
            &Scene().CreateGameObject("BlastZone", &root.GetTransform()).AddComponent<FakeIndicationZone>();
        // The zones are fakes, placed in the two states before anything is initialized, so that a
        // state finds its zone from the start.
        SetField(boss.alchemist->MouthFireState(), "_indicationZone",
                 engine::Ref<Environment::IndicationZones::IIndicationZone>(*boss.fireZone));
        SetField(boss.alchemist->ThrowEveryoneAwayState(), "_indicationZone",
                 engine::Ref<Environment::IndicationZones::IIndicationZone>(*boss.blastZone));
        if (withFlask)
        {
            WeaponStaticData& data = *weapons.emplace_back(std::make_unique<WeaponStaticData>());
            data.SetUniqueName("flask");
            data.SetHasCustomAnimations(false);
            // The flask is the boss's weapon: the same reach as its bare hands.
            data.SetAttackRange(parts.bareHands->AverageAttackRange());
            // The flask lies in the scene with no parent; the boss holds it only through the field
            // set below.
            boss.flask = &Scene().CreateGameObject("Flask").AddComponent<Combat::Weapons::WeaponInstrument>();
            boss.flask->SetWeaponData(&data);
            SetField(*fighter.combat, "_handWeapon", engine::Ref<Combat::Weapons::WeaponInstrument>(*boss.flask));
        }
        if (withAi)
        {
            boss.ai = &root.AddComponent<AI::Combat::CombatAI>();
            // Without an AI this field stays as it was, and the boss acts only when a test makes
            // it.
            SetField(*fighter.character, "_characterAI", engine::Ref<Characters::CharacterAI>(*boss.ai));
        }
        SetField(*fighter.character, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(*fighter.character, "_movement", engine::Ref<Characters::CharacterMovementBase>(*fighter.movement));
        SetField(*fighter.character, "_characterAnimator",
                 engine::Ref<Characters::Animations::CharacterAnimator>(*fighter.animator));
        SetField(*fighter.character, "_combat", engine::Ref<CharacterCombat>(*fighter.combat));
        // The boss is always of the red team, so blue fighters are its enemies.
        SetField(*fighter.character, "_team", engine::Ref<CombatTeam>(*red));
        SetField(*fighter.character, "_leftHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Left", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        SetField(*fighter.character, "_rightHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Right", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        // Runs with every field set and nothing initialized yet: the last moment at which a test
        // can replace a part or a setting that Initialize will read.
        configure(*boss.alchemist);
        // Construct has to come before Initialize. Its four arguments are left empty, as the tests
        // supply everything through fields and services.
        fighter.character->Construct({}, {}, {}, {});
        fighter.character->Initialize();
        return boss;
    }

    // Declared before the engine (through FighterFixture's members), so that they outlive the scene.
    std::vector<std::unique_ptr<BowAttackData>> bowData;
    // These four are null until BindServices runs, and the scene owns what they point to.
    FakeCombatStuffCreator* creator = nullptr;
    RecordingParticles* particles = nullptr;
    RecordingSounds* sounds = nullptr;
    SeeingCameraController* camera = nullptr;
};

} // namespace QuorvaneTests
