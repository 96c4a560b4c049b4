#pragma once

#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

#include <cstddef>
#include <vector>

namespace QuorvaneBench
{

// Walkers of a square arena centred on the origin, each sent to a random point of it every one to two seconds.
// `timers` holds one countdown a walker (0 sends it at once). [Units: arenaSize wu, frameTime s]
inline void StepRandomWalks(const std::vector<Quorvane::Characters::Character*>& walkers, std::vector<float>& timers,
                            float frameTime, float arenaSize)
{
    const float half = arenaSize * 0.5f - 1.0f;
    for (std::size_t i = 0; i < walkers.size() && i < timers.size(); ++i)
    {
        timers[i] -= frameTime;
        if (timers[i] > 0.0f)
            continue;
        timers[i] = engine::Random::Range(1.0f, 2.0f);
        const engine::Vector3 goal{engine::Random::Range(-half, half), 0.0f, engine::Random::Range(-half, half)};
        if (Quorvane::Characters::CharacterMovementBase* movement = walkers[i]->Movement())
            movement->MoveTo(goal, engine::Vector3{0.0f, 0.0f, 1.0f});
    }
}

} // namespace QuorvaneBench
