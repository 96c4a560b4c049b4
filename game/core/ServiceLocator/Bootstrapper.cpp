/*
 * Orders start steps by number.
 */
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Core
{

int Bootstrapper::CompareTo(const Bootstrapper& other) const
{
    const int a = DefaultStartOrder();
    const int b = other.DefaultStartOrder();
    // Gives -1, 0 or 1 without a subtraction that could overflow.
    return (a > b) - (a < b);
}

} // namespace Quorvane::Core
