#pragma once

#include <cstdint>

namespace engine
{

// Data that a drawing backend keeps a copy of (meshes, textures). The id (the current engine's own
// numbering, from 1; without an engine, from the top down) names it in the backend's tables, the version
// changes with the data so that the copy is refreshed; destruction tells the current engine's renderer to
// free the copy.
class GpuResource
{
public:
    GpuResource();
    GpuResource(const GpuResource& other);
    GpuResource& operator=(const GpuResource& other);
    virtual ~GpuResource();

    std::uint64_t ResourceId() const { return _resourceId; }
    std::uint32_t Version() const { return _version; }

protected:
    void MarkChanged() { ++_version; }

private:
    std::uint64_t _resourceId;
    std::uint32_t _version = 1;
};

} // namespace engine
