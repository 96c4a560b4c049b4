#pragma once

namespace Quorvane::MetaStorages
{

// A persistent store of resource counts that a character's stored resources go to.
class IMetaStorage
{
public:
    virtual ~IMetaStorage() = default;
};

} // namespace Quorvane::MetaStorages
