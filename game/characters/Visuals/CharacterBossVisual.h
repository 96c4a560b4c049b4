#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/core/Audio/Sounds/SoundData.h"

#include <span>
#include <vector>

namespace Quorvane::Characters::Visual
{

// A boss's look: its renderers swap between a default and a hit material; it has a death sound of its own.
class CharacterBossVisual : public CharacterVisual
{
public:
    std::span<const engine::Ref<engine::Renderer>> Renderers() const { return _renderers; }

    Core::Sounds::SoundData* RandomCustomDeathSoundOrNull() const override { return _deathSound.Get(); }
    void SetIsHitMaterial(bool isHit) override;
    void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    engine::Ref<engine::Material> _defaultMaterial;
    engine::Ref<engine::Material> _hitMaterial;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    engine::Ref<Core::Sounds::SoundData> _deathSound;
};

} // namespace Quorvane::Characters::Visual
