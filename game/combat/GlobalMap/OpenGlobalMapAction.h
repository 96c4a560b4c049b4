#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Map
{

class IGlobalMap;

// A zone in a scene that opens the world map when the hero walks in: he stops, stands on the teleport point facing
// its forward direction, and the map opens. Each new entry opens it again.
class OpenGlobalMapAction final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFirstItemEntered(Characters::Player& player);

    engine::Ref<engine::Transform> _playerTeleportPoint;
    engine::Ref<Triggers::PlayerTrigger> _trigger;
    engine::Ref<IGlobalMap> _globalMap;
};

} // namespace Quorvane::Map
