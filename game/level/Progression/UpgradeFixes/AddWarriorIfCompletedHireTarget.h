#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Combat::PlayerSquad
{
class GlobalPlayerSquadData;
}

namespace Quorvane::Level::Progression
{
class HireCharacterProgressionTarget;
}

namespace Quorvane::Level::Progression::UpgradeFixes
{

// Mends games saved before a completed hire step put its soldier in the roster: at the first frame, a hire step
// that is done while the roster holds no soldier of its provider's key gets that soldier added, moved up to the
// level asked for.
class AddWarriorIfCompletedHireTarget final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its hire step is a configuration error.
    void Start() override;

private:
    engine::Ref<HireCharacterProgressionTarget> _hireProgressionTarget;
    int _targetSoldierLevel = 1;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquad;
};

} // namespace Quorvane::Level::Progression::UpgradeFixes
