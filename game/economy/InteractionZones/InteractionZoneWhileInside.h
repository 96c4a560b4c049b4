#pragma once

#include "game/economy/InteractionZones/InteractionZone.h"

namespace Quorvane::InteractionZones
{

// Works while its desired character is anywhere inside: started on entry, one job frame per frame, aborted when
// he is dropped.
class InteractionZoneWhileInside final : public InteractionZone
{
protected:
    void DesiredCharacterEntered(Characters::Character& character) override;
    void DesiredCharacterExited(Characters::Character& character) override;
    void Update() override;
};

} // namespace Quorvane::InteractionZones
