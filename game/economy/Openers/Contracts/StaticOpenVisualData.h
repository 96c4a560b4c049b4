#pragma once

#include "engine/serialize/Asset.h"
#include "game/economy/Openers/Contracts/VisualTier.h"

#include <string>

namespace engine
{
class Sprite;
}

namespace Quorvane::WorldJobs
{

// The data of one selectable variant of an opener: a worker look, a job look, a building, a soldier level.
class StaticOpenVisualData : public engine::Asset
{
public:
    virtual const std::string& FancyName() const = 0;
    virtual engine::Sprite* Icon() const = 0;
    // The speed percentage shown on the variant's card.
    virtual int WorkSpeed() const { return _workSpeed; }

    VisualTier TierType() const { return _tierType; }
    bool IsRV() const { return _tierType == VisualTier::RV || _tierType == VisualTier::FakeRV; }
    bool IsFakeRV() const { return _tierType == VisualTier::FakeRV; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    VisualTier _tierType = VisualTier::Default;
    int _workSpeed = 100;
};

} // namespace Quorvane::WorldJobs
