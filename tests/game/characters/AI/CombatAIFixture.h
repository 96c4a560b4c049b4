/*
 * Builds complete fighters out of game components and hand-driven test parts, so that a test
 * decides what a fighter senses and when it arrives while the AI code makes the decisions. The
 * movement records orders instead of carrying them out, and the detector is fed by direct calls.
 * MakeFighter wires the parts into the character first and then runs Construct and Initialize.
 * Time passes only in Frames and Seconds, so whatever a test sees before calling them happened at
 * once, inside the call it made.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/combat/Combat/FighterFixture.h"
#include "tests/game/combat/support/CombatParts.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::AI::ZoneBounds;
using Quorvane::AI::Combat::CombatAI;
using Quorvane::Characters::Character;
using Quorvane::Characters::RestPoint;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatTargetTrigger;
using Quorvane::Combat::CombatTeam;

// A movement that remembers the last order and never moves by itself; the test says whether it stands at its
// goal, how fast it runs and whether it is walking.
class OrderedMovement final : public NeutralMovement
{
public:
    // NaN until the first order. An equality or ordered comparison with NaN is false, so a test
    // that checks the goal of a fighter that was never sent anywhere fails instead of matching the
    // origin by chance.
    engine::Vector3 goal{std::numeric_limits<float>::quiet_NaN()};
    engine::Vector3 goalFacing{0.0f};
    engine::Vector3 lastRotation{0.0f};
    engine::Vector3 velocity{0.0f};
    // Counts orders, not arrivals. Tests note the count, let time pass and compare, which also
    // shows a repeated order to the same spot.
    int moveOrders = 0;
    bool standing = false;
    bool moving = false;

    void MoveTo(const engine::Vector3& position, const engine::Vector3& facing) override
    {
        goal = position;
        goalFacing = facing;
        ++moveOrders;
    }
    void SetTargetRotation(const engine::Vector3& forward) override { lastRotation = forward; }
    // The position is ignored: the test's flag answers for whatever spot is asked about. It stays
    // as set, so after a new order the fighter counts as arrived there too until the test clears
    // it.
    bool IsStandingAt(const engine::Vector3&) const override { return standing; }
    bool IsMoving() const override { return moving; }
    engine::Vector3 MoveDirection() const override { return velocity; }
    void SetRotationMesh(engine::Transform& mesh) { _rotationMesh.Reset(&mesh); }
};

// The scene's rest points as the provider answers for fighters: the closest unclaimed point in any zone.
class ListedRestPoints final : public engine::Component, public Quorvane::Characters::IRestPointProvider
{
public:
    std::vector<RestPoint*> points;
    // Lets a test tell a search that found nothing from one that was never made.
    int asked = 0;

    // Fighters only ask within their bounds.
    RestPoint* TryGetClosestRestPoint(const engine::Vector3&, const Character&) override { return nullptr; }
    RestPoint* TryGetClosestRestPointInBounds(const engine::Vector3& position, const Character&,
                                              const std::vector<engine::Ref<ZoneBounds>>& bounds) override
    {
        // Counted before any filtering, so a call that ends in null is counted as well.
        ++asked;
        RestPoint* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (RestPoint* point : points)
        {
            // One zone that contains the point is enough. With an empty zone list nothing is
            // inside, and the answer is null.
            bool inside = false;
            for (const auto& zone : bounds)
                inside = inside || (zone.Get() && zone->ContainsPoint(point->Position()));
            const float distance = glm::distance(point->Position(), position);
            // The strict comparison keeps the earlier point of the list when two are equally far.
            // A claimed point is passed over whoever holds it, even if the holder is the fighter
            // that asks.
            if (inside && !point->StoredCharacter() && distance < bestDistance)
            {
                best = point;
                bestDistance = distance;
            }
        }
        return best;
    }
};

// Plain pointers to the parts of one fighter. The components belong to the scene, so copying this
// struct or moving it inside a growing vector leaves the pointers good. The AI pointer is null for
// a bare target, and the combat and detector pointers are null for a fighter made without combat.
struct AiFighter
{
    Character* character = nullptr;
    CharacterCombat* combat = nullptr;
    CombatAI* ai = nullptr;
    OrderedMovement* movement = nullptr;
    HandAnimator* animator = nullptr;
    CombatTargetTrigger* detector = nullptr;

    Quorvane::Combat::ICombatTarget& Target() const { return *character; }
    Quorvane::Combat::CombatAttackers& Attackers() const { return character->Attackers(); }
    // Needs a fighter with an AI. Null means that it chases nobody at the moment.
    Quorvane::Combat::ICombatTarget* ChaseTarget() const { return ai->SearchForEnemyState().CurrentCombatTarget(); }
    // The place of this fighter among the target's attackers: 0 for the first to register, -1 when
    // it holds none. It needs this fighter's combat but no AI on either side.
    int AttackerIndexOn(const AiFighter& target) const { return target.Attackers().IndexOfAttacker(*combat); }
};

// Blue and Red fighters that are each other's enemies, standing at y = 0 and facing +z, bare-handed with an
// attack range the test sets (2 by default). Detectors (radius 5) see what the test enters by hand. Frames are
// 0.02 s; the random draws are seeded, so each test sees the same ones on every run.
class CombatAIFixture : public ::testing::Test
{
protected:
    // Seconds turns time into steps with this same value, so the waits in the tests keep their
    // length if it changes.
    static constexpr float Frame = 0.02f;

    CombatAIFixture()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        // The frame time and the seed are set before a fighter exists, so its first timers and
        // draws already use them.
        engine.SetFrameTime(Frame);
        engine::Random::InitState(20);
        restPoints = &Scene().CreateGameObject("RestPoints").AddComponent<ListedRestPoints>();
        // Enmity is stored on each team separately, so it has to be written both ways; with one of
        // the two missing, only one side would list the other as an enemy.
        SetField(*blue, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*red)});
        SetField(*red, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*blue)});
    }
    // The destructor body runs before the members are destroyed, so the flag is already up when
    // the engine member takes the scene down.
    ~CombatAIFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A fighter at (x, 0, z); with `withAI` false it is a bare target (a fighter steered by nobody), with
    // `withCombat` false it has an AI but nothing to fight with.
    AiFighter MakeFighter(const std::string& name, CombatTeam& team, float x, float z, bool withAI = true,
                          bool withCombat = true)
    {
        using namespace Quorvane;
        AiFighter fighter;
        engine::GameObject& root = Scene().CreateGameObject(name);
        root.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        // The capsule is what Enter and Exit later look up as the body that touches a detector.
        body.SetRadius(0.5f);
        fighter.character = &root.AddComponent<Character>();
        // The mesh is a child object of its own, so it can be turned without turning the root that
        // carries the body and the AI.
        engine::GameObject& mesh = Scene().CreateGameObject("Mesh", &root.GetTransform());
        fighter.movement = &root.AddComponent<OrderedMovement>();
        fighter.movement->SetRotationMesh(mesh.GetTransform());
        fighter.animator = &mesh.AddComponent<HandAnimator>();
        // The references are written by field name, and they are in place before Construct and
        // Initialize run at the end.
        SetField(*fighter.character, "_characterAnimator",
                 engine::Ref<Characters::Animations::CharacterAnimator>(*fighter.animator));
        SetField(*fighter.character, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(*fighter.character, "_movement", engine::Ref<Characters::CharacterMovementBase>(*fighter.movement));
        SetField(*fighter.character, "_team", engine::Ref<CombatTeam>(team));
        SetField(*fighter.character, "_leftHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Left", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        SetField(*fighter.character, "_rightHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Right", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        if (withCombat)
        {
            engine::GameObject& combatObject = Scene().CreateGameObject("Combat", &root.GetTransform());
            fighter.combat = &combatObject.AddComponent<CharacterCombat>();
            // GiveTo equips the combat and returns the detector that Enter and Exit feed. Without
            // combat it stays null, so such a fighter can be the target of those two calls but not
            // the one that senses.
            fighter.detector = &parts.GiveTo(*fighter.combat, Scene(), combatObject.GetTransform());
            SetField(*fighter.character, "_combat", engine::Ref<CharacterCombat>(*fighter.combat));
        }
        if (withAI)
        {
            fighter.ai = &root.AddComponent<CombatAI>();
            SetField(*fighter.character, "_characterAI", engine::Ref<Characters::CharacterAI>(*fighter.ai));
        }
        // The rest point provider is the only service handed in; the other three references are
        // empty.
        fighter.character->Construct({}, {}, {}, engine::Ref<Characters::IRestPointProvider>(*restPoints));
        fighter.character->Initialize();
        return fighter;
    }

    // What the physics reports when the target's body touches or leaves the fighter's detector.
    static void Enter(const AiFighter& fighter, const AiFighter& target)
    {
        // Neither this call nor Exit moves anyone: what the detector holds and where the target
        // stands are two separate things, and a test has to set both.
        fighter.detector->OnTriggerEnter(*target.character->GetGameObject().GetComponent<engine::Collider>());
    }
    static void Exit(const AiFighter& fighter, const AiFighter& target)
    {
        fighter.detector->OnTriggerExit(*target.character->GetGameObject().GetComponent<engine::Collider>());
    }

    // A box of the given half size around (x, 0, z).
    ZoneBounds& MakeBounds(float x, float z, float halfSize)
    {
        engine::GameObject& object = Scene().CreateGameObject("Bounds");
        object.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        auto& bounds = object.AddComponent<ZoneBounds>();
        // One number fills the three components, so the box is a cube: a half size of 4 around the
        // origin reaches from -4 to 4 on each axis.
        bounds.SetHalfSize(engine::Vector3{halfSize});
        return bounds;
    }
    // Replaces the whole list instead of adding to it. An empty list takes the fight bounds away.
    static void SetBounds(const AiFighter& fighter, std::vector<ZoneBounds*> zones)
    {
        std::vector<engine::Ref<ZoneBounds>> refs;
        for (ZoneBounds* zone : zones)
            refs.emplace_back(*zone);
        SetField(*fighter.ai, "_boundsConstrains", refs);
    }
    RestPoint& MakeRestPoint(float x, float z)
    {
        engine::GameObject& object = Scene().CreateGameObject("RestPoint");
        object.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        RestPoint& point = object.AddComponent<RestPoint>();
        // The provider searches this list and not the scene, so a point that is not entered here
        // is never found.
        restPoints->points.push_back(&point);
        return point;
    }

    // Each step is one frame of 0.02 s for the whole scene.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine.Step();
    }
    // Adding one half before the cut rounds to the nearest frame, so a quotient that lands
    // slightly under a whole number does not lose a frame: 0.6 s gives 30 frames and 2.1 s gives
    // 105. The time must not be negative.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    CombatParts parts;
    // Members are destroyed in reverse order, so the teams too are still there while the engine
    // takes down the characters that refer to them.
    std::unique_ptr<CombatTeam> blue = std::make_unique<CombatTeam>();
    std::unique_ptr<CombatTeam> red = std::make_unique<CombatTeam>();
    engine::testing::TestEngine engine;
    // Belongs to the scene. The constructor sets it before a test can make a fighter, which needs
    // it.
    ListedRestPoints* restPoints = nullptr;
};

} // namespace QuorvaneTests
