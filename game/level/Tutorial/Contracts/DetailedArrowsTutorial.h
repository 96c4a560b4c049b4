#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
} // namespace Quorvane::Progression

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::SpendZones
{
class IResourceSpendZone;
}

namespace Quorvane::Tutorial::DetailedArrows
{

// The early scenes' arrows that lead the hero step by step to the progression's targets. The component stands so
// far as the scene steps use it: it keeps what it is handed and whether it has started. Its statics answer what the
// arrows and the workers' spend trips ask of a progression step: where its resources are paid.
class DetailedArrowsTutorial final : public engine::Component
{
public:
    void Construct(Progression::LevelProgression& levelProgression, Characters::Player& player,
                   Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization,
                   Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression);
    void Initialize() { _initialized = true; }

    bool IsConstructed() const { return static_cast<bool>(_player); }
    bool IsInitialized() const { return _initialized; }

    // A world opener's or a tile opener's spend zone and true; any other step, or none, gives null and false.
    static bool TryExtractSpendZoneFromTarget(const Level::Progression::ProgressTarget* progressTarget,
                                              SpendZones::IResourceSpendZone*& spendZone);
    // True when the character carries, or holds in its own storage, a kind the zone still needs.
    static bool CharacterHasAnyResourceToSpendInSpendZone(const Characters::Character& character,
                                                          const SpendZones::IResourceSpendZone& spendZone);

private:
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowsToLevelProgression;
    bool _initialized = false;
};

} // namespace Quorvane::Tutorial::DetailedArrows
