#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"

#include <string>

namespace Quorvane::Core::GameProgression::IdleIncome
{
class IdleIncomeData;
}

namespace Quorvane::WorldJobs
{

// One look of a building: its card's name and icon, and the income its scene produces once finished.
class BuildingStaticOpenVisualData final : public StaticOpenVisualData
{
public:
    const std::string& FancyName() const override { return _fancyName; }
    engine::Sprite* Icon() const override { return _icon.Get(); }
    // May be null.
    Core::GameProgression::IdleIncome::IdleIncomeData* IncomeData() const { return _incomeData.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "Fancy Name";
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<Core::GameProgression::IdleIncome::IdleIncomeData> _incomeData;
};

} // namespace Quorvane::WorldJobs
