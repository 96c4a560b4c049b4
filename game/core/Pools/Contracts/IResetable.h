#pragma once

namespace Quorvane::Pool
{

// Puts a recycled item back into its fresh state; the stack pool calls it each time it hands a free item out
// again, never on a newly created one.
class IResetable
{
public:
    virtual ~IResetable() = default;
    virtual void ResetData() = 0;
};

} // namespace Quorvane::Pool
