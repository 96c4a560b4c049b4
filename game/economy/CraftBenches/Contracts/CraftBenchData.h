#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::CraftBenches
{

// Which craft bench a craft-bench worker serves.
class CraftBenchData final : public engine::Asset
{
};

} // namespace Quorvane::CraftBenches
