#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::Characters
{

// The hero's profile as the raid screens show him among the squad members: name, power (counted in the group's
// total), shield and icons.
class PlayerMainData final : public engine::Asset
{
public:
    engine::Sprite* Icon() const { return _icon.Get(); }
    const std::string& Name() const { return _name; }
    int Power() const { return _power; }
    int ShieldAmount() const { return _shieldAmount; }
    engine::Sprite* WarriorTypeIcon() const { return _warriorTypeIcon.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Sprite> _icon;
    std::string _name = "You";
    int _power = 400;
    int _shieldAmount = 100;
    engine::Ref<engine::Sprite> _warriorTypeIcon;
};

} // namespace Quorvane::Characters
