#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <vector>

namespace Quorvane::Buildings
{
class BuildingOpener;
}

namespace Quorvane::CameraStuff
{
class DefaultMainCameraProvider;
}

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
class LevelCharacters;
class Player;
class PlayerJoystickInput;
} // namespace Quorvane::Characters

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Core::VFX
{
class GlobalInstancedParticlesPlayer;
}

namespace Quorvane::MetaStorages
{
class MainMetaStorage;
}

namespace Quorvane::Progression
{
class LevelProgression;
class ProgressTarget;
} // namespace Quorvane::Progression

namespace Quorvane::SpendZone
{
class OpenTileBySpendZone;
}

namespace Quorvane::UI
{
class InputCanvas;
class MainCanvas;
} // namespace Quorvane::UI

namespace Quorvane::WorldResources
{
class AllGameWorldResources;
class PoolWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Boot
{

// The world sandbox's start: the resource creator and the level progression constructed and started, the spend
// zones' patches of ground started before their zones, then the progression loaded: a tile behind its spend zone,
// then a building opener. With nobody to pay the zones, the sandbox completes the tile's step after
// `_completeTileStepAfter` seconds and the opener after `_completeBuildingOpenerAfter`, each only when it is not
// opened already, so that a run shows the reveal and the construction under way; a start over a store that has
// them opened shows both finished at once. Beside them stands a resource stack offer: the hero walks into it, the
// claim screen opens, and a claim pays the stack into the inventory (every load offers it again).
class WorldSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override;

    SpendZone::OpenTileBySpendZone* TileStep() const { return _tileStep.Get(); }
    Buildings::BuildingOpener* BuildingOpener() const { return _buildingOpener.Get(); }
    Progression::LevelProgression* LevelProgression() const { return _levelProgression.Get(); }
    Characters::Player* Player() const { return _player.Get(); }
    MetaStorages::MainMetaStorage* MainMetaStorage() const { return _mainMetaStorage.Get(); }
    UI::MainCanvas* MainCanvas() const { return _mainCanvas.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void RequireField(bool present, const char* field) const;
    void CompleteIfNotOpened(Progression::ProgressTarget& step);

    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<WorldResources::AllGameWorldResources> _allGameWorldResources;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<SpendZone::OpenTileBySpendZone> _tileStep;
    engine::Ref<Buildings::BuildingOpener> _buildingOpener;
    // From the start. [Units: s] [Limit: >= 0]
    float _completeTileStepAfter = 1.0f;
    // From the start. [Units: s] [Limit: >= 0]
    float _completeBuildingOpenerAfter = 3.0f;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Characters::PlayerJoystickInput> _joystickInput;
    engine::Ref<UI::InputCanvas> _inputCanvasTemplate;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<Core::VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<UI::InputCanvas> _inputCanvas;
    std::vector<engine::Ref<WorldResources::WorldResourceType>> _allSceneMainResources;
    float _passedTime = 0.0f;
    // Until Bootstrap runs, nothing is due.
    bool _tileStepDone = true;
    bool _buildingOpenerDone = true;
};

} // namespace Quorvane::Boot
