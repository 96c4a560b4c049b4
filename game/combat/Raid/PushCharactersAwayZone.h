#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <array>
#include <span>
#include <vector>

namespace engine
{
class Collider;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Environment::Raid
{

// Knocks every pushable character around the zone away from a point: the boss's landing and his fall.
class PushCharactersAwayZone final : public engine::Component
{
public:
    // From the zone's own position.
    void PushAllCharacters();
    // The sphere stays on the zone; the origin only sets the directions. The spared character is left alone
    // this once, as if excluded.
    void PushAllCharacters(const engine::Vector3& pushOrigin, const Characters::Character* spared = nullptr);
    void SetExcludedCharacters(std::span<Characters::Character* const> characters);

    float ZoneRadius() const { return _zoneRadius; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    static constexpr int MaxColliders = 32;

    bool IsExcluded(const Characters::Character* character) const;

    float _pushPower = 20.0f;
    // [Units: wu]
    float _zoneRadius = 5.0f;
    std::vector<engine::Ref<Characters::Character>> _excludeCharacters;

    // Reused by every push, so that pushing allocates nothing.
    std::array<engine::Collider*, MaxColliders> _colliders{};
};

} // namespace Quorvane::Environment::Raid
