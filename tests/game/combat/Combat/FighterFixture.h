#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/combat/Combat/States/AttackState.h"
#include "game/combat/Combat/States/ChargeWeaponState.h"
#include "game/combat/Combat/States/CombatBaseState.h"
#include "game/combat/Combat/States/HideWeaponState.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/Combat/States/ShowWeaponState.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/combat/support/CombatParts.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::Character;
using Quorvane::Characters::CharacterAnimationLayer;
using Quorvane::Combat::AttackState;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatBaseState;
using Quorvane::Combat::CombatTargetTrigger;
using Quorvane::Combat::CombatTeam;
using Quorvane::Combat::Weapons::WeaponStaticData;
using Quorvane::Helpers::AnimationsCharacter;

// A movement the test moves by hand: standing or walking, turning through a mesh child of its own.
class HandMovement final : public NeutralMovement
{
public:
    bool moving = false;
    bool IsMoving() const override { return moving; }
    void SetRotationMesh(engine::Transform& mesh) { _rotationMesh.Reset(&mesh); }
};

// An animator without an engine animator behind it that writes down what it is asked to play, as
// per layer; the test raises the clips' events itself.
class HandAnimator final : public Quorvane::Characters::Animations::CharacterAnimator
{
public:
    // Room made up front, so that writing down allocates nothing in the frames a test measures.
    HandAnimator()
    {
        upperBody.reserve(4096);
        fullBody.reserve(4096);
    }

    std::vector<int> upperBody;
    std::vector<int> fullBody;
    void PlayCustomAnimation(int hash, CharacterAnimationLayer layer, float transitionTimeMultiplier) override
    {
        (layer == CharacterAnimationLayer::UpperBody ? upperBody : fullBody).push_back(hash);
        CharacterAnimator::PlayCustomAnimation(hash, layer, transitionTimeMultiplier);
    }
    int LastUpper() const { return upperBody.empty() ? 0 : upperBody.back(); }
};

struct Fighter
{
    Character* character = nullptr;
    CharacterCombat* combat = nullptr;
    HandMovement* movement = nullptr;
    HandAnimator* animator = nullptr;
    CombatTargetTrigger* detector = nullptr;

    CombatBaseState* State() const { return combat->CurrentState(); }
    int Health() const { return character->Health().Health(); }
    // The clip events of the attack clips.
    void OpenHitWindow() const { animator->CombatAnimationStarted.Invoke(*animator); }
    void CloseHitWindow() const { animator->CombatAnimationEnded.Invoke(*animator); }
    void EndAnimation(int hash) const { animator->AnimationEnded.Invoke(*animator, hash); }
};

// Fighters of two teams that list each other (Blue and Red) plus a Green team that lists Blue while Blue does not
// list it. Fighters stand at y = 0 facing +z; a detector sees what the test enters by hand. A frame is 0.02 s, so
// that three frames (0.06 s) pass the hit check's 0.05 s and two (0.04 s) do not.
class FighterFixture : public ::testing::Test
{
protected:
    static constexpr float Frame = 0.02f;

    FighterFixture()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
        SetField(*blue, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*red)});
        SetField(*red, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*blue)});
        SetField(*green, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*blue)});
    }

    ~FighterFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A fighter at (x, 0, z), body radius 0.5, bare-handed (range 2, 1 s between attacks) unless given a weapon
    // data; `configure` runs on the combat before the character is initialised.
    template <class Configure = void (*)(CharacterCombat&)>
    Fighter MakeFighter(
        const std::string& name, CombatTeam& team, float x, float z, Configure configure = [](CharacterCombat&) {})
    {
        using namespace Quorvane;
        Fighter fighter;
        engine::GameObject& root = Scene().CreateGameObject(name);
        root.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.5f);
        fighter.character = &root.AddComponent<Character>();
        engine::GameObject& mesh = Scene().CreateGameObject("Mesh", &root.GetTransform());
        fighter.movement = &root.AddComponent<HandMovement>();
        fighter.movement->SetRotationMesh(mesh.GetTransform());
        fighter.animator = &mesh.AddComponent<HandAnimator>();
        engine::GameObject& combatObject = Scene().CreateGameObject("Combat", &root.GetTransform());
        fighter.combat = &combatObject.AddComponent<CharacterCombat>();
        fighter.detector = &parts.GiveTo(*fighter.combat, Scene(), combatObject.GetTransform());
        SetField(*fighter.character, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(*fighter.character, "_movement", engine::Ref<Characters::CharacterMovementBase>(*fighter.movement));
        SetField(*fighter.character, "_characterAnimator",
                 engine::Ref<Characters::Animations::CharacterAnimator>(*fighter.animator));
        SetField(*fighter.character, "_combat", engine::Ref<CharacterCombat>(*fighter.combat));
        SetField(*fighter.character, "_team", engine::Ref<CombatTeam>(team));
        SetField(*fighter.character, "_leftHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Left", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        SetField(*fighter.character, "_rightHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Right", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        configure(*fighter.combat);
        fighter.character->Construct({}, {}, {}, {});
        fighter.character->Initialize();
        return fighter;
    }

    // What the physics reports when the target's body touches or leaves the fighter's detector.
    static void Enter(const Fighter& fighter, const Fighter& target)
    {
        fighter.detector->OnTriggerEnter(*target.character->GetGameObject().GetComponent<engine::Collider>());
    }
    static void Exit(const Fighter& fighter, const Fighter& target)
    {
        fighter.detector->OnTriggerExit(*target.character->GetGameObject().GetComponent<engine::Collider>());
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine.Step();
    }
    // Steps until the fighter is in an attack state (at most 5 s); false when it never attacks.
    bool FramesUntilAttack(const Fighter& fighter)
    {
        for (int i = 0; i < 250; ++i)
        {
            if (fighter.combat->CurrentStateIsAttackState())
                return true;
            engine.Step();
        }
        return fighter.combat->CurrentStateIsAttackState();
    }

    static int Hash(const char* name) { return AnimationsCharacter::GetHash(name); }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    CombatParts parts;
    std::unique_ptr<CombatTeam> blue = std::make_unique<CombatTeam>();
    std::unique_ptr<CombatTeam> red = std::make_unique<CombatTeam>();
    std::unique_ptr<CombatTeam> green = std::make_unique<CombatTeam>();
    std::vector<std::unique_ptr<WeaponStaticData>> weapons;
    engine::testing::TestEngine engine;
};

} // namespace QuorvaneTests
