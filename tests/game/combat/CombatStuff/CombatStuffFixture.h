#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/DefaultCombatTarget.h"
#include "game/combat/CombatRegistration.h"
#include "game/combat/CombatStuff/AllGameCombatStuffContainer.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/combat/CombatStuff/IndicationZone.h"
#include "game/combat/CombatStuff/Projectile.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Combat::CombatTeam;
using Quorvane::Combat::DefaultCombatTarget;
using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::Weapons::AttackData;
using Quorvane::Environment::IndicationZones::IndicationZone;
using Quorvane::Environment::IndicationZones::IndicationZoneType;
using Quorvane::Environment::Projectiles::AllGameCombatStuffContainer;
using Quorvane::Environment::Projectiles::CombatStuffCreatorPooled;
using Quorvane::Environment::Projectiles::DamageZone;
using Quorvane::Environment::Projectiles::DamageZoneType;
using Quorvane::Environment::Projectiles::Projectile;
using Quorvane::Environment::Projectiles::ProjectileType;

// Writes down where each effect played; room made up front, so that frames a test measures allocate nothing.
class RecordingParticles final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    RecordingParticles() { played.reserve(4096); }
    std::vector<engine::Vector3> played;

    void PlayParticles(Quorvane::VFX::ParticlesType type, const engine::Vector3& position, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
        if (type != Quorvane::VFX::ParticlesType::None)
            played.push_back(position);
    }
    void PlayParticles(Quorvane::VFX::ParticlesType type, const Quorvane::LocalTransformData::WorldData& data) override
    {
        PlayParticles(type, data.Position, data.Rotation, data.Scale);
    }
    void PlayParticlesColored(Quorvane::VFX::ParticlesType type, const engine::Vector3& position,
                              const engine::Quaternion& rotation, const engine::Vector3& scale,
                              const engine::Color&) override
    {
        PlayParticles(type, position, rotation, scale);
    }
    void PlayParticlesColored(Quorvane::VFX::ParticlesType type, const Quorvane::LocalTransformData::WorldData& data,
                              const engine::Color&) override
    {
        PlayParticles(type, data);
    }
};

// A caller's list of targets a damage zone spares, kept by a component as the boss keeps his.
class SparedTargets final : public engine::Component, public Quorvane::Combat::ICombatTargetsList
{
public:
    std::vector<engine::Ref<ICombatTarget>> targets;
    const std::vector<engine::Ref<ICombatTarget>>& CombatTargets() const override { return targets; }
};

// A scene with physics (layer 8 is "Character"), templates of the three item families made in code, and a creator
// built over a container of them. Targets are placed destructible things (100 health, capsule radius 0.5) on the
// Character layer. A frame is 1/32 s, so that sums of frame times stay exact.
class CombatStuffFixture : public ::testing::Test
{
protected:
    static constexpr int CharacterLayer = 8;
    static constexpr float Frame = 1.0f / 32.0f;

