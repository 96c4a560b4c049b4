#pragma once

// Counts heap allocations while switched on: the global operator new of this test program (replaced in
// AllocationCounter.cpp), and Bullet's and Detour's allocation hooks.

namespace engine::testing
{

inline long& AllocationCount()
{
    static long count = 0;
    return count;
}
inline bool& CountingAllocations()
{
    static bool on = false;
    return on;
}
inline void NoteAllocation()
{
    if (CountingAllocations()) ++AllocationCount();
}

// Counts what happens inside `work`.
template <class F> long AllocationsDuring(F&& work)
{
    AllocationCount() = 0;
    CountingAllocations() = true;
    work();
    CountingAllocations() = false;
    return AllocationCount();
}

} // namespace engine::testing
