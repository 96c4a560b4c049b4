#pragma once

#include "engine/core/Ref.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/ZoneBounds.h"

#include <vector>

namespace Quorvane::Characters
{

// The brain of a worker: takes the doable jobs whose working points lie in its job bounds.
class WorkerAI final : public CharacterAI
{
public:
    void SetJobBounds(std::vector<engine::Ref<ZoneBounds>> jobBounds) { _jobBounds = std::move(jobBounds); }
    const std::vector<engine::Ref<ZoneBounds>>& JobBounds() const { return _jobBounds; }
    // True without bounds, else when some bounds hold the point.
    bool PointInJobBounds(const engine::Vector3& position) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}
    void OnLogicBecameEnabled() override {}
    void OnLogicBecameDisabled() override {}

private:
    std::vector<engine::Ref<ZoneBounds>> _jobBounds;
};

} // namespace Quorvane::Characters
