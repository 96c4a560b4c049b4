#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Visuals/DragonVisualType.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"
#include "game/level/Dragon/DragonFeedProgress.h"

#include <string_view>
#include <vector>

namespace Quorvane::Core
{
class ISceneChanger;
class SceneData;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Characters
{
class Character;
namespace Visual
{
class DragonVisualData;
}
} // namespace Quorvane::Characters

namespace Quorvane::Dragon
{

class DragonFeedData;

// The player's dragon across scenes: whether the egg hatched, the chosen look and the feeding ladder. Once the egg
// has hatched, every load of a Default scene gets the dragon next to the hero 0.1 s after the load, following him;
// raid and technical scenes get none.
class GlobalPlayerDragon final : public engine::Component, public IProjectService
{
public:
    static constexpr std::string_view EGG_RAISED_KEY = "egg_raised";
    // The key as the game has always spelt it.
    static constexpr std::string_view SELECTED_DRAGON_VISUAL_KEY = "gradon_visual";
    // From a Default scene's load to its dragon. [Units: s]
    static constexpr float SPAWN_DELAY = 0.1f;

    // Hands the feed progress the save system and the feed data. A missing dragon template, feed data or skin, and
    // a feed list that is empty or asks for less than 1, are configuration errors.
    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger);
    // After the save system has loaded: reads the feed place, the hatched flag and the look, and listens to the
    // scene changes; outside a load it checks the current scene for a dragon at once.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // Neither spawns a dragon: in the visit the egg hatches, the look choice made it.
    void MarkEggAsRaised();
    void SetDragonVisualType(Characters::Visual::DragonVisualType dragonType);
    // The skin of the chosen look; the first skin when none has it.
    Characters::Visual::DragonVisualData& GetDragonVisual() const;
    // Only in a scene with a player provider (and a hero) and a characters creator: the dragon at the hero, facing
    // his way, following him in the chosen skin.
    void TrySpawnDragon();

    bool EggRaised() const { return _eggRaised; }
    // As saved: a value no skin has still reads as saved, GetDragonVisual falls back.
    int DragonVisual() const { return _dragonVisual; }
    Dragon::DragonFeedProgress& DragonFeedProgress() { return _dragonFeedProgress; }
    const Dragon::DragonFeedProgress& DragonFeedProgress() const { return _dragonFeedProgress; }
    Dragon::DragonFeedData* DragonFeedData() const { return _dragonFeedData.Get(); }
    // The dragon of the current scene; null before its spawn and after the scene starts to go.
    Characters::Character* SpawnedDragon() const { return _dragon.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Counts a pending spawn down; on only while one is pending.
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const Core::SceneData& scene);
    void OnStartedLoadingScene(const Core::SceneData& scene);
    void CheckSpawn(const Core::SceneData& scene);
    [[noreturn]] void Misconfigured(std::string_view problem) const;

    engine::Ref<Characters::Character> _dragonPrefab;
    engine::Ref<Dragon::DragonFeedData> _dragonFeedData;
    std::vector<engine::Ref<Characters::Visual::DragonVisualData>> _possibleVisuals;
    Dragon::DragonFeedProgress _dragonFeedProgress;
    engine::Ref<Characters::Character> _dragon;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    bool _eggRaised = false;
    // The chosen look's DragonVisualType, as saved.
    int _dragonVisual = 0;
    // Scaled seconds to a pending spawn; below 0 when none is pending. [Units: s]
    float _spawnDelayLeft = -1.0f;
    bool _initialized = false;
};

} // namespace Quorvane::Dragon
