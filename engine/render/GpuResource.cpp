#include "engine/render/GpuResource.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <atomic>
#include <limits>

namespace engine
{

namespace
{
// Ids are the engine's: a fresh engine numbers its resources from 1 again.
struct GpuResourceIds
{
    std::uint64_t last = 0;
};

// Data made while no engine runs (mesh data built by hand, say) numbers down from the top, so that its ids
// never meet an engine's.
std::atomic<std::uint64_t> lastDetachedId{0};

std::uint64_t NextResourceId()
{
    if (Engine* engine = Engine::CurrentOrNull())
        return ++engine->Part<GpuResourceIds>().last;
    return std::numeric_limits<std::uint64_t>::max() - lastDetachedId.fetch_add(1);
}
} // namespace

GpuResource::GpuResource() : _resourceId(NextResourceId()) {}

GpuResource::GpuResource(const GpuResource&) : _resourceId(NextResourceId()) {}

GpuResource& GpuResource::operator=(const GpuResource&)
{
    MarkChanged();
    return *this;
}

GpuResource::~GpuResource()
{
    if (Engine* engine = Engine::CurrentOrNull())
        if (RenderSystem* render = engine->FindModule<RenderSystem>())
            render->QueueRelease(_resourceId);
}

} // namespace engine
