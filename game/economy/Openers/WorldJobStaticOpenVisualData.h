#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/Openers/Contracts/WorkSpeedType.h"

#include <string>

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::WorldJobs
{

// One look of a world job: its card's name, icon and speed label, whether it is worked by magic, and the speed
// factor the job's work runs at.
class WorldJobStaticOpenVisualData final : public StaticOpenVisualData
{
public:
    static constexpr float DEFAULT_PERCENTS_AMOUNT = 100.0f;

    const std::string& FancyName() const override { return _fancyName; }
    engine::Sprite* Icon() const override { return _icon.Get(); }
    // The speed factor in percent, to the nearest integer, ties to even (0.125 gives 12, 0.375 gives 38).
    int WorkSpeed() const override;

    bool IsMagical() const { return _isMagical; }
    // The job's speed factor. [Units: times the plain speed]
    float SpeedMultiplier() const { return _speedMultiplier; }
    WorkSpeedType GetWorkSpeedType() const { return _workSpeedType; }
    // Either may be null.
    WorldResources::WorldResourceType* OriginalResource() const { return _originalResource.Get(); }
    WorldResources::WorldResourceType* ProducedResource() const { return _producedResource.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "Fancy Name";
    engine::Ref<engine::Sprite> _icon;
    bool _isMagical = false;
    float _speedMultiplier = 1.0f;
    WorkSpeedType _workSpeedType = WorkSpeedType::WorkSpeed;
    engine::Ref<WorldResources::WorldResourceType> _originalResource;
    engine::Ref<WorldResources::WorldResourceType> _producedResource;
};

} // namespace Quorvane::WorldJobs
