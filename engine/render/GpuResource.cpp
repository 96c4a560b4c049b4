#include "engine/render/GpuResource.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine
{

namespace
{
std::uint64_t NextResourceId()
{
    static std::uint64_t next = 0;
    return ++next;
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
