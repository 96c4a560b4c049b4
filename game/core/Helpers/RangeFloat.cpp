/*
 * Draws a random value from the range with the engine's generator.
 */
#include "game/core/Helpers/RangeFloat.h"

#include "engine/core/Random.h"

namespace Quorvane::Helpers
{

float RangeFloat::RandomValue() const
{
    return engine::Random::Range(Min, Max);
}

} // namespace Quorvane::Helpers
