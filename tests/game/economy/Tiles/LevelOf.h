#pragma once

// A level of one progression group over the given steps, with a level locator that holds the camera highlighter:
// what a scene's bootstrap sets up before it loads the progression.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/economy/Tiles/TileFixture.h"

#include <vector>

namespace QuorvaneTests
{

inline Quorvane::Core::LevelServices& MakeLevelServices(engine::Scene& scene, RecordingHighlighter*& highlighter)
{
    auto& level = scene.CreateGameObject("LevelServices").AddComponent<Quorvane::Core::LevelServices>();
    level.Initialize();
    highlighter = &scene.CreateGameObject("Highlighter").AddComponent<RecordingHighlighter>();
    level.BindAs<RecordingHighlighter, Quorvane::CameraStuff::ICameraTargetHighlighter>(*highlighter);
    return level;
}

// Constructed and initialised (every step set up and hidden, its data loaded); not yet activated.
inline Quorvane::Progression::LevelProgression&
MakeProgression(engine::Scene& scene, const std::vector<Quorvane::Level::Progression::ProgressTarget*>& steps,
                Quorvane::WorldResources::IWorldResourceCreator& creator,
                Quorvane::Core::SaveLoad::ISaveLoadSystem& saveLoad)
{
    auto& progression = scene.CreateGameObject("Progression").AddComponent<Quorvane::Progression::LevelProgression>();
    Quorvane::Progression::ProgressionGroup group;
    std::vector<engine::Ref<Quorvane::Level::Progression::ProgressTarget>> refs;
    for (auto* step : steps)
        refs.emplace_back(*step);
    SetField(group, "_progressionTargetsGroup", refs);
    SetField(group, "_saveAfter", Quorvane::Progression::SavingType::EachTarget);
    SetField(progression, "_fullProgression", std::vector<Quorvane::Progression::ProgressionGroup>{group});
    progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(creator),
                          engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(saveLoad));
    progression.Initialize();
    return progression;
}

} // namespace QuorvaneTests
