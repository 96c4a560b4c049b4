#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Environment::Doors
{

class Door;

// Keeps a door locked in whatever state it has until a progression step is completed; a door whose step is done
// already (in this run or an earlier one) is never locked.
class DoorBlocker final : public engine::Component
{
public:
    bool IsBlocking() const { return _blocking; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStepCompleted(Level::Progression::ProgressTarget& step);

    engine::Ref<Door> _doorToBlock;
    engine::Ref<Level::Progression::ProgressTarget> _openAfter;
    bool _blocking = false;
};

} // namespace Quorvane::Environment::Doors
