#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::Weapons
{
class WeaponStaticData;
}

namespace Quorvane::Boot
{

class CombatSceneBootstrap;

// The combat sandbox's show, once the scene and its combat have started: a sword from the scene's hand weapons for
// each swordsman. The fighters' squads start by themselves.
class CombatSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const std::string& field) const;

    engine::Ref<CombatSceneBootstrap> _combatSceneBootstrap;
    engine::Ref<Combat::Weapons::WeaponStaticData> _swordData;
    // Each needs a combat component.
    std::vector<engine::Ref<Characters::Character>> _swordsmen;
};

} // namespace Quorvane::Boot
