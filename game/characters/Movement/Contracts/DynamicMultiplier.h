#pragma once

#include "engine/core/Event.h"

#include <utility>
#include <vector>

namespace Quorvane::Characters
{

// The product of keyed factors through which parts slow, stop or speed a character or scale its damage. Each
// part adds its own factor under itself as owner and removes it again; nobody sets the total directly.
class DynamicMultiplier
{
public:
    static constexpr float DEFAULT_MULTIPLIER = 1.0f;

    DynamicMultiplier() = default;
    DynamicMultiplier(const DynamicMultiplier&) = delete;
    DynamicMultiplier& operator=(const DynamicMultiplier&) = delete;

    // Replaces the owner's factor in place when it has one, else appends it; then recalculates.
    void AddMultiplier(const void* owner, float factor);
    // Nothing when the owner has no factor.
    void RemoveMultiplier(const void* owner);

    // 1 with no factors; 0 stops what it scales.
    float TotalMultiplier() const { return _totalMultiplier; }
    int MultipliersCount() const { return static_cast<int>(_allMultipliers.size()); }

    // Raised with the total after every add and every effective remove, also when the total did not change.
    engine::Event<float> SpeedMultiplierChanged;

private:
    void Recalculate();

    float _totalMultiplier = DEFAULT_MULTIPLIER;
    std::vector<std::pair<const void*, float>> _allMultipliers;
};

} // namespace Quorvane::Characters
