#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Movement/GroundDetector.h"
#include "tests/game/core/support/Fields.h"

namespace QuorvaneTests
{

// What the hero's direction movement needs to run, put on a character's object: a capsule controller (height 2,
// radius 0.5), the movement with its normal and sprint data, a rotation mesh child facing +z, and the ground ray
// child 0.05 above the feet against the default layer only. The data assets stay the caller's.
struct DirectionMovementRig
{
    Quorvane::Characters::CharacterDirectionMovement* movement = nullptr;
    engine::CharacterController* controller = nullptr;
    Quorvane::Characters::GroundDetector* detector = nullptr;
    engine::Transform* mesh = nullptr;

    static DirectionMovementRig Fit(engine::Scene& scene, Quorvane::Characters::Character& character,
                                    Quorvane::Characters::MovementData& normalData,
                                    Quorvane::Characters::MovementData& sprintData)
    {
        using namespace Quorvane::Characters;
        DirectionMovementRig rig;
        engine::GameObject& root = character.GetGameObject();
        rig.controller = &root.AddComponent<engine::CharacterController>();
        rig.controller->SetCenter(engine::Vector3{0.0f, 1.0f, 0.0f});
        rig.movement = &root.AddComponent<CharacterDirectionMovement>();
        engine::GameObject& mesh = scene.CreateGameObject("Mesh");
        mesh.GetTransform().SetParent(&root.GetTransform(), false);
        rig.mesh = &mesh.GetTransform();
        engine::GameObject& ground = scene.CreateGameObject("Ground");
        ground.GetTransform().SetParent(&root.GetTransform(), false);
        ground.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 0.05f, 0.0f});
        rig.detector = &ground.AddComponent<GroundDetector>();
        SetField(*rig.detector, "_groundLayer", engine::LayerMask{1});
        SetField(*rig.movement, "_movementData", engine::Ref<MovementData>(normalData));
        SetField(*rig.movement, "_sprintMovementData", engine::Ref<MovementData>(sprintData));
        SetField(*rig.movement, "_charaterController", engine::Ref<engine::CharacterController>(*rig.controller));
        SetField(*rig.movement, "_groundDetector", engine::Ref<GroundDetector>(*rig.detector));
        SetField(*rig.movement, "_rotationMesh", engine::Ref<engine::Transform>(mesh.GetTransform()));
        SetField(character, "_movement", engine::Ref<CharacterMovementBase>(*rig.movement));
        return rig;
    }
};

} // namespace QuorvaneTests
