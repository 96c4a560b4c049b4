#pragma once

namespace Quorvane::Pool
{

// One-time set-up. Pooled copies get it from their factory, once each; many non-pooled types use it too.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Quorvane::Pool
