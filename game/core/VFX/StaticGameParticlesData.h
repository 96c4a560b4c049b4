#pragma once

#include "engine/serialize/Asset.h"
#include "game/core/VFX/ParticlesTemplateData.h"

#include <vector>

namespace Quorvane::VFX
{

// Every pooled effect of the game, with its copy count.
class StaticGameParticlesData : public engine::Asset
{
public:
    const std::vector<ParticlesTemplateData>& AllParticlesData() const { return _allGameParticles; }
    std::vector<ParticlesTemplateData>& AllParticlesData() { return _allGameParticles; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<ParticlesTemplateData> _allGameParticles;
};

} // namespace Quorvane::VFX
