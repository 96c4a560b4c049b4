#pragma once

namespace Quorvane
{

// Marks a service that lives with its scene and is registered in LevelServices.
class ILevelService
{
public:
    virtual ~ILevelService() = default;
};

} // namespace Quorvane
