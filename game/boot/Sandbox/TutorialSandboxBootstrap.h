#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The tutorial sandbox's own step, after the default bootstrap: the joystick lesson is armed for
// `_joystickTutorialActivationsCount` touches, as a new player's first scene arms it. The scene's detailed arrows
// start through its sawmill step. A missing reference is an error naming this step and the field.
class TutorialSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    // Touches the lesson lasts. [Limit: >= 0; 0 shows no lesson]
    int _joystickTutorialActivationsCount = 2;
};

} // namespace Quorvane::Boot
