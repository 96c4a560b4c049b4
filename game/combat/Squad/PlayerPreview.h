#pragma once

#include "game/combat/Squad/SoldierPreview.h"

namespace Quorvane::Combat::PlayerSquad
{

// The same stage, posing the hero for the raid team window.
class PlayerPreview final : public SoldierPreview
{
};

} // namespace Quorvane::Combat::PlayerSquad
