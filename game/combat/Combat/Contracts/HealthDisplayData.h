#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Combat::Health
{

// Designer data of a character's health bar; the bar itself reads it.
class HealthDisplayData final : public engine::Asset
{
public:
    const engine::Color& DisplayColor() const { return _displayColor; }
    const engine::Color& BackgroundColor() const { return _backgroundColor; }
    // Null for a bar without an icon.
    engine::Sprite* HealthTypeIcon() const { return _healthTypeIcon.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_displayColor", _displayColor);
        visitor("_backgroundColor", _backgroundColor);
        visitor("_healthTypeIcon", _healthTypeIcon);
    }

private:
    engine::Color _displayColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color _backgroundColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Sprite> _healthTypeIcon;
};

} // namespace Quorvane::Combat::Health
