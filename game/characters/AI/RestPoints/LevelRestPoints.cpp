/*
 * Finds the nearest rest point a character may use, with or without a limit to given zones. Both
 * public searches share Closest, which filters by RestPoint::IsFreeFor and then by zone before
 * comparing distances. The search claims nothing: the caller has to claim the result through
 * SetCharacter, or another character can be given the same point.
 */
#include "game/characters/AI/RestPoints/LevelRestPoints.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/ZoneBounds.h"

#include <glm/geometric.hpp>

namespace Quorvane::Characters
{

void LevelRestPoints::Initialize()
{
    for (const auto& point : _restPoints)
        if (RestPoint* restPoint = point.Get())
            restPoint->Initialize();
}

RestPoint* LevelRestPoints::TryGetClosestRestPoint(const engine::Vector3& worldPosition, const Character& character)
{
    return Closest(worldPosition, character, nullptr);
}

RestPoint* LevelRestPoints::TryGetClosestRestPointInBounds(const engine::Vector3& worldPosition,
                                                           const Character& character,
                                                           const std::vector<engine::Ref<AI::ZoneBounds>>& zoneBounds)
{
    return Closest(worldPosition, character, &zoneBounds);
}

// A null zoneBounds means no zone test at all, while an empty list is still passed to the test.
// Returns null when no point passes.
RestPoint* LevelRestPoints::Closest(const engine::Vector3& worldPosition, const Character& character,
                                    const std::vector<engine::Ref<AI::ZoneBounds>>* zoneBounds) const
{
    RestPoint* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& point : _restPoints)
    {
        RestPoint* restPoint = point.Get();
        if (!restPoint || !restPoint->IsFreeFor(character))
            continue;
        const engine::Vector3 position = restPoint->Position();
        if (zoneBounds && !AI::ZoneBounds::PositionInAnyOfBounds(position, *zoneBounds))
            continue;
        const engine::Vector3 offset = position - worldPosition;
        // Squared distances order points just as real ones do and save the root: 3 and 4 units
        // away compare as 9 and 16. Height counts too.
        const float distance = glm::dot(offset, offset);
        // Strictly nearer only, so a tie stays with the earlier point.
        if (!best || distance < bestDistance)
        {
            best = restPoint;
            bestDistance = distance;
        }
    }
    return best;
}

void LevelRestPoints::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_restPoints", _restPoints);
}

} // namespace Quorvane::Characters
