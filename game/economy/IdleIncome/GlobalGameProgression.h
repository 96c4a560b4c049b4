/*
 * Declares a component that answers whether a scene is finished and raises an event when one
 * becomes so. The saved flags are its only record: it keeps no list in memory, so every query goes
 * to the save system.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"

namespace Quorvane::Core::GameProgression
{

// The record of finished scenes: scene short name + "_completed" in the global scope.
class GlobalGameProgression final : public engine::Component, public IGlobalGameProgression
{
public:
    // Call before marking or asking: without a save system, each scene counts as unfinished and no
    // flag is written.
    void Construct(engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem, engine::Ref<ISceneChanger> sceneChanger);
    // Nothing to set up.
    void Initialize() {}

    SceneFinishedEvent& SceneFinished() override { return _sceneFinished; }
    void MarkCurrentSceneProgressAsFinished() override;
    void MarkSceneProgressAsFinished(SceneData& sceneData) override;
    bool IsSceneProgressionCompleted(const SceneData& sceneData) const override;

private:
    engine::Ref<ISceneChanger> _sceneChanger;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    SceneFinishedEvent _sceneFinished;
};

} // namespace Quorvane::Core::GameProgression
