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

namespace Quorvane::Combat
{
class CombatSquad;
} // namespace Quorvane::Combat

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
namespace Openers
{
class WorldOpener;
}
} // namespace Quorvane::WorldJobs

namespace Quorvane::Boot
{

class CombatSceneBootstrap;

// The AI sandbox's show, once the scene and its combat have started: a sword from the scene's hand weapons for each
// swordsman, and the led squad given its placed leader and started. The leaderless squads start by themselves.
// Nobody is there to choose an opened workshop's look: a paid opener opens its first variant at once.
class AiSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const std::string& field) const;
    void OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                             const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& visuals);

    engine::Ref<CombatSceneBootstrap> _combatSceneBootstrap;
    engine::Ref<Combat::Weapons::WeaponStaticData> _swordData;
    // Each needs a combat component.
    std::vector<engine::Ref<Characters::Character>> _swordsmen;
    // A squad led by a placed fighter (not the hero); none leaves every squad as placed. The leader needs a combat
    // component.
    engine::Ref<Combat::CombatSquad> _ledSquad;
    engine::Ref<Characters::Character> _squadLeader;
    // May be empty.
    std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>> _openers;
};

} // namespace Quorvane::Boot
