#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Level::Cutscenes
{

// An authored cut-scene sequence, played through the scene's cut-scene player. Its tracks and length come with
// the player's playback; until then the asset only names the sequence.
class TimelineCutscene final : public engine::Asset
{
};

} // namespace Quorvane::Level::Cutscenes
