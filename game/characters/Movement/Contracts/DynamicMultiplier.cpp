/*
 * Holds a factor per owner and a cached product of the factors; a change to the list rebuilds the
 * product and raises the event with it.
 */
#include "game/characters/Movement/Contracts/DynamicMultiplier.h"

namespace Quorvane::Characters
{

void DynamicMultiplier::AddMultiplier(const void* owner, float factor)
{
    // From the newest back: owners that come and go keep their factors near the end.
    for (auto it = _allMultipliers.rbegin(); it != _allMultipliers.rend(); ++it)
        if (it->first == owner)
        {
            it->second = factor;
            Recalculate();
            return;
        }
    _allMultipliers.emplace_back(owner, factor);
    Recalculate();
}

void DynamicMultiplier::RemoveMultiplier(const void* owner)
{
    for (auto it = _allMultipliers.rbegin(); it != _allMultipliers.rend(); ++it)
        if (it->first == owner)
        {
            // A reverse iterator's base lies one past its element, so stepping on first gives the
            // forward iterator to this very entry.
            _allMultipliers.erase(std::next(it).base());
            Recalculate();
            return;
        }
}

void DynamicMultiplier::Recalculate()
{
    // Multiplied afresh because a factor of 0 cannot be divided out again.
    float total = DEFAULT_MULTIPLIER;
    for (auto it = _allMultipliers.rbegin(); it != _allMultipliers.rend(); ++it)
        total *= it->second;
    _totalMultiplier = total;
    SpeedMultiplierChanged.Raise(total);
}

} // namespace Quorvane::Characters
