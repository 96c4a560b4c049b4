/*
 * Gives visual tests a running engine and builders for looks, parts and renderers that need no
 * content files. Meshes, materials and looks are kept in vectors of the fixture, while the objects
 * that show them live in the scene. Names tie the two sides together: the builders derive each
 * asset's name from the caller's, and MeshName and MaterialName read back from a renderer what it
 * shows at the moment.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::Character;
using Quorvane::Characters::Visual::CharacterData;
using Quorvane::Characters::Visual::CharacterVisual;
using Quorvane::Characters::Visual::VisualMeshData;

// A test engine with tweens and an empty scene, and looks made in code. A frame is 1/20 s.
class VisualsFixture : public ::testing::Test
{
protected:
    // For tests that count in frames: a quarter of a second is 5 of them.
    static constexpr float Frame = 0.05f;

    VisualsFixture()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::TweenManager>();
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
    }
    // The flag goes up before the members are destroyed, so it is set while `engine` takes the
    // scene down.
    ~VisualsFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    // Dereferences without a check, so it needs the scene that the constructor loaded to be still
    // active.
    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    engine::Mesh& NewMesh(const std::string& name)
    {
        // The vector holds pointers, so when it grows only these move. References returned earlier
        // stay valid.
        return *meshes.emplace_back(std::make_unique<engine::Mesh>(name));
    }
    engine::Material& NewMaterial(const std::string& name)
    {
        engine::Material& material = *materials.emplace_back(std::make_unique<engine::Material>());
        material.SetName(name);
        return material;
    }
    // A part with its own mesh, material and, unless told otherwise, hit material, all named after it.
    VisualMeshData Part(const std::string& name, bool withHitMaterial = true)
    {
        VisualMeshData part;
        // The part only refers to its assets; the fixture's vectors own them.
        part.Mesh.Reset(&NewMesh(name));
        part.Material.Reset(&NewMaterial(name));
        if (withHitMaterial)
            part.HitMaterial.Reset(&NewMaterial(name + "Hit"));
        // Without a hit material the field keeps its default state.
        return part;
    }
    // NewLook("Blue") makes a body whose mesh and material are both called "BlueBody", with the
    // hit material "BlueBodyHit", and likewise a head from "BlueHead".
    CharacterData& NewLook(const std::string& name, bool withHitMaterials = true)
    {
        CharacterData& look = *looks.emplace_back(std::make_unique<CharacterData>());
        look.SetName(name);
        SetField(look, "_bodyMesh", Part(name + "Body", withHitMaterials));
        SetField(look, "_headMesh", Part(name + "Head", withHitMaterials));
        return look;
    }
    // A look renderer: a mesh renderer and a mesh filter on a bone below `parent`.
    engine::MeshRenderer& NewRenderer(engine::GameObject& parent, const std::string& name)
    {
        engine::GameObject& bone = Scene().CreateGameObject(name, &parent.GetTransform());
        bone.AddComponent<engine::MeshFilter>();
        return bone.AddComponent<engine::MeshRenderer>();
    }
    // Gives "none" when no material is set, so a test can compare names without a null check of
    // its own.
    static std::string MaterialName(const engine::Renderer& renderer)
    {
        return renderer.SharedMaterial() ? renderer.SharedMaterial()->Name() : "none";
    }
    static std::string MeshName(const engine::Renderer& renderer)
    {
        // A missing filter and a filter without a mesh both give "none".
        const auto* filter = renderer.GetComponent<engine::MeshFilter>();
        return filter && filter->SharedMesh() ? filter->SharedMesh()->Name() : "none";
    }

    // Declared before the engine, so that assets outlive the scene that refers to them.
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<std::unique_ptr<CharacterData>> looks;
    // Members are destroyed in reverse order: the engine with its scene first, then the looks, and
    // last the materials and meshes that the looks refer to. Moving this line up would break that.
    engine::testing::TestEngine engine;
};

} // namespace QuorvaneTests
