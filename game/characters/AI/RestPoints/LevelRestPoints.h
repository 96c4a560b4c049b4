#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"

#include <vector>

namespace Quorvane::Characters
{

// The scene's rest points, in the designer's order: of two equally near free points the earlier is taken.
class LevelRestPoints final : public engine::Component, public IRestPointProvider
{
public:
    // Before the characters start: every point forgets its claim and initialises its trigger.
    void Initialize();

    RestPoint* TryGetClosestRestPoint(const engine::Vector3& worldPosition, const Character& character) override;
    RestPoint* TryGetClosestRestPointInBounds(const engine::Vector3& worldPosition, const Character& character,
                                              const std::vector<engine::Ref<AI::ZoneBounds>>& zoneBounds) override;

    void SetRestPoints(std::vector<engine::Ref<RestPoint>> restPoints) { _restPoints = std::move(restPoints); }
    const std::vector<engine::Ref<RestPoint>>& RestPoints() const { return _restPoints; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    RestPoint* Closest(const engine::Vector3& worldPosition, const Character& character,
                       const std::vector<engine::Ref<AI::ZoneBounds>>* zoneBounds) const;

    std::vector<engine::Ref<RestPoint>> _restPoints;
};

} // namespace Quorvane::Characters
