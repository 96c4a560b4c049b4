#pragma once

#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Contracts/MapInteractablePoint.h"

namespace engine
{
class Text;
}

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Map
{

// A location on the map: a tap asks the map to travel there, unless the player is already in that scene.
class MapLoadScenePoint final : public MapInteractablePoint
{
public:
    // The label shows the scene's display name.
    void Initialize() override;
    void Activate() override;
    // Asks the scene changer for the scene; the map window answering RequestedToLoadMap calls it.
    void LoadScene();

    Core::SceneData* SceneToLoad() const { return _sceneToLoad.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Core::SceneData> _sceneToLoad;
    engine::Ref<engine::Text> _locationName;
};

} // namespace Quorvane::Map
