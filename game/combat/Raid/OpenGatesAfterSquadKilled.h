#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Combat
{
class CombatSquad;
}

namespace Quorvane::Environment::Raid
{

class RaidGates;

// Opens its gates, once, when every listed enemy squad has died. With no squad listed the gates stay shut.
class OpenGatesAfterSquadKilled final : public engine::Component
{
public:
    int SquadsLeft() const { return static_cast<int>(_squadsToKill.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnWholeSquadDied(Combat::CombatSquad& squad);

    engine::Ref<RaidGates> _gates;
    std::vector<engine::Ref<Combat::CombatSquad>> _squadsToKill;
};

} // namespace Quorvane::Environment::Raid