    CombatStuffFixture()
    {
        engine::RegisterEngineTypes(engine->Components());
        Quorvane::Core::CoreRegistration::RegisterComponents(engine->Components());
        Quorvane::Combat::CombatRegistration::RegisterComponents(engine->Components());
        engine::PhysicsSettings physics;
        physics.layerNames[CharacterLayer] = "Character";
        engine->AddModule<engine::PhysicsWorld>(physics);
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
        SetField(*blue, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*red)});
        SetField(*red, "_enemyTeams", std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*blue)});
        templates = &Scene().CreateGameObject("Templates");
        templates->SetActive(false);
    }

    ~CombatStuffFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // An arrow-like projectile: linear progress, no arc unless asked, 10 wu/s, damage as given.
    Projectile& MakeProjectileTemplate(const std::string& name, bool damageEnabled, float arcPerMeter = 0.0f)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, &templates->GetTransform());
        auto& projectile = object.AddComponent<Projectile>();
        SetField(projectile, "_damageEnabled", damageEnabled);
        SetField(projectile, "_addToYPerFlyMeter", arcPerMeter);
        SetField(projectile, "_xzCurve", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        // A hump ending on the ground.
        SetField(
            projectile, "_yCurve",
            engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}));
        SetField(projectile, "_damageRadius", 0.1f);
        return projectile;
    }

    // A puddle: a first hit of 7, then 5 every 1/8 s for 1 s, then a fade of 1/2 s.
    DamageZone& MakeDamageZoneTemplate(const std::string& name)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, &templates->GetTransform());
        auto& zone = object.AddComponent<DamageZone>();
        SetField(zone, "_delayBetweenAttacks", 0.125f);
        SetField(zone, "_workingTime", 1.0f);
        SetField(zone, "_fadeTime", 0.5f);
        SetField(zone, "_attackData", AttackData(5, 0.0f, 0.0f, false, 0.0f));
        SetField(zone, "_initialHitAttackData", AttackData(7, 0.0f, 0.0f, false, 0.0f));
        return zone;
    }

    // A marker whose displayer sits on its own object and whose inner shape, full at (2, 1, 2), grows on x and z.
    IndicationZone& MakeIndicationZone(const std::string& name, engine::Transform* parent)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, parent);
        auto& zone = object.AddComponent<IndicationZone>();
        auto& displayer = object.AddComponent<Quorvane::Displayer::SpriteDisplayer>();
        engine::GameObject& inner = Scene().CreateGameObject("Inner", &object.GetTransform());
        inner.GetTransform().SetLocalScale(engine::Vector3{2.0f, 1.0f, 2.0f});
        SetField(zone, "_displayer", engine::Ref<Quorvane::Displayer::SpriteDisplayer>(displayer));
        SetField(zone, "_scaleTarget", engine::Ref<engine::Transform>(inner.GetTransform()));
        SetField(zone, "_scaleY", false);
        return zone;
    }
    IndicationZone& MakeIndicationZoneTemplate(const std::string& name)
    {
        return MakeIndicationZone(name, &templates->GetTransform());
    }

    // The creator over the given pools, constructed with the recording particles only, and initialised.
    CombatStuffCreatorPooled& MakeCreator(std::vector<AllGameCombatStuffContainer::ProjectilePoolData> projectiles,
                                          std::vector<AllGameCombatStuffContainer::DamageZonePoolData> damageZones,
                                          std::vector<AllGameCombatStuffContainer::IndicationZonePoolData> indications)
    {
        SetField(*container, "_projectilePrefabs", std::move(projectiles));
        SetField(*container, "_damageZonePrefabs", std::move(damageZones));
        SetField(*container, "_indicationZonePrefabs", std::move(indications));
        engine::GameObject& object = Scene().CreateGameObject("CombatStuff");
        object.GetTransform().SetPosition(engine::Vector3{5.0f, 1.0f, -3.0f});
        object.GetTransform().SetRotation(engine::Quaternion{0.7071068f, 0.0f, 0.7071068f, 0.0f});
        object.GetTransform().SetLocalScale(engine::Vector3{2.0f});
        particles = &Scene().CreateGameObject("Particles").AddComponent<RecordingParticles>();
        auto& creator = object.AddComponent<CombatStuffCreatorPooled>();
        SetField(creator, "_allGameCombatStuffContainer", engine::Ref<AllGameCombatStuffContainer>(*container));
        creator.Construct(nullptr, engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer>(*particles), nullptr);
        creator.Initialize();
        return creator;
    }

    // The usual creator: Fireball (damage off, 2 made), ArrowDefault (damage on, 1 made), PoisonGreenZone (1), and
    // Circle (2) and Cone70Deg (1).
    CombatStuffCreatorPooled& MakeUsualCreator()
    {
        return MakeCreator({{"fireball", 2, ProjectileType::Fireball, &MakeProjectileTemplate("Fireball", false)},
                            {"arrow", 1, ProjectileType::ArrowDefault, &MakeProjectileTemplate("Arrow", true)}},
                           {{"poison", 1, DamageZoneType::PoisonGreenZone, &MakeDamageZoneTemplate("Poison")}},
                           {{"circle", 2, IndicationZoneType::Circle, &MakeIndicationZoneTemplate("Circle")},
                            {"cone", 1, IndicationZoneType::Cone70Deg, &MakeIndicationZoneTemplate("Cone")}});
    }

    // A destructible thing of the team with its body on the Character layer; `extraCollider` gives it a second one.
    DefaultCombatTarget& MakeTarget(const std::string& name, const engine::Vector3& position, CombatTeam* team,
                                    bool extraCollider = false)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.SetLayer(CharacterLayer);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.5f);
        if (extraCollider)
            object.AddComponent<engine::SphereCollider>().SetRadius(0.6f);
        auto& target = object.AddComponent<DefaultCombatTarget>();
        SetField(target, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(target, "_team", engine::Ref<CombatTeam>(team));
        target.Initialize();
        return target;
    }

    static int HealthOf(DefaultCombatTarget& target) { return target.Health().Health(); }

    // The items under the creator, in their order.
    std::vector<engine::GameObject*> Items(CombatStuffCreatorPooled& creator)
    {
        std::vector<engine::GameObject*> items;
        for (int i = 0; i < creator.GetTransform().ChildCount(); ++i)
            items.push_back(&creator.GetTransform().GetChild(i)->GetGameObject());
        return items;
    }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    std::unique_ptr<CombatTeam> blue = std::make_unique<CombatTeam>();
    std::unique_ptr<CombatTeam> red = std::make_unique<CombatTeam>();
    std::unique_ptr<AllGameCombatStuffContainer> container = std::make_unique<AllGameCombatStuffContainer>();
    engine::testing::TestEngine engine;
    engine::GameObject* templates = nullptr;
    RecordingParticles* particles = nullptr;
};

} // namespace QuorvaneTests
