#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace Quorvane::VFX
{

// One pooled effect of the data asset: its type, its template and how many copies the scene keeps.
struct ParticlesTemplateData
{
    VFX::ParticlesType ParticlesType = VFX::ParticlesType::None;
    engine::Ref<engine::ParticleSystem> ParticlesTemplate;
    int StartCount = 0;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("ParticlesType", ParticlesType);
        visitor("ParticlesTemplate", ParticlesTemplate);
        visitor("StartCount", StartCount);
    }
};

} // namespace Quorvane::VFX
