#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::SpendZone
{
class OpenTileBySpendZone;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::World
{
class AnimatedProgressBar;
}

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::Environment::FisherHouse
{

// The fisher house's real boat: its bar fills in equal parts with the opened build steps (1 / (steps + 1) each)
// and becomes full when the finishing opener shows a variant; then the listed objects are switched off. Nothing
// is saved: the fill is rebuilt from the steps at each start. It works once Initialize is called; the fisher
// house's step holds it without starting it.
class BuildingBoat final : public engine::Component
{
public:
    static constexpr float FULL_COMPLETED_PERCENTAGE = 1.0f;

    // A missing finishing step, bar or trigger is a configuration error.
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    float CompletedPercentage() const { return _completedPercentage; }
    float AddPerBuildTarget() const { return 1.0f / static_cast<float>(_buildTargets.size() + 1); }
    bool ShouldShowUI() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void FinishBoat();
    void OnBuildTargetCompleted(Level::Progression::ProgressTarget& target);
    void OnFinishVisualizedVariant(WorldJobs::Openers::WorldOpener& opener, int variant);
    void OnFinishCompleted(Level::Progression::ProgressTarget& target);
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);

    engine::Ref<WorldJobs::Openers::WorldOpener> _finishTarget;
    std::vector<engine::Ref<SpendZone::OpenTileBySpendZone>> _buildTargets;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<UI::World::AnimatedProgressBar> _progressBar;
    float _completedPercentage = 0.0f;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::FisherHouse
