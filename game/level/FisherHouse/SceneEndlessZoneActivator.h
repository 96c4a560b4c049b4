#pragma once

#include "engine/core/Ref.h"
#include "game/level/FisherHouse/EndlessZoneActivator.h"

namespace Quorvane::Core
{
class SceneData;
namespace GameProgression
{
class IGlobalGameProgression;
}
} // namespace Quorvane::Core

namespace Quorvane::Level::FisherHouse
{

// Runs the loop once the named scene has been finished. It never switches the loop on during a visit: a scene
// finished meanwhile starts the loop at the next scene start.
class SceneEndlessZoneActivator final : public EndlessZoneActivator
{
public:
    // Finds the game progression; a missing scene or service is a configuration error.
    void Initialize() override;
    bool EndlessZoneIsActive() const override;

    Core::SceneData* SceneToComplete() const { return _sceneToComplete.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Core::SceneData> _sceneToComplete;
    engine::Ref<Core::GameProgression::IGlobalGameProgression> _globalGameProgression;
};

} // namespace Quorvane::Level::FisherHouse
