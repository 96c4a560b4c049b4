#pragma once

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Progression
{
class ProgressTarget;
}

namespace Quorvane::SpendZones
{
class IResourceSpendZone;
}

namespace Quorvane::Tutorial::DetailedArrows
{

// What the arrows tutorial and the workers' spend trips ask of a progression step: where its resources are paid.
class DetailedArrowsTutorial
{
public:
    // A world opener's spend zone and true; any other step, or none, gives null and false.
    static bool TryExtractSpendZoneFromTarget(const Progression::ProgressTarget* progressTarget,
                                              SpendZones::IResourceSpendZone*& spendZone);
    // True when the character carries, or holds in its own storage, a kind the zone still needs.
    static bool CharacterHasAnyResourceToSpendInSpendZone(const Characters::Character& character,
                                                          const SpendZones::IResourceSpendZone& spendZone);
};

} // namespace Quorvane::Tutorial::DetailedArrows
