#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/tools/Autoplay/ICutsceneEndsRecorder.h"

namespace Quorvane::Characters
{
class Player;
}
namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}
namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Boot
{

// The cut-scene sandbox's own step, after the default bootstrap: the ground arrows lead the hero from his start
// past the trigger to the lamp, and his first entry into the trigger plays the cut-scene once through the scene's
// cut-scene player (which pops the arrows while it plays and lets them come back after), counting the ends its
// callback receives. A missing reference is an error naming this step and the field.
class CutsceneSandboxTrigger final : public Core::Bootstrapper, public Tools::Autoplay::ICutsceneEndsRecorder
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    // The sandbox's road reads it to check the end's order.
    int CutsceneEndsReceived() const override { return _cutsceneEndsReceived; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnHeroEntered(Characters::Player& hero);

    engine::Ref<Triggers::PlayerTrigger> _trigger;
    engine::Ref<Level::Cutscenes::TimelineCutscene> _cutscene;
    engine::Ref<engine::Transform> _hero;
    engine::Ref<engine::Transform> _lamp;
    int _cutsceneEndsReceived = 0;
};

} // namespace Quorvane::Boot
