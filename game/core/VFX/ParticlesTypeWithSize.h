#pragma once

#include "engine/math/Color.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace Quorvane::VFX
{

// One pooled effect as another component describes it: its type, its tint and its pose relative to an owner.
struct ParticlesTypeWithSize
{
    VFX::ParticlesType ParticlesType = VFX::ParticlesType::None;
    engine::Color Color = engine::Color::White();
    LocalTransformData TransformData;

    ParticlesTypeWithSize() = default;
    ParticlesTypeWithSize(VFX::ParticlesType particlesType, const LocalTransformData& transformData)
        : ParticlesType(particlesType), TransformData(transformData)
    {
    }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("ParticlesType", ParticlesType);
        visitor("Color", Color);
        visitor("TransformData", TransformData);
    }
};

} // namespace Quorvane::VFX
