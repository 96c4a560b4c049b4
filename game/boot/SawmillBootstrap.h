#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Tutorial::DetailedArrows
{
class DetailedArrowsTutorial;
}

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The sawmill scene's own step, after the default bootstrap: its step-by-step arrows get the scene's progression,
// hero and arrows, then start. A missing reference is an error naming this step and the field.
class SawmillBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<DefaultSceneBootstrap> _sceneBootstrap;
    engine::Ref<Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial> _detailedArrowsTutorial;
};

} // namespace Quorvane::Boot
