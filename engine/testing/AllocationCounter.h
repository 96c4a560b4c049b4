#pragma once

#include <cstddef>

namespace engine::testing
{

// Counts heap allocations made through operator new by any thread, for tests that check that steady-state
// frames allocate nothing. Linking this file replaces the global operator new of the test program.
std::size_t AllocationCount();

// Allocations made while it lives.
class AllocationScope
{
public:
    AllocationScope() : _start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - _start; }

private:
    std::size_t _start;
};

} // namespace engine::testing
