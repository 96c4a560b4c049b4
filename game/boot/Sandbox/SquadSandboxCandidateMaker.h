#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::PlayerSquad
{
class SoldierUpgradeZone;
class SquadMemberData;
class SquadSoldierProgressData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Boot
{

// The squad sandbox's candidate, a start step after the upgrade zones: at every load a fresh level-0 soldier on
// its node (a new id, not in the roster) stands here with his hire zone. At the first load over an empty store
// (no id handed out yet) it also puts its seed of resources into the main inventory, so that a hire and an
// upgrade can be paid.
class SquadSandboxCandidateMaker final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 60; }
    // The node and the head look must be set (a configuration error otherwise).
    void Bootstrap() override;

    const std::shared_ptr<Combat::PlayerSquad::SquadMemberData>& Candidate() const { return _candidate; }
    Combat::PlayerSquad::SoldierUpgradeZone* CandidateZone() const { return _candidateZone.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Seed();

    std::string _soldierName = "Bran";
    engine::Ref<Combat::PlayerSquad::SquadSoldierProgressData> _soldierProgressData;
    engine::Ref<Characters::Visual::CharacterData> _headData;
    std::vector<WorldResources::ResourcesAmountData> _firstLoadSeed;

    std::shared_ptr<Combat::PlayerSquad::SquadMemberData> _candidate;
    engine::Ref<Combat::PlayerSquad::SoldierUpgradeZone> _candidateZone;
};

} // namespace Quorvane::Boot
