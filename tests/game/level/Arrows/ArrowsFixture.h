#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Arrows/ArrowCreatorPooled.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/PointingArrow.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// Counts the pop effects the arrows play, by type.
class CountingParticles final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    void PlayParticles(Quorvane::VFX::ParticlesType type, const engine::Vector3&, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
        Count(type);
    }
    void PlayParticles(Quorvane::VFX::ParticlesType type, const Quorvane::LocalTransformData::WorldData&) override
    {
        Count(type);
    }
    void PlayParticlesColored(Quorvane::VFX::ParticlesType type, const engine::Vector3&, const engine::Quaternion&,
                              const engine::Vector3&, const engine::Color&) override
    {
        Count(type);
    }
    void PlayParticlesColored(Quorvane::VFX::ParticlesType type, const Quorvane::LocalTransformData::WorldData&,
                              const engine::Color&) override
    {
        Count(type);
    }

    int airPoofs = 0;
    int others = 0;

private:
    void Count(Quorvane::VFX::ParticlesType type)
    {
        (type == Quorvane::VFX::ParticlesType::AirPoof ? airPoofs : others)++;
    }
};

// A flat walkable floor (80 x 80, its top at y 0, on the Static layer) over the game's content, the arrow pool of
// the content's arrow, the arrow path over it, an origin and a target; the walls, extra floor and the path's
// settings a test asks for.
class ArrowsTest : public ::testing::Test
{
protected:
    using ArrowPathVisualization = Quorvane::Environment::PointingArrows::ArrowPathVisualization;
    using ArrowCreatorPooled = Quorvane::Environment::PointingArrows::ArrowCreatorPooled;
    using PointingArrow = Quorvane::Environment::PointingArrows::PointingArrow;

    ArrowsTest() { SetUpLikeTheGame(t); }
    ~ArrowsTest() override
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        t->Scenes().UnloadAll();
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
    }

    // `pathFields` are the visualization's fields besides its ground layer; `extraObjects` more roots (each
    // followed by a comma).
    void Build(const std::string& pathFields = "", const std::string& extraObjects = "",
               const std::string& groundComponents = "")
    {
        const std::string json = R"({"objects": [)" + extraObjects + R"(
  {"name": "Ground", "layer": "Static", "components": [
    {"type": "BoxCollider", "fields": {"_size": [80, 0.1, 80], "_center": [0, -0.05, 0]}},
    {"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": true, "_center": [0, -0.05, 0], "_size": [80, 0.1, 80]}})" +
                                 groundComponents + R"(]},
  {"name": "Arrows", "components": [
    {"type": "ArrowCreatorPooled", "id": "creator", "fields": {"_arrowsPool": {
      "_template": {"prefab": "Level/PointingArrow"}, "_initialCount": 4, "_parent": {"ref": "pooled"}}}}],
   "children": [
    {"name": "ArrowPath", "components": [{"type": "ArrowPathVisualization", "id": "path", "fields": {)" +
                                 pathFields + R"("_groundLayer": {"value": 2}}}]},
    {"name": "PooledArrows", "id": "pooled"}]},
  {"name": "Origin"},
  {"name": "Target"}
]})";
        engine::Scene& scene = t.LoadSceneFromJson(json, "Arrows", "Arrows.json");
        particles = &scene.CreateGameObject("Particles").AddComponent<CountingParticles>();
        engine::GameObject& arrows = *scene.FindRoot("Arrows");
        creator = arrows.GetComponent<ArrowCreatorPooled>();
        path = arrows.GetTransform().Find("ArrowPath")->GetGameObject().GetComponent<ArrowPathVisualization>();
        origin = &scene.FindRoot("Origin")->GetTransform();
        target = &scene.FindRoot("Target")->GetTransform();
        creator->Construct(*particles);
        creator->Initialize();
        path->Construct(*creator);
        path->Initialize();
        // The navigation mesh is built in the first frame.
        t.Step();
    }

    // A hero (a Player with a body) standing at the point, which the arrows' triggers see.
    Quorvane::Characters::Player& MakeHero(const engine::Vector3& at)
    {
        engine::GameObject& root = t->Scenes().ActiveScene()->CreateGameObject("Hero");
        root.GetTransform().SetPosition(at);
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.4f);
        body.SetHeight(1.8f);
        body.SetCenter(engine::Vector3{0.0f, 0.9f, 0.0f});
        return root.AddComponent<Quorvane::Characters::Player>();
    }

    std::vector<PointingArrow*> Arrows() const
    {
        std::vector<PointingArrow*> arrows;
        for (const auto& arrow : path->SpawnedArrows())
            arrows.push_back(arrow.Get());
        return arrows;
    }
    int NotPopping() const
    {
        int count = 0;
        for (const auto& arrow : path->SpawnedArrows())
            count += arrow && !arrow->IsPoping() ? 1 : 0;
        return count;
    }
    // Until every pop has ended and its arrow is back in the pool.
    void LetThePopsEnd() { t.StepSeconds(1.0); }

    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b)
    {
        return engine::Vec::Distance(engine::Vector3{a.x, 0.0f, a.z}, engine::Vector3{b.x, 0.0f, b.z});
    }
    // The arrow's heading (its forward on the ground) against the way to the point.
    static float FacingDot(const PointingArrow& arrow, const engine::Vector3& point)
    {
        const engine::Vector3 forward = arrow.TargetRotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
        engine::Vector3 toward = point - arrow.TargetPosition();
        toward.y = 0.0f;
        return engine::Vec::Dot(engine::Vec::Normalized(engine::Vector3{forward.x, 0.0f, forward.z}),
                                engine::Vec::Normalized(toward));
    }

    engine::testing::TestEngine t;
    CountingParticles* particles = nullptr;
    ArrowCreatorPooled* creator = nullptr;
    ArrowPathVisualization* path = nullptr;
    engine::Transform* origin = nullptr;
    engine::Transform* target = nullptr;
};

} // namespace QuorvaneTests
