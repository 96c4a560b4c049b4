#pragma once

#include <cstdint>

namespace engine::testing
{

// Counts heap allocations made through operator new while a scope is open, so that tests can show that
// steady-state frames allocate nothing.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::int64_t Count() const;

private:
    std::int64_t _start;
};

} // namespace engine::testing
