#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::FisherHouse
{
class EndlessRaidBringItemsFakeTarget;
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

namespace Quorvane::Environment::FisherHouse
{

// The boat the fisher house builds without end: its bar never quite fills. Every opened build step and every
// completed loop of the endless goods loop counts as one loop, and after n loops the bar stands at
// 1 - (1 - _addToProgressPerLoop)^n (each loop adds a third of what is missing with 0.33). Nothing is saved: the
// fill is rebuilt at each start from the steps and the loop's saved index. The bar shows while the hero stands
// by the boat once the fill is above 0, and with each new loop.
class FakeBuildingBoat final : public engine::Component
{
public:
    // Before Initialize.
    void Construct(Level::FisherHouse::EndlessRaidBringItemsFakeTarget& endlessRaidBringItems);
    // After the endless loop's Initialize; a missing bar, trigger or loop is a configuration error.
    void Initialize();

    // Null until constructed.
    Level::FisherHouse::EndlessRaidBringItemsFakeTarget* EndlessItemTarget() const
    {
        return _endlessRaidBringItems.Get();
    }
    bool IsInitialized() const { return _initialized; }
    int CompletedLoopsCount() const { return _completedLoopsCount; }
    float CompletedPercentage() const { return _completedPercentage; }
    bool ShouldShowUI() const { return _completedPercentage > 0.0f; }
    // The fill after that many loops: 0 for none.
    float GetProgressFromCompletedLoops(int completedLoops) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void SetCompletedLoopsCount(int completedLoops);
    void AddLoop();
    void OnBuildTargetCompleted(Level::Progression::ProgressTarget& target);
    void OnLoopCompleted(int completedLoops);
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);

    std::vector<engine::Ref<SpendZone::OpenTileBySpendZone>> _buildTargets;
    // [Limit: 0 to 1]
    float _addToProgressPerLoop = 0.33f;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<UI::World::AnimatedProgressBar> _progressBar;
    engine::Ref<Level::FisherHouse::EndlessRaidBringItemsFakeTarget> _endlessRaidBringItems;
    int _completedLoopsCount = 0;
    float _completedPercentage = 0.0f;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::FisherHouse
