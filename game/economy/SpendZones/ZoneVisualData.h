#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::SpendZones
{

// The two icons a spend zone's panel draws for one kind of zone.
class ZoneVisualData
{
public:
    engine::Sprite* MainIcon() const { return _mainIcon.Get(); }
    engine::Sprite* BackgroundIcon() const { return _backgroundIcon.Get(); }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_mainIcon", _mainIcon);
        visitor("_backgroundIcon", _backgroundIcon);
    }

private:
    engine::Ref<engine::Sprite> _mainIcon;
    engine::Ref<engine::Sprite> _backgroundIcon;
};

} // namespace Quorvane::SpendZones
