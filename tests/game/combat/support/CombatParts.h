#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "tests/game/core/support/Fields.h"

#include <memory>

namespace QuorvaneTests
{

// The weapon data a fighter needs whatever it holds: the leg kick and bare hands. Declare it before the test
// engine, so that the data outlives the scenes that refer to it.
struct CombatParts
{
    CombatParts()
    {
        legWeapon->SetUniqueName("leg");
        legWeapon->SetHasCustomAnimations(false);
        bareHands->SetUniqueName("bare_hands");
        bareHands->SetHasCustomAnimations(false);
    }

    std::unique_ptr<Quorvane::Combat::Weapons::WeaponStaticData> legWeapon =
        std::make_unique<Quorvane::Combat::Weapons::WeaponStaticData>();
    std::unique_ptr<Quorvane::Combat::Weapons::WeaponStaticData> bareHands =
        std::make_unique<Quorvane::Combat::Weapons::WeaponStaticData>();

    // Gives the combat what its Initialize requires: both weapon data, a sword hold point and a detector sphere
    // (radius 5), the last two made under `owner`. Returns the detector.
    Quorvane::Combat::CombatTargetTrigger& GiveTo(Quorvane::Combat::CharacterCombat& combat, engine::Scene& scene,
                                                  engine::Transform& owner) const
    {
        using namespace Quorvane;
        engine::GameObject& hold = scene.CreateGameObject("SwordHoldPoint", &owner);
        engine::GameObject& sphere = scene.CreateGameObject("Detector", &owner);
        auto& collider = sphere.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        collider.SetRadius(5.0f);
        auto& detector = sphere.AddComponent<Combat::CombatTargetTrigger>();
        SetField(detector, "_collider", engine::Ref<engine::SphereCollider>(collider));
        SetField(combat, "_legWeapon", engine::Ref<Combat::Weapons::WeaponStaticData>(*legWeapon));
        SetField(combat, "_bareHandsWeapon", engine::Ref<Combat::Weapons::WeaponStaticData>(*bareHands));
        SetField(combat, "_swordHoldPoint",
                 engine::Ref<Characters::HoldPoint>(hold.AddComponent<Characters::HoldPoint>()));
        SetField(combat.EnemiesSearcher(), "_combatTargetDetector", engine::Ref<Combat::CombatTargetTrigger>(detector));
        return detector;
    }
};

} // namespace QuorvaneTests
