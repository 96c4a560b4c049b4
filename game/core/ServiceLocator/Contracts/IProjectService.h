#pragma once

namespace Quorvane
{

// Marks a service that lives for the whole run and is registered in ProjectServices.
class IProjectService
{
public:
    virtual ~IProjectService() = default;
};

} // namespace Quorvane
