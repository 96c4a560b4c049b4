#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Combat
{

// Designer data of a character's health bar; the bar itself reads it.
class HealthDisplayData final : public engine::Asset
{
};

} // namespace Quorvane::Combat
