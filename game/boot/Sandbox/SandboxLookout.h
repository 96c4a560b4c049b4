#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}
namespace Quorvane::Displayer
{
class CanvasGroupDisplayer;
}
namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Boot
{

// The sandbox's lookout: its panel shows until the hero steps into the zone, fades out while the hero is inside
// and fades back in once the hero has left.
class SandboxLookout final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFirstEntered(Characters::Player& player);
    void OnLastExited(Characters::Player& player);

    engine::Ref<Triggers::PlayerTrigger> _zone;
    engine::Ref<Displayer::CanvasGroupDisplayer> _panel;
};

} // namespace Quorvane::Boot
