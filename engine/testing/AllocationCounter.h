#pragma once

#include <cstddef>

namespace engine::testing
{

// Heap allocations made through operator new, or through Bullet's and Detour's allocation hooks, by any thread
// since the program started. Every test program links this library, whose replacement of the global operator
// new does the counting.
std::size_t AllocationCount();

// Counts the allocations made while it lives, so that tests can show that steady-state frames allocate
// nothing.
class AllocationCounter
{
public:
    AllocationCounter() : _start(AllocationCount()) {}
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const { return AllocationCount() - _start; }

private:
    std::size_t _start;
};

using AllocationScope = AllocationCounter;

// The allocations made while `work` runs.
template <class F> std::size_t AllocationsDuring(F&& work)
{
    AllocationCounter counter;
    work();
    return counter.Count();
}

} // namespace engine::testing
