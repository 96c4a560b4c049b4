#pragma once

namespace Quorvane::Characters
{

// The character controller's layers the game plays on.
enum class CharacterAnimationLayer
{
    FullBody = 0,
    UpperBody = 1,
};

} // namespace Quorvane::Characters
